// The plug-in's plane geometry values, in the host's real type (a 32-bit float). Each has exactly
// the layout of the host's own record, so a value crosses to the host by a bit-exact copy.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "ai_path.h"
#include "host_types.h"

namespace morvellan {

struct RealPoint {
  HostReal h = 0;  // horizontal
  HostReal v = 0;  // vertical, growing upwards
};

// The form in which the host reports the bounds of art: top is at least bottom.
struct RealRect {
  HostReal left = 0;
  HostReal top = 0;
  HostReal right = 0;
  HostReal bottom = 0;
};

// An affine map in the PostScript convention: (x, y) goes to (a x + c y + tx, b x + d y + ty).
// A new matrix is the identity.
struct RealMatrix {
  HostReal a = 1;
  HostReal b = 0;
  HostReal c = 0;
  HostReal d = 1;
  HostReal tx = 0;
  HostReal ty = 0;
};

// One anchor with its handles. The plug-in writes only corners whose handles lie on their
// anchors, so that every edge it draws is straight.
struct PathSegment {
  RealPoint p;
  RealPoint in;
  RealPoint out;
  HostBool corner = 0;
};

// The four corners of a rectangle path. A new quad holds four points at the origin.
struct Quad {
  static constexpr int16_t kCorners = 4;

  std::array<RealPoint, kCorners> points{};

  RealPoint& operator[](size_t i) { return points[i]; }
  const RealPoint& operator[](size_t i) const { return points[i]; }
  RealPoint* data() { return points.data(); }
  const RealPoint* data() const { return points.data(); }
};

static_assert(sizeof(RealPoint) == sizeof(HostPoint) &&
              offsetof(RealPoint, h) == offsetof(HostPoint, h) &&
              offsetof(RealPoint, v) == offsetof(HostPoint, v));
static_assert(sizeof(RealRect) == sizeof(HostRect) &&
              offsetof(RealRect, left) == offsetof(HostRect, left) &&
              offsetof(RealRect, top) == offsetof(HostRect, top) &&
              offsetof(RealRect, right) == offsetof(HostRect, right) &&
              offsetof(RealRect, bottom) == offsetof(HostRect, bottom));
static_assert(sizeof(RealMatrix) == sizeof(HostMatrix) &&
              offsetof(RealMatrix, a) == offsetof(HostMatrix, a) &&
              offsetof(RealMatrix, b) == offsetof(HostMatrix, b) &&
              offsetof(RealMatrix, c) == offsetof(HostMatrix, c) &&
              offsetof(RealMatrix, d) == offsetof(HostMatrix, d) &&
              offsetof(RealMatrix, tx) == offsetof(HostMatrix, tx) &&
              offsetof(RealMatrix, ty) == offsetof(HostMatrix, ty));
static_assert(sizeof(PathSegment) == sizeof(HostPathSegment) &&
              offsetof(PathSegment, p) == offsetof(HostPathSegment, p) &&
              offsetof(PathSegment, in) == offsetof(HostPathSegment, in) &&
              offsetof(PathSegment, out) == offsetof(HostPathSegment, out) &&
              offsetof(PathSegment, corner) == offsetof(HostPathSegment, corner));

inline HostPoint toHost(const RealPoint& p) {
  return std::bit_cast<HostPoint>(p);
}
inline HostRect toHost(const RealRect& r) {
  return std::bit_cast<HostRect>(r);
}
inline HostMatrix toHost(const RealMatrix& m) {
  return std::bit_cast<HostMatrix>(m);
}
inline HostPathSegment toHost(const PathSegment& s) {
  return std::bit_cast<HostPathSegment>(s);
}

inline RealPoint fromHost(const HostPoint& p) {
  return std::bit_cast<RealPoint>(p);
}
inline RealRect fromHost(const HostRect& r) {
  return std::bit_cast<RealRect>(r);
}
inline RealMatrix fromHost(const HostMatrix& m) {
  return std::bit_cast<RealMatrix>(m);
}
inline PathSegment fromHost(const HostPathSegment& s) {
  return std::bit_cast<PathSegment>(s);
}

}  // namespace morvellan
