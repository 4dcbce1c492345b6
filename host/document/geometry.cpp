/*
 * Builds and applies affine matrices of six reals, mapping a point (h, v) to (a*h + c*v + tx, b*h
 * + d*v + ty). It also grows bounding rectangles whose top is the larger vertical value.
 */
#include "host/document/geometry.h"

#include <algorithm>
#include <cmath>

namespace refhost::geometry {

HostMatrix identity() {
  return HostMatrix{1, 0, 0, 1, 0, 0};
}

HostMatrix translation(HostReal tx, HostReal ty) {
  return HostMatrix{1, 0, 0, 1, tx, ty};
}

HostMatrix rotation(HostReal radians) {
  const HostReal c = std::cos(radians);
  const HostReal s = std::sin(radians);
  // With c taken as 0 and s as 1 (a quarter turn), apply sends (1, 0) to (0, 1).
  return HostMatrix{c, s, -s, c, 0, 0};
}

HostMatrix concat(const HostMatrix& first, const HostMatrix& second) {
  // Example: first = translation(2, 0), second = a quarter turn (a=0, b=1, c=-1, d=0) gives tx = 0
  // and ty = 2, so the origin goes to (2, 0) and then to (0, 2).
  return HostMatrix{
      second.a * first.a + second.c * first.b,
      second.b * first.a + second.d * first.b,
      second.a * first.c + second.c * first.d,
      second.b * first.c + second.d * first.d,
      second.a * first.tx + second.c * first.ty + second.tx,
      second.b * first.tx + second.d * first.ty + second.ty,
  };
}

HostPoint apply(const HostMatrix& m, HostPoint p) {
  return HostPoint{m.a * p.h + m.c * p.v + m.tx, m.b * p.h + m.d * p.v + m.ty};
}

bool isIdentity(const HostMatrix& m) {
  // The comparison is exact, so a matrix off by rounding is not treated as identity.
  return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == 0 && m.ty == 0;
}

bool overlap(const HostRect& a, const HostRect& b) {
  // Since bottom is at most top here, rectangles that only touch at an edge still overlap.
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

void BoundsBuilder::add(HostPoint p) {
  if (empty_) {
    // The first point gives a rectangle of zero size.
    rect_ = HostRect{p.h, p.v, p.h, p.v};
    empty_ = false;
    return;
  }
  rect_.left = std::min(rect_.left, p.h);
  rect_.right = std::max(rect_.right, p.h);
  rect_.bottom = std::min(rect_.bottom, p.v);
  rect_.top = std::max(rect_.top, p.v);
}

void BoundsBuilder::add(const HostRect& rect) {
  // Adding the two opposite corners covers the rectangle when left <= right and bottom <= top.
  add(HostPoint{rect.left, rect.bottom});
  add(HostPoint{rect.right, rect.top});
}

}  // namespace refhost::geometry
