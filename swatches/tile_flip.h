// Moving art between page space and tile space: pattern art is kept with its vertical axis
// flipped, so art is flipped about a horizontal line before it becomes a pattern's art.
#pragma once

#include "geometry/real_types.h"

namespace morvellan {

// Transforms everything the art shows (geometry, instance matrices, pattern placements, the
// result art of plug-in art) by the matrix, and leaves stroke widths as they are.
HostErr transformWhole(ArtHandle art, const RealMatrix& matrix);

// The vertical flip about the horizontal line through the pivot: (h, v) goes to
// (h, 2 pivot.v - v), up to the rounding of the host's sine of pi. Built as a rotation by pi
// followed by the reflection across the vertical axis, about the pivot.
RealMatrix verticalFlipAbout(const RealPoint& pivot);

// The tile the host would take for art that became a pattern's art as it stands: the bounds of
// its backmost child when that is an unpainted closed rectangle path, else the bounds of the
// whole art. Flipping art about this tile's bottom edge undoes the host's flip of placed pattern
// art across its tile's top, so that art placed from a pattern becomes that pattern again.
HostErr hostTileOf(ArtHandle art, RealRect* tile);

}  // namespace morvellan
