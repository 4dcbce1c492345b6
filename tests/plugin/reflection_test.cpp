// The reflection that flips art about a centre before it becomes a pattern tile, computed with
// the host's real arithmetic.
#include "geometry/reflection.h"

#include <cmath>

#include "in_process_fixture.h"
#include "tests/common/host_values.h"

namespace refhost::testing {
namespace {

using namespace morvellan;

constexpr HostReal kPi = HOST_REAL_PI;
// sin(pi) in floats is about -8.7e-8, so reflected matrices are exact up to about this much.
constexpr HostReal kRounding = 1e-5f;

class ReflectionTest : public InProcessFixture {
 protected:
  HostPoint map(const RealMatrix& matrix, HostPoint p) {
    const HostMatrix m = toHost(matrix);
    HostPoint result{};
    suite::realMath->matrixTransformPoint(&m, &p, &result);
    return result;
  }
  void expectNear(HostPoint actual, HostPoint expected) {
    EXPECT_NEAR(actual.h, expected.h, kRounding) << actual << " for " << expected;
    EXPECT_NEAR(actual.v, expected.v, kRounding) << actual << " for " << expected;
  }
};

TEST_F(ReflectionTest, AQuarterTurnMirrorsTheHorizontalCoordinate) {
  RealMatrix matrix;
  concatReflection(matrix, kPi / 2);
  EXPECT_EQ(matrix.a, -1.0f);
  EXPECT_EQ(matrix.d, 1.0f);
  EXPECT_NEAR(matrix.b, 0, kRounding);
  EXPECT_NEAR(matrix.c, 0, kRounding);
  EXPECT_EQ(matrix.tx, 0.0f);
  EXPECT_EQ(matrix.ty, 0.0f);
}

TEST_F(ReflectionTest, ReflectsAcrossTheLineAtTheAngle) {
  const struct {
    const char* line;
    HostReal angle;
    HostPoint image;  // of (2, 5)
  } cases[] = {
      {"horizontal axis", 0, {2, -5}},
      {"diagonal", kPi / 4, {5, 2}},
      {"vertical axis", kPi / 2, {-2, 5}},
      {"horizontal axis, turned through", kPi, {2, -5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RealMatrix matrix;
    concatReflection(matrix, c.angle);
    expectNear(map(matrix, {2, 5}), c.image);
  }
}

TEST_F(ReflectionTest, TheReflectionComesAfterWhatTheMatrixAlreadyDid) {
  HostMatrix shift{};
  suite::realMath->matrixSetTranslate(&shift, 3, 0);
  RealMatrix matrix = fromHost(shift);
  concatReflection(matrix, kPi / 2);
  // Shifted to (4, 2) first, then mirrored; the other order would give (2, 2).
  expectNear(map(matrix, {1, 2}), {-4, 2});
}

TEST_F(ReflectionTest, RotationAndReflectionFlipVerticallyAboutACentre) {
  const HostReal cx = 10;
  const HostReal cy = 20;
  HostMatrix m{};
  suite::realMath->matrixSetTranslate(&m, -cx, -cy);
  suite::realMath->matrixConcatRotate(&m, kPi);
  RealMatrix matrix = fromHost(m);
  concatReflection(matrix, kPi / 2);
  m = toHost(matrix);
  suite::realMath->matrixConcatTranslate(&m, cx, cy);
  matrix = fromHost(m);

  const struct {
    HostPoint point;
    HostPoint image;
  } cases[] = {
      {{10, 20}, {10, 20}},  // the centre stays
      {{13, 25}, {13, 15}},
      {{0, 0}, {0, 40}},
      {{-7, 31}, {-7, 9}},
  };
  for (const auto& c : cases) expectNear(map(matrix, c.point), c.image);
}

}  // namespace
}  // namespace refhost::testing
