/*
 * Writes reals, matrices and colours as SVG attribute text, and checks whether points and matrices
 * hold values SVG can carry.
 */
#include "host/export/svg_numbers.h"

#include <charconv>
#include <cmath>

namespace refhost::svg {

bool isFinite(HostPoint point) {
  return std::isfinite(point.h) && std::isfinite(point.v);
}

bool isFinite(const HostMatrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty);
}

bool isDrawable(const HostMatrix& m) {
  // A zero or non-finite determinant means the matrix cannot be inverted, so nothing drawn through
  // it would show.
  const double determinant = static_cast<double>(m.a) * m.d - static_cast<double>(m.b) * m.c;
  return isFinite(m) && determinant != 0 && std::isfinite(determinant);
}

void appendNumber(std::string& out, HostReal value) {
  if (value == 0) value = 0;  // no "-0"
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
}

void appendMatrix(std::string& out, const HostMatrix& m) {
  out += "matrix(";
  for (const HostReal value : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
    // Puts a space before every value except the first, which follows the parenthesis, as in
    // matrix(1 0 0 -1 0 792).
    if (out.back() != '(') out += ' ';
    appendNumber(out, value);
  }
  out += ')';
}

void appendRgb(std::string& out, HostReal red, HostReal green, HostReal blue) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += '#';
  for (const HostReal component : {red, green, blue}) {
    // NaN fails both comparisons and ends up black, like any other unreadable component.
    const HostReal clamped = component > 1 ? 1 : (component > 0 ? component : 0);
    // Scaled to 0..255, then split into two hex digits. For example, 0.5 gives 127.5, which rounds
    // to 128 and is written as 80.
    const long byte = std::lround(clamped * 255.0);
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
}

}  // namespace refhost::svg
