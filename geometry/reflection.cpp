/*
 * Builds a reflection matrix from the host's math routines and concatenates it onto a caller's
 * matrix.
 */
#include "geometry/reflection.h"

#include "plugin/suite_table.h"

namespace morvellan {

void concatReflection(RealMatrix& matrix, HostReal angle) {
  const RealMathSuite& math = *suite::realMath;
  const HostReal twice = math.realAdd(angle, angle);
  const HostReal c2 = math.realCos(twice);
  const HostReal s2 = math.realSin(twice);
  // With angle pi/2, twice is pi, so c2 is -1 and s2 is 0, and (x, y) maps to (-x, y).
  const HostMatrix reflection{c2, s2, s2, math.realMul(c2, -1.0f), 0, 0};
  HostMatrix product = toHost(matrix);
  math.matrixConcat(&product, &reflection, &product);
  matrix = fromHost(product);
}

}  // namespace morvellan
