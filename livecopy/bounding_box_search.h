// Finding a live copy's bounding box: the unpainted rectangle path at the very bottom of its edit
// art that fixes the area of the pattern tile.
#pragma once

#include "host_types.h"

namespace morvellan {

// The bottom-most leaf object of art, reached through groups (clip groups too) from their last
// child up, when it is a path with neither fill nor stroke; else *path is null. The first leaf
// ends the search, so a compound path, plug-in art or anything else there gives null. Answers a
// failing host query as it is.
HostErr findBottomLeafPath(ArtHandle art, ArtHandle* path);

// The path has exactly four segments; a failing query counts as no.
bool isFourSegmentPath(ArtHandle art);

// The anchors of segments 0 to 3 go round an axis-aligned rectangle in the corner order of
// rectToQuad: edges 0-1 and 2-3 horizontal, 1-2 and 3-0 vertical, within a small tolerance.
// False when the anchors cannot be read.
bool isAxisAlignedRect(ArtHandle path);

}  // namespace morvellan
