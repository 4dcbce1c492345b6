// Plane geometry in the host's reals (32-bit floats), computed the way the host's math suite
// answers plug-ins, so that the host and a plug-in agree to the last bit.
#pragma once

#include "host_types.h"

namespace refhost::geometry {

HostMatrix identity();
HostMatrix translation(HostReal tx, HostReal ty);
// Counter-clockwise about the origin, vertical axis up.
HostMatrix rotation(HostReal radians);
// A point is mapped by first, then by second.
HostMatrix concat(const HostMatrix& first, const HostMatrix& second);
HostPoint apply(const HostMatrix& m, HostPoint p);
bool isIdentity(const HostMatrix& m);

// Whether the rectangles share a point, edges included.
bool overlap(const HostRect& a, const HostRect& b);

// Grows a rectangle around the points it is given; empty (all 0) until the first.
class BoundsBuilder {
 public:
  void add(HostPoint p);
  void add(const HostRect& rect);
  bool empty() const { return empty_; }
  HostRect result() const { return empty_ ? HostRect{0, 0, 0, 0} : rect_; }

 private:
  bool empty_ = true;
  HostRect rect_{};
};

}  // namespace refhost::geometry
