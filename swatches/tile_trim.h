// Trimming art to the tile of a pattern: what cannot show in the tile, and paths that show
// nothing at all, are removed before the art becomes a pattern's art.
#pragma once

#include "geometry/real_types.h"

namespace morvellan {

// The tile is the bounds of the art's backmost child, which stays as the tile's boundary; the
// other children are trimmed to it. Art without children has no tile: 'PARM', nothing changed.
HostErr clipToTile(ArtHandle art, RealRect* tile);

// Goes through the container's children front to back, up to stopAt (which stays and is not
// looked at; null: to the end). A child whose bounds miss the tile is deleted; a group that
// neither clips nor has a style of its own is trimmed in turn; a path or compound path with no
// fill, no stroke and a plain style is deleted. Everything else stays whole, so a child that
// straddles the tile's edge keeps what lies outside. The first failing call ends the trim.
HostErr trimToTile(ArtHandle container, const RealRect& tile, ArtHandle stopAt);

}  // namespace morvellan
