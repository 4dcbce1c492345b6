// Taking the paint off a path.
#pragma once

#include "host_types.h"

namespace morvellan {

// Turns off the path's fill and stroke and keeps every other value of its style (colours,
// widths, overprint) as it was read, so that painting it again restores its look. A failed read
// writes nothing.
HostErr clearPathPaint(ArtHandle path);

}  // namespace morvellan
