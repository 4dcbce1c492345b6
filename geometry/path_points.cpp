/*
 * Reads and writes up to four corner anchors of a path through the path suite, one segment per
 * call. setPathPoints first uses hasShape and readPathPoints to check whether the path already
 * matches and, if it does, writes nothing; otherwise it sets the segment count, then each segment,
 * then the closed flag.
 */
#include "geometry/path_points.h"

#include "geometry/points.h"
#include "host_errors.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

bool validCount(int16_t count) {
  // Quad holds kCorners points, so a larger count would index past it in the loops below.
  return count >= 0 && count <= Quad::kCorners;
}

// Whether the path already has the closed flag and the segment count asked for. A failing query
// only means that it cannot be shown to, and so the path is rewritten.
bool hasShape(ArtHandle path, int16_t count, bool closed) {
  HostBool isClosed = 0;
  if (suite::path->getPathClosed(path, &isClosed) != HOST_NO_ERR) return false;
  // The check compares truth values, so any nonzero closed value from the host counts as closed.
  if ((isClosed != 0) != closed) return false;
  int16_t segments = 0;
  return suite::path->getPathSegmentCount(path, &segments) == HOST_NO_ERR && segments == count;
}

}  // namespace

HostErr readPathPoints(ArtHandle path, Quad& points, int16_t count) {
  if (!validCount(count)) return HOST_ERR_BAD_PARAMETER;
  for (int16_t i = 0; i < count; ++i) {
    HostPathSegment segment{};
    if (HostErr err = suite::path->getPathSegments(path, i, 1, &segment)) return err;
    points[static_cast<size_t>(i)] = fromHost(segment.p);
  }
  return HOST_NO_ERR;
}

HostErr setPathPoints(const RealPoint* points, int16_t count, ArtHandle path, bool closed) {
  if (!validCount(count)) return HOST_ERR_BAD_PARAMETER;
  if (hasShape(path, count, closed)) {
    Quad current;
    if (HostErr err = readPathPoints(path, current, count)) return err;
    Quad wanted;
    for (int16_t i = 0; i < count; ++i) wanted[static_cast<size_t>(i)] = points[i];
    if (pointsEqual(current.data(), wanted.data(), Quad::kCorners)) return HOST_NO_ERR;
  }

  if (HostErr err = suite::path->setPathSegmentCount(path, count)) return err;
  for (int16_t i = 0; i < count; ++i) {
    // Both handles sit on the anchor, so each segment is a sharp corner with no curve.
    const PathSegment corner{points[i], points[i], points[i], 1};
    const HostPathSegment segment = toHost(corner);
    if (HostErr err = suite::path->setPathSegments(path, i, 1, &segment)) return err;
  }
  return suite::path->setPathClosed(path, closed ? 1 : 0);
}

}  // namespace morvellan
