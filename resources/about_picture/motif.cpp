#include "resources/about_picture/motif.h"

#include <cmath>

namespace {

// Distance-like measure of an ellipse: below 1 inside.
float ellipse(float u, float v, float cu, float cv, float ru, float rv) {
  float du = (u - cu) / ru;
  float dv = (v - cv) / rv;
  return std::sqrt(du * du + dv * dv);
}

}  // namespace

Rgb motifColour(float u, float v, const MotifColours& colours) {
  const float half = kTileSize / 2;
  float au = std::fabs(u);
  float av = std::fabs(v);

  // Lattice: a diamond on every tile corner and a dot on every edge midpoint.
  if ((half - au) + (half - av) <= 7.0f) return colours.lattice;
  if (ellipse(au, av, half, 0, 2.5f, 2.5f) <= 1 || ellipse(au, av, 0, half, 2.5f, 2.5f) <= 1) {
    return colours.lattice;
  }

  if (ellipse(u, v, 0, 0, 4.0f, 4.0f) <= 1) return colours.centre;

  // Petals point along both axes; each has a lighter heart.
  float petal =
      std::fmin(ellipse(au, av, 8.5f, 0, 6.5f, 4.5f), ellipse(au, av, 0, 8.5f, 4.5f, 6.5f));
  if (petal <= 0.5f) return colours.petalHeart;
  if (petal <= 1) return colours.petal;
  return colours.ground;
}
