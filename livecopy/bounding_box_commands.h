// The palette's two bounding-box commands for a pattern live copy: make a bounding box at the
// bottom of the edit art, and select the one that is there.
#pragma once

#include "host_types.h"

namespace morvellan {

// Puts a bounding box at the bottom of the live copy's edit art: a copy of the rectangle of its
// first sibling object when the swatch holds sibling art and that rectangle is an axis-aligned
// four-corner path, else a new unpainted rectangle round the edit art. The box alone is then
// selected and the live copy updated at once. A failure is reported with the plug-in's
// reference and answered.
HostErr makeBoundingBox(PluginRef plugin, ArtHandle liveCopy);

// Unlocks, shows and fully selects the path at the bottom of the live copy's edit art. A failure,
// also finding no such path, is reported with the plug-in's reference and answered.
HostErr selectBoundingBox(PluginRef plugin, ArtHandle liveCopy);

}  // namespace morvellan
