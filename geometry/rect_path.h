// Turning a path into an axis-aligned rectangle.
#pragma once

#include "geometry/real_types.h"

namespace morvellan {

// Makes the path the closed rectangle with four corner segments in rectToQuad order; a path
// that already is that rectangle is left untouched (see setPathPoints).
HostErr setPathToRect(ArtHandle path, const RealRect& rect);

// Snaps the path to the rectangle that encloses it: its bounds as the host reports them. When
// the bounds cannot be read, the path is left as it is and the code returned.
HostErr fitPathToBounds(ArtHandle path);

}  // namespace morvellan
