// Comparison and printing of the host's plain value types, so that tests can compare them whole
// and read them in failure messages.
#pragma once

#include <ostream>

#include "ai_path.h"
#include "host_types.h"

inline bool operator==(const HostPoint& a, const HostPoint& b) {
  return a.h == b.h && a.v == b.v;
}

inline bool operator==(const HostRect& a, const HostRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline bool operator==(const HostMatrix& a, const HostMatrix& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

inline std::ostream& operator<<(std::ostream& out, const HostPoint& p) {
  return out << "(" << p.h << ", " << p.v << ")";
}

inline std::ostream& operator<<(std::ostream& out, const HostRect& r) {
  return out << "{left " << r.left << ", top " << r.top << ", right " << r.right << ", bottom "
             << r.bottom << "}";
}

inline std::ostream& operator<<(std::ostream& out, const HostMatrix& m) {
  return out << "[" << m.a << " " << m.b << " " << m.c << " " << m.d << " " << m.tx << " " << m.ty
             << "]";
}

// A corner with its handles on its anchor: a straight edge on both sides.
inline HostPathSegment cornerSegment(HostReal h, HostReal v) {
  return HostPathSegment{{h, v}, {h, v}, {h, v}, 1};
}
