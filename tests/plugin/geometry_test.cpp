// Bounding-box paths on paths made in the host: comparing and reading corners, snapping a path
// to a rectangle without touching one that already is it, taking its paint off and creating it.
#include <cstring>
#include <string>
#include <vector>

#include "art_tree_fixture.h"
#include "geometry/bounds_path.h"
#include "geometry/path_paint.h"
#include "geometry/path_points.h"
#include "geometry/points.h"
#include "geometry/rect_path.h"
#include "host/document/art.h"
#include "tests/common/host_values.h"

namespace refhost::testing {
namespace {

using namespace morvellan;
using Points = std::vector<HostPoint>;

// Every injected failure returns this code, and tests expect it back unchanged.
constexpr HostErr kFault = HOST_ERR_INTERNAL;
// Suite names as the fault injector and the host key them.
constexpr const char* kPathSuite = "AI Path Suite";
constexpr const char* kStyleSuite = "AI Path Style Suite";

// left, top, right, bottom; and its corners counter-clockwise from the bottom left.
constexpr RealRect kRect{10, 40, 30, 20};
// For kRect, with top 40 above bottom 20: (left, bottom) = (10, 20), then (30, 20), (30, 40), (10,
// 40).
const Points kCorners{{10, 20}, {30, 20}, {30, 40}, {10, 40}};

// Converts host points with fromHost for the functions that take RealPoint arrays.
std::vector<RealPoint> realPoints(const Points& points) {
  std::vector<RealPoint> result;
  for (const HostPoint& p : points) result.push_back(fromHost(p));
  return result;
}

// Builds paths through the host suites, then inspects them in the model so the checks themselves
// count no suite calls and cannot be failed by injected faults.
class GeometryTest : public ArtTreeFixture {
 protected:
  // A path through the points, made through the host's suites. With a handle offset its handles
  // sit that far off their anchors, as after the user pulled them.
  ArtHandle addPolygon(const Points& points, bool closed, HostReal handleOffset = 0) {
    // The segment count is set first, then each segment with its own call, then the closed flag;
    // tests that fail the n-th setPathSegments rely on one call per segment.
    const ArtHandle path = addPath(layerGroup(), "polygon");
    const auto count = static_cast<int16_t>(points.size());
    EXPECT_EQ(suite::path->setPathSegmentCount(path, count), HOST_NO_ERR);
    for (int16_t i = 0; i < count; ++i) {
      const HostPoint p = points[static_cast<size_t>(i)];
      // In handle (h - off, v + off), out handle (h + off, v - off); at (10, 20) with offset 5
      // they are (5, 25) and (15, 15). The corner flag is set only when the offset is 0.
      const HostPathSegment segment{p,
                                    {p.h - handleOffset, p.v + handleOffset},
                                    {p.h + handleOffset, p.v - handleOffset},
                                    handleOffset == 0};
      EXPECT_EQ(suite::path->setPathSegments(path, i, 1, &segment), HOST_NO_ERR);
    }
    EXPECT_EQ(suite::path->setPathClosed(path, closed), HOST_NO_ERR);
    return path;
  }

  // The path as the document holds it; reading it this way counts no suite calls.
  const Art& model(ArtHandle path) { return documents().art(path); }
  Points anchorsOf(ArtHandle path) {
    Points anchors;
    for (const HostPathSegment& segment : model(path).segments) anchors.push_back(segment.p);
    return anchors;
  }
  // Byte copy of every segment, so a comparison catches any change to anchors, handles or corner
  // flags.
  std::vector<uint8_t> segmentBytes(ArtHandle path) {
    const auto& segments = model(path).segments;
    const auto* bytes = reinterpret_cast<const uint8_t*>(segments.data());
    return {bytes, bytes + segments.size() * sizeof(HostPathSegment)};
  }

  // The path is the polygon through the points: straight corners, handles on their anchors.
  void expectPolygon(ArtHandle path, const Points& points, bool closed) {
    // A written polygon has both handles on each anchor and a nonzero corner flag.
    EXPECT_EQ(anchorsOf(path), points);
    for (const HostPathSegment& segment : model(path).segments) {
      EXPECT_EQ(segment.in, segment.p);
      EXPECT_EQ(segment.out, segment.p);
      EXPECT_NE(segment.corner, 0);
    }
    EXPECT_EQ(model(path).closed, closed);
  }

  // From the first call on, each segment-writing function fails while reads still work, so any
  // attempted write would surface as kFault.
  void failEveryWrite() {
    for (const char* function : {"setPathSegmentCount", "setPathSegments", "setPathClosed"}) {
      host().faults().failFrom(kPathSuite, function, 1, kFault);
    }
  }
};

// Only the first count pairs are compared: a difference past the count is ignored, and a count of
// 0 is equal.
TEST_F(GeometryTest, PointsEqualComparesPairsUpToTheCount) {
  const Points base{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
  const struct {
    const char* name;
    Points other;
    int16_t count;
    bool equal;
  } cases[] = {
      {"the same four points", base, 4, true},
      {"the first pair differs", {{1, 2.5f}, {3, 4}, {5, 6}, {7, 8}}, 4, false},
      {"the last pair differs", {{1, 2}, {3, 4}, {5, 6}, {8, 7}}, 4, false},
      {"a difference past the count", {{1, 2}, {3, 4}, {0, 0}, {0, 0}}, 2, true},
      {"no points", {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, 0, true},
  };
  // Converted once and compared against each case's points.
  const std::vector<RealPoint> first = realPoints(base);
  for (const auto& c : cases) {
    EXPECT_EQ(pointsEqual(first.data(), realPoints(c.other).data(), c.count), c.equal) << c.name;
  }
}

// A default Quad holds four origin points; rectToQuad writes kRect's corners in kCorners order.
TEST_F(GeometryTest, QuadsStartAtTheOriginAndListRectangleCornersFromBottomLeft) {
  Quad quad;
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(toHost(quad[i]), (HostPoint{0, 0}));
  rectToQuad(kRect, quad);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(toHost(quad[i]), kCorners[i]) << "corner " << i;
}

// Handles offset by 3 show that only anchors are read; each segment is read by its own
// getPathSegments call, and reading stops at the first failure.
TEST_F(GeometryTest, ReadPathPointsKeepsThePointsReadBeforeAFailure) {
  const ArtHandle path = addPolygon(kCorners, true, 3);
  Quad quad;
  ASSERT_EQ(readPathPoints(path, quad, 4), HOST_NO_ERR);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(toHost(quad[i]), kCorners[i]) << "anchor " << i;

  host().faults().failCall(kPathSuite, "getPathSegments", 3, kFault);
  Quad partial;
  EXPECT_EQ(readPathPoints(path, partial, 4), kFault);
  EXPECT_EQ(toHost(partial[0]), kCorners[0]);
  EXPECT_EQ(toHost(partial[1]), kCorners[1]);
  // Failing the third call leaves quad[2] at its default origin.
  EXPECT_EQ(toHost(partial[2]), (HostPoint{0, 0})) << "the failed read stores nothing";
  EXPECT_EQ(toHost(partial[3]), (HostPoint{0, 0})) << "nothing is read after it";

  Quad refused;
  // A count above the four a Quad holds is refused before anything is read.
  EXPECT_EQ(readPathPoints(path, refused, 5), HOST_ERR_BAD_PARAMETER) << "more than a quad";
  EXPECT_EQ(toHost(refused[0]), (HostPoint{0, 0}));
}

// Anchors equal to kRect's corners on a closed path need no write even though the handles sit 5
// off; with every write failing, success proves none was tried.
TEST_F(GeometryTest, ARectanglePathIsNotWrittenToEvenWithHandlesOffItsAnchors) {
  const ArtHandle path = addPolygon(kCorners, true, 5);
  const std::vector<uint8_t> before = segmentBytes(path);
  failEveryWrite();

  EXPECT_EQ(setPathToRect(path, kRect), HOST_NO_ERR) << "a write would have failed";
  EXPECT_EQ(segmentBytes(path), before) << "handles and corner flags stay as they were";
  EXPECT_TRUE(model(path).closed);
}

// Any difference in start corner, direction, closed flag or segment count (3, 6 or 0) gives
// exactly the four kCorners, closed as asked.
TEST_F(GeometryTest, AnyOtherPathBecomesTheClosedFourCornerPolygon) {
  const struct {
    const char* name;
    Points start;
    bool startClosed;
    bool askClosed;
  } cases[] = {
      {"corners starting elsewhere",
       {kCorners[1], kCorners[2], kCorners[3], kCorners[0]},
       true,
       true},
      {"corners clockwise", {kCorners[0], kCorners[3], kCorners[2], kCorners[1]}, true, true},
      {"the same corners, open", kCorners, false, true},
      {"the same corners, asked open", kCorners, true, false},
      {"three segments", {kCorners[0], kCorners[1], kCorners[2]}, true, true},
      {"six segments",
       {kCorners[0], kCorners[1], kCorners[2], kCorners[3], {0, 0}, {5, 5}},
       true,
       true},
      {"no segments", {}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ArtHandle path = addPolygon(c.start, c.startClosed, 5);
    const std::vector<RealPoint> corners = realPoints(kCorners);
    ASSERT_EQ(setPathPoints(corners.data(), 4, path, c.askClosed), HOST_NO_ERR);
    expectPolygon(path, kCorners, c.askClosed);
  }
}

// A flat rectangle still gets four segments; with left = right = 10 they pair up as (10, 20) twice
// and (10, 40) twice.
TEST_F(GeometryTest, DegenerateRectanglesKeepFourCornersThatCoincideInPairs) {
  const struct {
    const char* name;
    RealRect rect;
    Points corners;
  } cases[] = {
      {"zero width", {10, 40, 10, 20}, {{10, 20}, {10, 20}, {10, 40}, {10, 40}}},
      {"zero height", {10, 20, 30, 20}, {{10, 20}, {30, 20}, {30, 20}, {10, 20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh path with no segments, so the rectangle is always written.
    const ArtHandle path = addPath(layerGroup(), c.name);
    ASSERT_EQ(setPathToRect(path, c.rect), HOST_NO_ERR);
    expectPolygon(path, c.corners, true);
  }
}

// If the closed flag or count cannot be read, the path is taken to differ and rewritten with no
// error; a failed corner read returns kFault with the path unchanged.
TEST_F(GeometryTest, FailingQueriesOfAnEqualRectangleDecideWhetherItIsRewritten) {
  const struct {
    const char* function;
    HostErr result;
    bool rewritten;
  } cases[] = {
      // Not being able to tell the shape only means the path is taken to differ.
      {"getPathClosed", HOST_NO_ERR, true},
      {"getPathSegmentCount", HOST_NO_ERR, true},
      // A failing read of the corners is an error of its own and ends it before any write.
      {"getPathSegments", kFault, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    const ArtHandle path = addPolygon(kCorners, true, 5);
    const std::vector<uint8_t> before = segmentBytes(path);
    // Only the first call fails, so the rewrite's later calls succeed.
    host().faults().failCall(kPathSuite, c.function, 1, kFault);
    EXPECT_EQ(setPathToRect(path, kRect), c.result);
    if (c.rewritten) {
      expectPolygon(path, kCorners, true);
    } else {
      EXPECT_EQ(segmentBytes(path), before);
    }
    host().faults().clear();
  }
}

// Writes stop at the first failure and keep earlier ones: a failed count leaves the triangle;
// failing the second setPathSegments leaves the count at 4, corner 0 written, the old triangle
// points after it and a zeroed fourth segment; a failed close leaves all four corners open.
TEST_F(GeometryTest, TheFirstFailingWriteEndsTheRewriteAndKeepsWhatWasWritten) {
  const Points triangle{{0, 0}, {5, 0}, {5, 5}};
  const struct {
    const char* function;
    int64_t n;
    Points anchors;
    size_t rewritten;  // leading segments already made corners
    bool closed;
  } cases[] = {
      {"setPathSegmentCount", 1, triangle, 0, false},
      {"setPathSegments", 2, {kCorners[0], triangle[1], triangle[2], {0, 0}}, 1, false},
      {"setPathClosed", 1, kCorners, 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    // An open triangle with handles 1 off, so written segments and untouched ones differ.
    const ArtHandle path = addPolygon(triangle, false, 1);
    host().faults().failCall(kPathSuite, c.function, c.n, kFault);
    EXPECT_EQ(setPathToRect(path, kRect), kFault);
    EXPECT_EQ(anchorsOf(path), c.anchors);
    const auto& segments = model(path).segments;
    for (size_t i = 0; i < c.rewritten; ++i) EXPECT_EQ(segments[i].in, segments[i].p);
    // The first segment not yet rewritten keeps its pulled handle.
    if (c.rewritten < triangle.size()) {
      EXPECT_NE(segments[c.rewritten].in, segments[c.rewritten].p) << "left as it was";
    }
    EXPECT_EQ(model(path).closed, c.closed);
    host().faults().clear();
  }
}

// Bounds of the turned rectangle span h 1 to 10 and v 0 to 9, giving corners (1, 0), (10, 0), (10,
// 9), (1, 9). A failing bounds query returns its code and writes nothing.
TEST_F(GeometryTest, FitPathToBoundsTurnsARotatedRectangleIntoItsEnclosingRectangle) {
  // A 6 by 3 rectangle turned by 45 degrees.
  const ArtHandle path = addPolygon({{4, 0}, {10, 6}, {7, 9}, {1, 3}}, true);
  ASSERT_EQ(fitPathToBounds(path), HOST_NO_ERR);
  expectPolygon(path, {{1, 0}, {10, 0}, {10, 9}, {1, 9}}, true);

  const ArtHandle turned = addPolygon({{4, 0}, {10, 6}, {7, 9}, {1, 3}}, true);
  host().faults().failCall("AI Art Suite", "getArtBounds", 1, kFault);
  EXPECT_EQ(fitPathToBounds(turned), kFault);
  EXPECT_EQ(anchorsOf(turned), (Points{{4, 0}, {10, 6}, {7, 9}, {1, 3}})) << "left as it was";
}

// Adds paths with a known paint to check that only the paint flags are touched.
class PathPaintTest : public GeometryTest {
 protected:
  // A path painted with a fill and a stroke that differ from a new path's in every value.
  ArtHandle addPaintedPath() {
    const ArtHandle path = addPolygon(kCorners, true);
    // Zeroed first, so every byte the comparisons read is set.
    HostPathStyle style{};
    style.fillPaint = 1;
    style.fill.color.kind = HOST_COLOR_RGB;
    style.fill.color.red = 0.25f;
    style.fill.color.green = 0.5f;
    style.fill.color.blue = 0.75f;
    style.fill.overprint = 1;
    style.strokePaint = 1;
    style.stroke.color.kind = HOST_COLOR_RGB;
    style.stroke.color.red = 1;
    style.stroke.overprint = 1;
    style.stroke.width = 3.5f;
    EXPECT_EQ(suite::pathStyle->setPathStyle(path, &style), HOST_NO_ERR);
    return path;
  }
  // Read from the model, not through the style suite, so injected style faults cannot affect the
  // check.
  HostPathStyle styleOf(ArtHandle path) { return documents().styleOf(model(path)); }
};

TEST_F(PathPaintTest, ClearPathPaintTurnsOffFillAndStrokeAndKeepsEverythingElse) {
  const ArtHandle path = addPaintedPath();
  const HostPathStyle before = styleOf(path);
  ASSERT_EQ(clearPathPaint(path), HOST_NO_ERR);

  HostPathStyle after = styleOf(path);
  EXPECT_EQ(after.fillPaint, 0);
  EXPECT_EQ(after.strokePaint, 0);
  // The two paint flags are copied back so memcmp compares every other byte of the style.
  after.fillPaint = before.fillPaint;
  after.strokePaint = before.strokePaint;
  EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0) << "colours, widths, overprint kept";
}

// Either failure leaves the style byte for byte as it was: a failed read means no write is tried.
TEST_F(PathPaintTest, AFailedReadOrWriteOfTheStyleLeavesThePaint) {
  for (const char* function : {"getPathStyle", "setPathStyle"}) {
    SCOPED_TRACE(function);
    const ArtHandle path = addPaintedPath();
    const HostPathStyle before = styleOf(path);
    host().faults().failCall(kStyleSuite, function, 1, kFault);
    EXPECT_EQ(clearPathPaint(path), kFault);
    const HostPathStyle after = styleOf(path);
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0);
    host().faults().clear();
  }
}

// The group already holds a path "front", so the placement of the new path can be seen.
class NewBoundsPathTest : public GeometryTest {
 protected:
  void SetUp() override {
    GeometryTest::SetUp();
    group_ = addGroup(layerGroup(), "edit art");
    front_ = addPath(group_, "front");
  }
  ArtHandle group_ = 0;
  ArtHandle front_ = 0;
};

TEST_F(NewBoundsPathTest, CreatesAnUnpaintedClosedRectangleWherePlaced) {
  ArtHandle path = 0;
  ASSERT_EQ(newBoundsPath(kRect, PLACE_INSIDE_ON_BOTTOM, group_, &path), HOST_NO_ERR);
  // Inside on bottom puts the new path after front in the child list.
  EXPECT_EQ(childrenOf(group_), (std::vector<ArtHandle>{front_, path}));
  EXPECT_EQ(typeOf(path), ART_TYPE_PATH);
  EXPECT_FALSE(suite::art->artHasFill(path));
  EXPECT_FALSE(suite::art->artHasStroke(path));
  expectPolygon(path, kCorners, true);
}

// A failure after creation keeps the path in the group and still hands out its handle with the
// error; style failures leave it painted, while shape failures come after the paint is cleared and
// leave it unpainted.
TEST_F(NewBoundsPathTest, APathThatFailsToBePaintedOrShapedStaysAndTheErrorIsReturned) {
  const struct {
    const char* suiteName;
    const char* function;
    bool unpainted;
  } cases[] = {
      {kStyleSuite, "getPathStyle", false},
      {kStyleSuite, "setPathStyle", false},
      {kPathSuite, "setPathSegments", true},
      {kPathSuite, "setPathClosed", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    host().faults().failCall(c.suiteName, c.function, 1, kFault);
    ArtHandle path = 0;
    EXPECT_EQ(newBoundsPath(kRect, PLACE_INSIDE_ON_BOTTOM, group_, &path), kFault);
    ASSERT_NE(path, 0u) << "handed out all the same";
    EXPECT_EQ(childrenOf(group_).back(), path);
    EXPECT_EQ(!suite::art->artHasFill(path) && !suite::art->artHasStroke(path), c.unpainted);
    host().faults().clear();
  }
}

// When newArt fails, path is overwritten with 0 (it started at 12345) and the group keeps only
// front.
TEST_F(NewBoundsPathTest, NoPathIsHandedOutWhenItCannotBeCreated) {
  host().faults().failCall("AI Art Suite", "newArt", 1, HOST_ERR_LAYER_LOCKED);
  ArtHandle path = 12345;
  EXPECT_EQ(newBoundsPath(kRect, PLACE_INSIDE_ON_BOTTOM, group_, &path), HOST_ERR_LAYER_LOCKED);
  EXPECT_EQ(path, 0u);
  EXPECT_EQ(childrenOf(group_), (std::vector<ArtHandle>{front_}));
}

}  // namespace
}  // namespace refhost::testing
