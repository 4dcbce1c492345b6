// Comparing runs of points and laying a rectangle out as four corners.
#pragma once

#include <cstdint>

#include "geometry/real_types.h"

namespace morvellan {

// Whether first[i] equals second[i] for every i below count, by the host's exact point
// equality; true for count 0. Stops at the first pair that differs.
bool pointsEqual(const RealPoint* first, const RealPoint* second, int16_t count);

// The corners of the rectangle, counter-clockwise from its bottom left: (left, bottom),
// (right, bottom), (right, top), (left, top). The rectangle test of the update relies on this
// order: edges 0-1 and 2-3 are horizontal, 1-2 and 3-0 vertical.
void rectToQuad(const RealRect& rect, Quad& quad);

}  // namespace morvellan
