// The reflection used to flip art about a centre before it becomes a pattern tile.
#pragma once

#include "geometry/real_types.h"

namespace morvellan {

// Appends to the matrix the reflection across the line through the origin at angle (radians)
// from the horizontal axis: the result first does what the matrix did, then reflects. With
// angle pi/2 it mirrors the horizontal coordinate; after a rotation by pi that is a vertical
// flip.
void concatReflection(RealMatrix& matrix, HostReal angle);

}  // namespace morvellan
