// Reading and writing the anchor points of a path, one segment per host call.
#pragma once

#include <cstdint>

#include "geometry/real_types.h"

namespace morvellan {

// Stores the anchors of segments 0 to count - 1 of the path in points[0] to points[count - 1].
// The first failing read ends it with its code; the points read before stay written. A count
// outside 0 to 4 is refused with 'PARM' before anything is read.
HostErr readPathPoints(ArtHandle path, Quad& points, int16_t count);

// Makes the path the polygon through points[0] to points[count - 1], open or closed as asked:
// count corner segments with their handles on their anchors. A path that already has that
// closed flag, that segment count and those anchors in that order is not written to at all, so
// handles the user pulled off a rectangle's corners stay. A count outside 0 to 4 is refused with
// 'PARM'. The first failing write ends it with its code; what was written stays.
HostErr setPathPoints(const RealPoint* points, int16_t count, ArtHandle path, bool closed);

}  // namespace morvellan
