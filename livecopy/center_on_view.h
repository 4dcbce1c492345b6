// Moving art to the middle of what the user sees.
#pragma once

#include "host_types.h"

namespace morvellan {

// With selectContents, first unlocks, shows and selects everything inside art (art itself is
// left alone); then moves art so that the centre of its bounds is the centre of the current
// view.
HostErr centerOnView(ArtHandle art, bool selectContents);

}  // namespace morvellan
