// Numbers, matrices and colours as SVG attribute text. Reals are written in their shortest form
// that reads back to the same float, so two exports of one document are equal byte for byte.
#pragma once

#include <string>

#include "host_types.h"

namespace refhost::svg {

// Whether every value is finite: SVG has no text for NaN or infinities, so art holding them
// is left out rather than written as something a renderer would reject.
bool isFinite(HostPoint point);
bool isFinite(const HostMatrix& matrix);
// A finite matrix that can be inverted; renderers draw nothing through any other.
bool isDrawable(const HostMatrix& matrix);

void appendNumber(std::string& out, HostReal value);
// "matrix(a b c d e f)", which maps points exactly as HostMatrix does.
void appendMatrix(std::string& out, const HostMatrix& matrix);
// "#rrggbb" from components 0 to 1 (values outside are clamped).
void appendRgb(std::string& out, HostReal red, HostReal green, HostReal blue);

}  // namespace refhost::svg
