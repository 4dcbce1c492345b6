// Release: a live copy becomes plain art again. Its edit art's contents stay, as a group, where
// the live copy was in the stacking order; the live copy and its record go.
#pragma once

#include "host_types.h"

namespace morvellan {

// The per-object step of the menu command for the chosen menu item. For Release, releases the
// live copy around art and ends the command's loop by throwing MatchFinished with the result;
// art outside every live copy answers 0 so the loop goes on. For Make it does nothing.
HostErr releaseStep(MenuItemHandle menuItem, ArtHandle art);

// Releases the live copy around art: 'PARM' when there is none.
HostErr releaseLiveCopy(ArtHandle art);

}  // namespace morvellan
