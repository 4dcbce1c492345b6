// "AI Real Math Suite": pure functions over the host's geometry. They cannot fail, so fault
// injection does not reach them; a null pointer is still logged as a misuse.
#include <cmath>

#include "ai_real_math.h"
#include "host/document/geometry.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

// None of these functions goes through guardedCall. The sites serve only to name the function when
// present records a misuse.
constexpr auto kPure = CallSite::Kind::Pure;
const CallSite kPointEqual{REAL_MATH_SUITE_NAME, "pointEqual", kPure};
const CallSite kPointClose{REAL_MATH_SUITE_NAME, "pointClose", kPure};
const CallSite kRectOverlap{REAL_MATH_SUITE_NAME, "rectOverlap", kPure};
const CallSite kSetIdentity{REAL_MATH_SUITE_NAME, "matrixSetIdentity", kPure};
const CallSite kSetTranslate{REAL_MATH_SUITE_NAME, "matrixSetTranslate", kPure};
const CallSite kSetRotate{REAL_MATH_SUITE_NAME, "matrixSetRotate", kPure};
const CallSite kConcat{REAL_MATH_SUITE_NAME, "matrixConcat", kPure};
const CallSite kConcatTranslate{REAL_MATH_SUITE_NAME, "matrixConcatTranslate", kPure};
const CallSite kConcatRotate{REAL_MATH_SUITE_NAME, "matrixConcatRotate", kPure};
const CallSite kGetTranslate{REAL_MATH_SUITE_NAME, "matrixGetTranslate", kPure};
const CallSite kTransformPoint{REAL_MATH_SUITE_NAME, "matrixTransformPoint", kPure};

// Whether every pointer is there; a missing one is logged as a misuse.
template <typename... Pointers>
bool present(const CallSite& site, Pointers... pointers) {
  // The fold is true only when every pointer is non-null. With one pointer it is that single test.
  if (((pointers != nullptr) && ...)) return true;
  // With no current host nothing is logged, but the answer is still false, so the caller skips its
  // work.
  if (Host* host = Host::currentOrNull()) recordMisuse(*host, site, "a null pointer");
  return false;
}

HostReal HOST_API realAdd(HostReal a, HostReal b) {
  return a + b;
}
HostReal HOST_API realMul(HostReal a, HostReal b) {
  return a * b;
}
HostReal HOST_API realSin(HostReal radians) {
  return std::sin(radians);
}
HostReal HOST_API realCos(HostReal radians) {
  return std::cos(radians);
}

HostBool HOST_API pointEqual(const HostPoint* a, const HostPoint* b) {
  // The && short-circuits, so a missing pointer gives 0 without any dereference. The comparison is
  // exact on both axes.
  return present(kPointEqual, a, b) && a->h == b->h && a->v == b->v;
}

// Each axis is tested on its own, inclusively, against the tolerance. With tolerance 1, (0,0) and
// (1,1) are close although they lie about 1.41 apart. A negative tolerance always gives 0.
HostBool HOST_API pointClose(const HostPoint* a, const HostPoint* b, HostReal tolerance) {
  return present(kPointClose, a, b) && std::fabs(a->h - b->h) <= tolerance &&
         std::fabs(a->v - b->v) <= tolerance;
}

HostBool HOST_API rectOverlap(const HostRect* a, const HostRect* b) {
  return present(kRectOverlap, a, b) && geometry::overlap(*a, *b);
}

void HOST_API matrixSetIdentity(HostMatrix* m) {
  // On a null pointer the matrix is left untouched.
  if (present(kSetIdentity, m)) *m = geometry::identity();
}

void HOST_API matrixSetTranslate(HostMatrix* m, HostReal tx, HostReal ty) {
  if (present(kSetTranslate, m)) *m = geometry::translation(tx, ty);
}

void HOST_API matrixSetRotate(HostMatrix* m, HostReal radians) {
  if (present(kSetRotate, m)) *m = geometry::rotation(radians);
}

void HOST_API matrixConcat(const HostMatrix* first, const HostMatrix* second, HostMatrix* result) {
  if (present(kConcat, first, second, result)) *result = geometry::concat(*first, *second);
}

void HOST_API matrixConcatTranslate(HostMatrix* m, HostReal tx, HostReal ty) {
  // The existing matrix goes first and the new translation second, the same order as
  // matrixConcat(m, translation).
  if (present(kConcatTranslate, m)) *m = geometry::concat(*m, geometry::translation(tx, ty));
}

void HOST_API matrixConcatRotate(HostMatrix* m, HostReal radians) {
  // Same order as matrixConcatTranslate: the existing matrix first, then the rotation.
  if (present(kConcatRotate, m)) *m = geometry::concat(*m, geometry::rotation(radians));
}

void HOST_API matrixGetTranslate(const HostMatrix* m, HostReal* tx, HostReal* ty) {
  // All three pointers are checked before any write, so a null ty also leaves tx unwritten.
  if (!present(kGetTranslate, m, tx, ty)) return;
  *tx = m->tx;
  *ty = m->ty;
}

void HOST_API matrixTransformPoint(const HostMatrix* m, const HostPoint* p, HostPoint* result) {
  // The result is written only when the matrix, the point and the result pointer are all present.
  if (present(kTransformPoint, m, p, result)) *result = geometry::apply(*m, *p);
}

// Positional initializer: the order must match the fields of RealMathSuite.
const RealMathSuite kRealMathSuite{realAdd,
                                   realMul,
                                   realSin,
                                   realCos,
                                   pointEqual,
                                   pointClose,
                                   rectOverlap,
                                   matrixSetIdentity,
                                   matrixSetTranslate,
                                   matrixSetRotate,
                                   matrixConcat,
                                   matrixConcatTranslate,
                                   matrixConcatRotate,
                                   matrixGetTranslate,
                                   matrixTransformPoint};

}  // namespace

void registerRealMathSuite(SuiteRegistry& registry) {
  registry.add(REAL_MATH_SUITE_NAME, REAL_MATH_SUITE_VERSION, &kRealMathSuite);
}

}  // namespace refhost
