/*
 * Supplies the flip matrix, whole-art transforms that leave stroke widths alone, and the bounds
 * the host would take as a tile. verticalFlipAbout switches between the host and real matrix forms
 * so that the host's matrix calls and the reflection helper can be chained. hostTileOf uses
 * isUnpaintedRectangle to choose between the backmost child's bounds and the whole art's.
 */
#include "swatches/tile_flip.h"

#include "geometry/path_points.h"
#include "geometry/reflection.h"
#include "host_errors.h"
#include "plugin/suite_table.h"
#include "swatches/pattern_basics.h"

namespace morvellan {
namespace {

// Everything but stroke widths: objects, pattern fills and strokes, result art, and bits the
// host gives no meaning.
constexpr int32_t kTransformAllButLineWidths = 0x16F;
// Passed as the line scale so that stroke widths keep their size.
constexpr HostReal kUnchangedLineScale = 1.0f;

// A closed path of four anchors, each on a corner of the path's own bounds, with no paint.
bool isUnpaintedRectangle(ArtHandle art) {
  int16_t type = 0;
  if (suite::art->getArtType(art, &type) != HOST_NO_ERR || type != ART_TYPE_PATH) return false;
  if (!isUnpainted(art)) return false;
  HostBool closed = 0;
  int16_t count = 0;
  if (suite::path->getPathClosed(art, &closed) != HOST_NO_ERR || !closed) return false;
  if (suite::path->getPathSegmentCount(art, &count) != HOST_NO_ERR) return false;
  if (count != Quad::kCorners) return false;
  Quad corners;
  HostRect bounds{};
  if (readPathPoints(art, corners, count) != HOST_NO_ERR) return false;
  if (suite::art->getArtBounds(art, &bounds) != HOST_NO_ERR) return false;
  for (const RealPoint& p : corners.points) {
    // Exact comparisons: each anchor must lie on the left or right edge and on the top or bottom
    // edge, so on a corner; a rotated rectangle fails.
    const bool onSide = p.h == bounds.left || p.h == bounds.right;
    const bool onEnd = p.v == bounds.top || p.v == bounds.bottom;
    if (!onSide || !onEnd) return false;
  }
  return true;
}

}  // namespace

HostErr transformWhole(ArtHandle art, const RealMatrix& matrix) {
  const HostMatrix host = toHost(matrix);
  return suite::transformArt->transformArt(art, &host, kUnchangedLineScale,
                                           kTransformAllButLineWidths);
}

RealMatrix verticalFlipAbout(const RealPoint& pivot) {
  const RealMathSuite& math = *suite::realMath;
  HostMatrix m{};
  math.matrixSetTranslate(&m, -pivot.h, -pivot.v);
  math.matrixConcatRotate(&m, HOST_REAL_PI);
  RealMatrix flipped = fromHost(m);
  // Example: pivot (0, 10) and point (3, 4). Translating gives (3, -6), rotating by pi gives (-3,
  // 6), reflecting gives (3, 6), and translating back gives (3, 16), which is 2·10 − 4.
  concatReflection(flipped, HOST_REAL_PI / 2);
  m = toHost(flipped);
  math.matrixConcatTranslate(&m, pivot.h, pivot.v);
  return fromHost(m);
}

HostErr hostTileOf(ArtHandle art, RealRect* tile) {
  ArtHandle backmost = 0;
  if (HostErr err = suite::art->getArtLastChild(art, &backmost)) return err;
  const ArtHandle measured = backmost != 0 && isUnpaintedRectangle(backmost) ? backmost : art;
  HostRect bounds{};
  if (HostErr err = suite::art->getArtBounds(measured, &bounds)) return err;
  *tile = fromHost(bounds);
  return HOST_NO_ERR;
}

}  // namespace morvellan
