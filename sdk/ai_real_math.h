/* "AI Real Math Suite": arithmetic on the host's reals (32-bit floats) as the host computes it,
 * so that a plug-in's geometry matches the host's to the last bit. */
#ifndef AI_REAL_MATH_H
#define AI_REAL_MATH_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define REAL_MATH_SUITE_NAME "AI Real Math Suite"
#define REAL_MATH_SUITE_VERSION 1

#define HOST_REAL_PI 3.14159265358979323846f

/* Pure functions: they cannot fail. Every result is computed in single precision, as a float
 * operation of C would give it. A null matrix or point pointer is a misuse, and the call then
 * does nothing (a comparison answers false). */
typedef struct RealMathSuite {
  HostReal(HOST_API* realAdd)(HostReal a, HostReal b);
  HostReal(HOST_API* realMul)(HostReal a, HostReal b);
  HostReal(HOST_API* realSin)(HostReal radians);
  HostReal(HOST_API* realCos)(HostReal radians);
  /* Exact equality of both coordinates. */
  HostBool(HOST_API* pointEqual)(const HostPoint* a, const HostPoint* b);
  /* Both coordinates differ by at most tolerance. */
  HostBool(HOST_API* pointClose)(const HostPoint* a, const HostPoint* b, HostReal tolerance);
  /* Whether the rectangles share any point, edges included (vertical axis up). */
  HostBool(HOST_API* rectOverlap)(const HostRect* a, const HostRect* b);

  void(HOST_API* matrixSetIdentity)(HostMatrix* m);
  void(HOST_API* matrixSetTranslate)(HostMatrix* m, HostReal tx, HostReal ty);
  /* A rotation counter-clockwise by the angle about the origin. */
  void(HOST_API* matrixSetRotate)(HostMatrix* m, HostReal radians);
  /* *result = first then second: a point is mapped by first, then by second. result may be
   * either operand. */
  void(HOST_API* matrixConcat)(const HostMatrix* first, const HostMatrix* second,
                               HostMatrix* result);
  /* Appends a translation or a rotation: *m becomes m then the new transform. */
  void(HOST_API* matrixConcatTranslate)(HostMatrix* m, HostReal tx, HostReal ty);
  void(HOST_API* matrixConcatRotate)(HostMatrix* m, HostReal radians);
  void(HOST_API* matrixGetTranslate)(const HostMatrix* m, HostReal* tx, HostReal* ty);
  /* Where the matrix takes the point. */
  void(HOST_API* matrixTransformPoint)(const HostMatrix* m, const HostPoint* p, HostPoint* result);
} RealMathSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_REAL_MATH_H */
