// The bounding-box path of a live copy: an unpainted closed rectangle that fixes the area of the
// pattern tile.
#pragma once

#include <cstdint>

#include "geometry/real_types.h"

namespace morvellan {

// Creates a path placed by paintOrder (PLACE_...) relative to reference, hands it out in
// newPath, takes its paint off and makes it the rectangle. When painting or shaping fails the
// path stays in the document, is still handed out, and the code is returned; when it cannot be
// created newPath is null.
HostErr newBoundsPath(const RealRect& rect, int16_t paintOrder, ArtHandle reference,
                      ArtHandle* newPath);

}  // namespace morvellan
