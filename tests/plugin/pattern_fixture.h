// Patterns, swatches and the art that becomes pattern art, built through the host's real suites:
// named patterns, rectangles, paint, styles, and the geometry of a tree to compare before and
// after. Every test ends holding no dictionary reference, entry reference or host memory block.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "geometry/bounds_path.h"
#include "geometry/real_types.h"
#include "host/document/document.h"
#include "live_copy_fixture.h"

namespace refhost::testing {

class PatternFixture : public LiveCopyFixture {
 protected:
  void TearDown() override {
    for (const auto& block : host().blocks().live()) {
      EXPECT_NE(block.owner, PluginRef{0}) << "host memory block held: " << block.name;
    }
    LiveCopyFixture::TearDown();
  }

  Document& document() { return host().documents().requireCurrent(); }

  // A new pattern named exactly name, whose tile art is a copy of art (none: empty art).
  PatternHandle namedPattern(const std::string& name, ArtHandle art = 0) {
    const PatternHandle pattern = art != 0 ? newPattern(art) : emptyPattern();
    std::string counted(1, static_cast<char>(name.size()));
    counted += name;
    EXPECT_EQ(morvellan::suite::pattern->setPatternName(
                  pattern, reinterpret_cast<const unsigned char*>(counted.data())),
              HOST_NO_ERR)
        << name;
    return pattern;
  }
  PatternHandle emptyPattern() {
    PatternHandle pattern = 0;
    EXPECT_EQ(morvellan::suite::pattern->newPattern(&pattern), HOST_NO_ERR);
    return pattern;
  }
  std::string nameOf(PatternHandle pattern) { return host().documents().pattern(pattern).name; }
  // The patterns of the document, symbols left out, oldest first.
  std::vector<PatternHandle> patterns() {
    std::vector<PatternHandle> found;
    for (const auto& pattern : document().patterns) {
      if (!pattern->symbol) found.push_back(pattern->handle);
    }
    return found;
  }
  size_t swatchCount() { return document().swatches.size(); }

  // An unpainted closed rectangle path, placed at the bottom of parent: a tile's boundary.
  ArtHandle addRectangle(ArtHandle parent, const std::string& name, const HostRect& rect) {
    ArtHandle path = 0;
    EXPECT_EQ(
        morvellan::newBoundsPath(morvellan::fromHost(rect), PLACE_INSIDE_ON_BOTTOM, parent, &path),
        HOST_NO_ERR);
    EXPECT_EQ(morvellan::suite::art->setArtName(path, name.c_str()), HOST_NO_ERR);
    return named(path, name);
  }
  // A filled and stroked path through the points, named so that copies can be told apart.
  ArtHandle addShape(ArtHandle parent, const std::string& name,
                     std::initializer_list<HostPoint> points) {
    const ArtHandle path = addPathThrough(parent, name, points);
    EXPECT_EQ(morvellan::suite::art->setArtName(path, name.c_str()), HOST_NO_ERR);
    return path;
  }
  ArtHandle addNamedGroup(ArtHandle parent, const std::string& name) {
    const ArtHandle group = addGroup(parent, name);
    EXPECT_EQ(morvellan::suite::art->setArtName(group, name.c_str()), HOST_NO_ERR);
    return group;
  }
  void unpaint(ArtHandle path) {
    HostPathStyle style{};
    ASSERT_EQ(morvellan::suite::pathStyle->getPathStyle(path, &style), HOST_NO_ERR);
    style.fillPaint = 0;
    style.strokePaint = 0;
    EXPECT_EQ(morvellan::suite::pathStyle->setPathStyle(path, &style), HOST_NO_ERR);
  }
  void fillWithPattern(ArtHandle path, PatternHandle pattern) {
    HostPathStyle style{};
    ASSERT_EQ(morvellan::suite::pathStyle->getPathStyle(path, &style), HOST_NO_ERR);
    style.fillPaint = 1;
    style.fill.color = HostColor{};
    style.fill.color.kind = HOST_COLOR_PATTERN;
    style.fill.color.pattern = pattern;
    style.fill.color.scale = HostPoint{100, 100};
    style.fill.color.transform = HostMatrix{1, 0, 0, 1, 0, 0};
    EXPECT_EQ(morvellan::suite::pathStyle->setPathStyle(path, &style), HOST_NO_ERR);
  }
  // Gives the art an appearance of its own (a live effect); the host has no suite call for it.
  void giveEffects(ArtHandle art) {
    host().documents().art(art).styleAttributes = ART_STYLE_EFFECTS;
  }

  std::string artName(ArtHandle art) {
    char buffer[256] = {};
    EXPECT_EQ(morvellan::suite::art->getArtName(art, buffer, sizeof buffer), HOST_NO_ERR);
    return buffer;
  }
  std::vector<std::string> childNames(ArtHandle art) {
    std::vector<std::string> result;
    for (ArtHandle child : childrenOf(art)) result.push_back(artName(child));
    return result;
  }

  // The anchors of every path in the tree, front to back, depth first.
  std::vector<HostPoint> anchorsIn(ArtHandle art) {
    std::vector<HostPoint> anchors;
    if (typeOf(art) == ART_TYPE_PATH) {
      int16_t count = 0;
      EXPECT_EQ(morvellan::suite::path->getPathSegmentCount(art, &count), HOST_NO_ERR);
      std::vector<HostPathSegment> segments(static_cast<size_t>(count));
      if (count > 0) {
        EXPECT_EQ(morvellan::suite::path->getPathSegments(art, 0, count, segments.data()),
                  HOST_NO_ERR);
      }
      for (const auto& segment : segments) anchors.push_back(segment.p);
    }
    for (ArtHandle child : childrenOf(art)) {
      const std::vector<HostPoint> below = anchorsIn(child);
      anchors.insert(anchors.end(), below.begin(), below.end());
    }
    return anchors;
  }
  // Whether any art of the type lies in the tree, edit and result art of plug-in art included.
  bool holdsType(ArtHandle art, int16_t type) {
    if (typeOf(art) == type) return true;
    for (ArtHandle child : childrenOf(art)) {
      if (holdsType(child, type)) return true;
    }
    return false;
  }
};

// Up to the rounding of the host's sine of pi, which a flip goes through.
inline constexpr HostReal kFlipTolerance = 1e-3f;

inline ::testing::AssertionResult sameAnchors(const std::vector<HostPoint>& actual,
                                              const std::vector<HostPoint>& expected) {
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure()
           << actual.size() << " anchors where " << expected.size() << " were expected";
  }
  for (size_t i = 0; i < actual.size(); ++i) {
    if (std::fabs(actual[i].h - expected[i].h) > kFlipTolerance ||
        std::fabs(actual[i].v - expected[i].v) > kFlipTolerance) {
      return ::testing::AssertionFailure()
             << "anchor " << i << " is " << actual[i] << ", expected " << expected[i];
    }
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult sameRect(const HostRect& actual, const HostRect& expected) {
  const bool close = std::fabs(actual.left - expected.left) <= kFlipTolerance &&
                     std::fabs(actual.top - expected.top) <= kFlipTolerance &&
                     std::fabs(actual.right - expected.right) <= kFlipTolerance &&
                     std::fabs(actual.bottom - expected.bottom) <= kFlipTolerance;
  if (close) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " where " << expected << " was expected";
}

}  // namespace refhost::testing
