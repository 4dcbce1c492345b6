// Result codes: the host's, and the plug-in's own meanings on top of them.
#pragma once

#include "host_errors.h"

namespace morvellan {

// An operation has shown its own alert; nobody reports it again.
inline constexpr HostErr kAlertShown = 1;
// A name was refused and explained to the user; ask again.
inline constexpr HostErr kNameRefused = HOST_FOURCC('N', 'A', '*', '!');
// Internal: a search found no bounding box.
inline constexpr HostErr kNoBoundingBox = HOST_FOURCC('F', 'N', 'S', 'D');

}  // namespace morvellan
