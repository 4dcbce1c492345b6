/*
 * Compares runs of points pair by pair through the host's point equality, and lays out a
 * rectangle's four corners in the order the header gives.
 */
#include "geometry/points.h"

#include "plugin/suite_table.h"

namespace morvellan {

bool pointsEqual(const RealPoint* first, const RealPoint* second, int16_t count) {
  for (int16_t i = 0; i < count; ++i) {
    // Each point is bit-cast to the host layout, so the host's own equality decides each pair.
    const HostPoint a = toHost(first[i]);
    const HostPoint b = toHost(second[i]);
    if (!suite::realMath->pointEqual(&a, &b)) return false;
  }
  return true;
}

void rectToQuad(const RealRect& rect, Quad& quad) {
  quad[0] = {rect.left, rect.bottom};
  quad[1] = {rect.right, rect.bottom};
  quad[2] = {rect.right, rect.top};
  quad[3] = {rect.left, rect.top};
}

}  // namespace morvellan
