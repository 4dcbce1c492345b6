/*
 * Makes a path into a closed four-corner rectangle, either from a given rectangle or from the
 * bounds the host reports for the path itself.
 */
#include "geometry/rect_path.h"

#include "geometry/path_points.h"
#include "geometry/points.h"
#include "host_errors.h"
#include "plugin/suite_table.h"

namespace morvellan {

HostErr setPathToRect(ArtHandle path, const RealRect& rect) {
  Quad corners;
  rectToQuad(rect, corners);
  return setPathPoints(corners.data(), Quad::kCorners, path, true);
}

HostErr fitPathToBounds(ArtHandle path) {
  HostRect bounds{};
  if (HostErr err = suite::art->getArtBounds(path, &bounds)) return err;
  // The bounds come back as a HostRect and are bit-cast to RealRect before they reshape the path.
  return setPathToRect(path, fromHost(bounds));
}

}  // namespace morvellan
