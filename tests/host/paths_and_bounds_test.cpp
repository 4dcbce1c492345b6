// Path geometry and paint through the suites, the bounds of art through every transform, and the
// host's real arithmetic.
#include <cmath>

#include "ai_art.h"
#include "ai_group.h"
#include "ai_paint_style.h"
#include "ai_path.h"
#include "ai_pattern.h"
#include "ai_plugin_group.h"
#include "ai_real_math.h"
#include "host/document/paint.h"
#include "suite_fixture.h"
#include "tests/common/host_values.h"

namespace refhost::testing {
namespace {

// Gives each test the seven suite tables it calls, taken after the base fixture's set-up, plus
// helpers that build art and read its bounds through the host's own calls.
class PathsAndBoundsTest : public SuiteFixture {
 protected:
  void SetUp() override {
    SuiteFixture::SetUp();
    art_ = acquire<ArtSuite>(ART_SUITE_NAME, ART_SUITE_VERSION);
    paths_ = acquire<PathSuite>(PATH_SUITE_NAME, PATH_SUITE_VERSION);
    styles_ = acquire<PathStyleSuite>(PATH_STYLE_SUITE_NAME, PATH_STYLE_SUITE_VERSION);
    math_ = acquire<RealMathSuite>(REAL_MATH_SUITE_NAME, REAL_MATH_SUITE_VERSION);
    symbols_ = acquire<SymbolSuite>(SYMBOL_SUITE_NAME, SYMBOL_SUITE_VERSION);
    patterns_ = acquire<PatternSuite>(PATTERN_SUITE_NAME, PATTERN_SUITE_VERSION);
    groups_ = acquire<GroupSuite>(GROUP_SUITE_NAME, GROUP_SUITE_VERSION);
  }

  // Creates art of the given type as the topmost child of parent; a refused call is reported but
  // does not stop the test, and then 0 comes back.
  ArtHandle make(int16_t type, ArtHandle parent) {
    ArtHandle art = 0;
    EXPECT_EQ(art_->newArt(type, PLACE_INSIDE_ON_TOP, parent, &art), HOST_NO_ERR);
    return art;
  }
  // A closed rectangle path from (left, bottom) to (right, top).
  ArtHandle rectangle(ArtHandle parent, HostReal left, HostReal bottom, HostReal right,
                      HostReal top) {
    // The count is set before the corners are written so that indices 0 to 3 exist; the corners
    // run (left, bottom), (right, bottom), (right, top), (left, top), so index 1 is the bottom
    // right and index 2 the top right.
    const ArtHandle path = make(ART_TYPE_PATH, parent);
    const HostPathSegment corners[] = {cornerSegment(left, bottom), cornerSegment(right, bottom),
                                       cornerSegment(right, top), cornerSegment(left, top)};
    EXPECT_EQ(paths_->setPathSegmentCount(path, 4), HOST_NO_ERR);
    EXPECT_EQ(paths_->setPathSegments(path, 0, 4, corners), HOST_NO_ERR);
    EXPECT_EQ(paths_->setPathClosed(path, 1), HOST_NO_ERR);
    return path;
  }
  HostRect bounds(ArtHandle art) {
    // Starts at -1 on every side so that a call that writes nothing cannot pass for an all-zero
    // rectangle.
    HostRect rect{-1, -1, -1, -1};
    EXPECT_EQ(art_->getArtBounds(art, &rect), HOST_NO_ERR);
    return rect;
  }

  const ArtSuite* art_ = nullptr;
  const PathSuite* paths_ = nullptr;
  const PathStyleSuite* styles_ = nullptr;
  const RealMathSuite* math_ = nullptr;
  const SymbolSuite* symbols_ = nullptr;
  const PatternSuite* patterns_ = nullptr;
  const GroupSuite* groups_ = nullptr;
};

TEST_F(PathsAndBoundsTest, SegmentsAreReadAndWrittenOneAtATimeOrInRuns) {
  const ArtHandle path = rectangle(layerGroup().handle, 0, 0, 10, 20);
  HostPathSegment run[2] = {};
  // With corners at 0, 0, 10, 20, the run of segments 1 and 2 is (10, 0) and (10, 20).
  ASSERT_EQ(paths_->getPathSegments(path, 1, 2, run), HOST_NO_ERR);
  EXPECT_EQ(run[0].p.h, 10);
  EXPECT_EQ(run[1].p.v, 20);

  // Replaces segment 0 alone with a smooth point whose out handle is set; the other three segments
  // stay as they were.
  HostPathSegment curved = cornerSegment(5, -5);
  curved.out = HostPoint{8, -9};
  curved.corner = 0;
  ASSERT_EQ(paths_->setPathSegments(path, 0, 1, &curved), HOST_NO_ERR);
  ASSERT_EQ(paths_->getPathSegments(path, 0, 1, run), HOST_NO_ERR);
  EXPECT_EQ(run[0].out.v, -9);
  EXPECT_FALSE(run[0].corner);

  // Growing from 4 to 6 adds segments 4 and 5; shrinking to 2 below keeps only the first two.
  ASSERT_EQ(paths_->setPathSegmentCount(path, 6), HOST_NO_ERR);
  ASSERT_EQ(paths_->getPathSegments(path, 5, 1, run), HOST_NO_ERR);
  EXPECT_EQ(run[0].p.h, 0) << "new segments are corners at the origin";
  EXPECT_TRUE(run[0].corner);
  int16_t count = 0;
  ASSERT_EQ(paths_->setPathSegmentCount(path, 2), HOST_NO_ERR);
  ASSERT_EQ(paths_->getPathSegmentCount(path, &count), HOST_NO_ERR);
  EXPECT_EQ(count, 2);

  // With two segments, a run of two from index 1 would need index 2, so the read is refused and
  // one misuse is recorded against the call.
  EXPECT_EQ(paths_->getPathSegments(path, 1, 2, run), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("AI Path Suite.getPathSegments"), 1u);
  EXPECT_EQ(paths_->getPathSegmentCount(layerGroup().handle, &count), HOST_ERR_BAD_PARAMETER)
      << "a group is no path: a refusal";
}

TEST_F(PathsAndBoundsTest, StylesPaintPlainColoursAndPatterns) {
  const ArtHandle path = rectangle(layerGroup().handle, 0, 0, 1, 1);
  HostPathStyle style{};
  ASSERT_EQ(styles_->getPathStyle(path, &style), HOST_NO_ERR);
  EXPECT_TRUE(style.fillPaint) << "a new path is filled and stroked";
  EXPECT_TRUE(art_->artHasFill(path));
  EXPECT_TRUE(art_->artHasStroke(path));

  PatternHandle pattern = 0;
  ASSERT_EQ(patterns_->newPattern(&pattern), HOST_NO_ERR);
  // The fill colour now names the pattern; the stroke is switched off, but its colour stays in the
  // style.
  style.fill.color = patternColor(pattern);
  style.strokePaint = 0;
  ASSERT_EQ(styles_->setPathStyle(path, &style), HOST_NO_ERR);
  EXPECT_FALSE(art_->artHasStroke(path));
  EXPECT_FALSE(art_->artHasFill(layerGroup().handle)) << "groups paint nothing themselves";

  // Each entry goes into the stroke colour while the stroke is off, so these show that a colour is
  // checked even where it is not painted.
  const struct {
    const char* what;
    HostColor color;
  } refused[] = {
      {"an unknown kind",
       [] {
         HostColor c = noColor();
         c.kind = 3;
         return c;
       }()},
      {"a component above 1", rgbColor(0, 1.5f, 0)},
      {"a pattern that does not exist", patternColor(pattern + 1)},
  };
  // Each attempt starts from the good style, so no refusal can come from an earlier entry.
  for (const auto& c : refused) {
    HostPathStyle bad = style;
    bad.stroke.color = c.color;
    EXPECT_EQ(styles_->setPathStyle(path, &bad), HOST_ERR_BAD_PARAMETER) << c.what;
  }

  // Paint with a pattern that is gone shows nothing and reads back as no colour.
  ASSERT_EQ(patterns_->deletePattern(pattern), HOST_NO_ERR);
  ASSERT_EQ(styles_->getPathStyle(path, &style), HOST_NO_ERR);
  EXPECT_EQ(style.fill.color.kind, HOST_COLOR_NONE);
  // The refused colours above were answered with an error but were not recorded as misuse.
  EXPECT_TRUE(host().misuses().empty());
}

TEST_F(PathsAndBoundsTest, BoundsFollowTheGeometryThroughEveryTransform) {
  const ArtHandle group = make(ART_TYPE_GROUP, layerGroup().handle);
  const ArtHandle path = rectangle(group, 0, 0, 10, 20);
  HostPathSegment handleOut = cornerSegment(10, 20);
  handleOut.out = HostPoint{15, 25};
  ASSERT_EQ(paths_->setPathSegments(path, 2, 1, &handleOut), HOST_NO_ERR);
  // Rects here are written left, top, right, bottom; the out handle at (15, 25) counts as a point
  // and widens the 10 by 20 rectangle to right 15 and top 25.
  EXPECT_EQ(bounds(path), (HostRect{0, 25, 15, 0})) << "handles count";
  rectangle(group, -5, -5, -1, -1);
  // The group joins its two paths: left and bottom from the small rectangle at -5, right and top
  // from the first path's handle.
  EXPECT_EQ(bounds(group), (HostRect{-5, 25, 15, -5}));

  // A clip group measures its clipping paths only.
  const ArtHandle clip = make(ART_TYPE_GROUP, layerGroup().handle);
  rectangle(clip, 0, 0, 100, 100);
  const ArtHandle mask = rectangle(clip, 10, 10, 20, 20);
  // Marks the 10 to 20 square as a clipping path; once the group clips, its bounds are that
  // square's alone, though the 100 by 100 rectangle is larger.
  ASSERT_EQ(art_->setArtUserAttr(mask, ART_CLIP_MASK, ART_CLIP_MASK), HOST_NO_ERR);
  ASSERT_EQ(groups_->setGroupClipped(clip, 1), HOST_NO_ERR);
  EXPECT_EQ(bounds(clip), (HostRect{10, 20, 20, 10}));

  // An instance shows its definition through its matrix, rotated here by a quarter turn.
  PatternHandle symbol = 0;
  const ArtHandle source = rectangle(layerGroup().handle, 0, 0, 4, 2);
  ASSERT_EQ(symbols_->newSymbolPattern(source, 1, &symbol), HOST_NO_ERR);
  ArtHandle instance = 0;
  ASSERT_EQ(symbols_->newInstance(symbol, HostPoint{100, 100}, PLACE_INSIDE_ON_TOP,
                                  layerGroup().handle, &instance),
            HOST_NO_ERR);
  // The 4 by 2 definition centred on (100, 100) spans 98 to 102 across and 99 to 101 up.
  EXPECT_EQ(bounds(instance), (HostRect{98, 101, 102, 99})) << "centred on the point";
  Art& shown = documents().art(instance);
  // Writes the matrix straight into the document model, replacing the placement: with no
  // translation the corners of 0-4 by 0-2 land between -2 and 0 across and 0 and 4 up, (4, 2)
  // going to (-2, 4).
  shown.matrix = HostMatrix{0, 1, -1, 0, 0, 0};
  EXPECT_EQ(bounds(instance), (HostRect{-2, 4, 0, 0}));

  // Plug-in art measures its result art; empty art measures nothing.
  const ArtHandle plugin = make(ART_TYPE_PLUGIN, layerGroup().handle);
  // Fresh plug-in art measures as all zero, like the empty group below.
  EXPECT_EQ(bounds(plugin), (HostRect{0, 0, 0, 0}));
  const ArtHandle empty = make(ART_TYPE_GROUP, group);
  EXPECT_EQ(bounds(empty), (HostRect{0, 0, 0, 0}));
  EXPECT_EQ(bounds(group), (HostRect{-5, 25, 15, -5})) << "an empty group adds nothing";
}

TEST_F(PathsAndBoundsTest, RealMathIsSinglePrecisionAndMatricesComposeInOrder) {
  // Each result is compared exactly with the float value computed here, so the suite must give the
  // single-precision answer.
  EXPECT_EQ(math_->realAdd(0.1f, 0.2f), 0.1f + 0.2f);
  EXPECT_EQ(math_->realSin(HOST_REAL_PI), std::sin(HOST_REAL_PI));

  HostMatrix m{};
  math_->matrixSetTranslate(&m, 10, 0);
  math_->matrixConcatRotate(&m, HOST_REAL_PI / 2);
  HostPoint p{1, 0}, moved{};
  math_->matrixTransformPoint(&m, &p, &moved);
  // Translated first, to (11, 0), then turned a quarter about the origin.
  EXPECT_NEAR(moved.h, 0, 1e-5);
  EXPECT_NEAR(moved.v, 11, 1e-5);

  const HostPoint a{1, 1}, b{1.001f, 1};
  EXPECT_FALSE(math_->pointEqual(&a, &b));
  // The tolerance is wider than the 0.001 gap, so the points are close though not equal.
  EXPECT_TRUE(math_->pointClose(&a, &b, 0.00152587890625f));
  // touching shares only the corner (10, 10) with tile; apart begins one unit beyond it on both
  // axes.
  const HostRect tile{0, 10, 10, 0}, touching{10, 20, 20, 10}, apart{11, 20, 20, 11};
  EXPECT_TRUE(math_->rectOverlap(&tile, &touching)) << "edges count";
  EXPECT_FALSE(math_->rectOverlap(&tile, &apart));

  // A null matrix is recorded as one misuse against this call, which take then collects.
  math_->matrixSetIdentity(nullptr);
  EXPECT_EQ(host().misuses().take("AI Real Math Suite.matrixSetIdentity"), 1u);
  // Planning a failure for a call that has no error result is itself refused with
  // std::invalid_argument.
  EXPECT_THROW(host().faults().failCall(REAL_MATH_SUITE_NAME, "realSin", 1, HOST_ERR_INTERNAL),
               std::invalid_argument)
      << "pure arithmetic cannot fail";
}

}  // namespace
}  // namespace refhost::testing
