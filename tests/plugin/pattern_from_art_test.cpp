// Redefining a pattern from art: what the trim to the tile keeps, the flip into tile space about
// the tile's bottom edge, nested symbols and plug-in art made plain, the round trip with the
// host's placement of pattern art, the alerts for art the host refuses, and that the working
// copy never stays.
#include "swatches/pattern_from_art.h"

#include <functional>

#include "pattern_fixture.h"
#include "plugin/host_codes.h"

namespace refhost::testing {
namespace {

using namespace morvellan;

using Names = std::vector<std::string>;
// This is the error injected in the fault cases, which setPatternArtFromArt must hand back
// unchanged.
constexpr HostErr kFault = HOST_ERR_INTERNAL;

// The tile of the tests: its bottom edge lies at v = 20, so the flip maps v to 40 - v.
constexpr HostRect kTile{10, 120, 110, 20};
// For example, (100, 110) becomes (100, -70), and the tile's top at 120 becomes -80.
HostPoint flipped(const HostPoint& p) {
  return {p.h, 40 - p.v};
}
std::vector<HostPoint> flipped(const std::vector<HostPoint>& points) {
  std::vector<HostPoint> result;
  for (const HostPoint& p : points) result.push_back(flipped(p));
  return result;
}

// Each test starts with "Stripes" holding "old shape" and with an empty group "art" on the layer.
// The source group is disposed so that art_ is alone on the layer, which expectNoWorkingCopy
// relies on.
class PatternFromArtTest : public PatternFixture {
 protected:
  void SetUp() override {
    PatternFixture::SetUp();
    const ArtHandle old = addGroup(layerGroup(), "old");
    addShape(old, "old shape", {{0, 0}, {5, 0}, {5, 5}});
    pattern_ = namedPattern("Stripes", old);
    ASSERT_EQ(suite::art->disposeArt(old), HOST_NO_ERR);
    art_ = addNamedGroup(layerGroup(), "art");
  }

  // The pattern still has the art it had before.
  void expectPatternUnchanged() { EXPECT_EQ(childNames(patternArt(pattern_)), Names{"old shape"}); }
  // Nothing but the art on the layer: the working copy is gone.
  void expectNoWorkingCopy() { EXPECT_EQ(childrenOf(layerGroup()), std::vector<ArtHandle>{art_}); }

  // This is the pattern each test redefines; art_ is the group it is redefined from.
  PatternHandle pattern_ = 0;
  ArtHandle art_ = 0;
};

// The clipped pattern art must keep art that overlaps the tile, even past its edge, and unpainted
// art with effects. It keeps groups with only their children that show, a clip group and a group
// with effects whole, and the tile. Art wholly outside, unpainted paths and the unpainted compound
// path are dropped.
TEST_F(PatternFromArtTest, ClippedArtKeepsWhatCanShowInTheTile) {
  addShape(art_, "outside", {{200, 200}, {210, 200}, {210, 210}});
  addShape(art_, "straddling", {{100, 110}, {150, 110}, {150, 160}});
  unpaint(addShape(art_, "unpainted", {{30, 30}, {40, 30}, {40, 40}}));
  const ArtHandle styled = addShape(art_, "unpainted with effects", {{30, 30}, {40, 30}, {40, 40}});
  unpaint(styled);
  giveEffects(styled);
  const ArtHandle compound = add(ART_TYPE_COMPOUND_PATH, art_, "unpainted compound path");
  ASSERT_EQ(suite::art->setArtName(compound, "unpainted compound path"), HOST_NO_ERR);
  addShape(compound, "compound member", {{30, 30}, {40, 30}, {40, 40}});
  unpaint(compound);

  const ArtHandle group = addNamedGroup(art_, "group");
  addShape(group, "group outside", {{200, 200}, {210, 200}, {210, 210}});
  addShape(group, "group inside", {{30, 30}, {40, 30}, {40, 40}});
  unpaint(addShape(group, "group unpainted", {{30, 30}, {40, 30}, {40, 40}}));

  const ArtHandle clipGroup = addNamedGroup(art_, "clip group");
  const ArtHandle clipPath = addShape(clipGroup, "clip path", {{30, 30}, {40, 30}, {40, 40}});
  // With setGroupClipped, this path becomes the group's mask. The test expects the clip group kept
  // with both members, even the one far outside the tile.
  ASSERT_EQ(suite::art->setArtUserAttr(clipPath, ART_CLIP_MASK, ART_CLIP_MASK), HOST_NO_ERR);
  addShape(clipGroup, "clipped outside", {{200, 200}, {210, 200}, {210, 210}});
  ASSERT_EQ(suite::group->setGroupClipped(clipGroup, 1), HOST_NO_ERR);

  const ArtHandle styledGroup = addNamedGroup(art_, "group with effects");
  addShape(styledGroup, "effects outside", {{200, 200}, {210, 200}, {210, 210}});
  addShape(styledGroup, "effects inside", {{30, 30}, {40, 30}, {40, 40}});
  giveEffects(styledGroup);

  // Placed at the bottom of art_, this rectangle gives the tile that the art is clipped to.
  addRectangle(art_, "tile", kTile);
  const Names before = childNames(art_);

  ASSERT_EQ(setPatternArtFromArt(pattern_, art_, true), HOST_NO_ERR);
  const ArtHandle tileArt = patternArt(pattern_);
  EXPECT_EQ(childNames(tileArt), (Names{"straddling", "unpainted with effects", "group",
                                        "clip group", "group with effects", "tile"}));
  const std::vector<ArtHandle> kept = childrenOf(tileArt);
  // Index 2 is "group", 3 is "clip group", 4 is "group with effects" and 5 is the tile.
  ASSERT_EQ(kept.size(), 6u);
  EXPECT_EQ(childNames(kept[2]), Names{"group inside"});
  EXPECT_EQ(childNames(kept[3]), (Names{"clip path", "clipped outside"}));
  EXPECT_EQ(childNames(kept[4]), (Names{"effects outside", "effects inside"}));

  // Flipped about the tile's bottom edge: the tile keeps its bottom and hangs below it.
  EXPECT_TRUE(sameAnchors(anchorsIn(kept[0]), flipped({{100, 110}, {150, 110}, {150, 160}})));
  // The tile's top at 120 maps to -80 while its bottom at 20 stays, so its bounds read top 20,
  // bottom -80.
  EXPECT_TRUE(sameRect(boundsOf(kept[5]), HostRect{10, 20, 110, -80}));

  EXPECT_EQ(childNames(art_), before) << "the art itself is left as it was";
  expectNoWorkingCopy();
  EXPECT_TRUE(shown().empty());
}

// The result must hold no symbol or plug-in art, only paths placed where the instances and the
// plug-in result showed on the page.
TEST_F(PatternFromArtTest, NestedSymbolsAndPluginArtBecomePlainArtWhereTheyShowed) {
  const ArtHandle source = addGroup(layerGroup(), "source");
  addShape(source, "triangle", {{0, 0}, {10, 0}, {10, 10}});
  const PatternHandle symbol = newSymbol(source);
  ASSERT_EQ(suite::art->disposeArt(source), HOST_NO_ERR);
  ArtHandle untransformed = 0;
  ArtHandle scaled = 0;
  ASSERT_EQ(suite::symbol->newInstance(symbol, HostPoint{50, 60}, PLACE_INSIDE_ON_BOTTOM, art_,
                                       &untransformed),
            HOST_NO_ERR);
  ASSERT_EQ(
      suite::symbol->newInstance(symbol, HostPoint{0, 0}, PLACE_INSIDE_ON_BOTTOM, art_, &scaled),
      HOST_NO_ERR);
  // This scales by 2, then offsets by (60, 30): the triangle's (10, 10) lands on (80, 50).
  const HostMatrix twice{2, 0, 0, 2, 60, 30};
  ASSERT_EQ(suite::symbol->setInstanceMatrix(scaled, &twice), HOST_NO_ERR);
  const ArtHandle object = addSiblingObject(art_, "object");
  ASSERT_EQ(suite::art->setArtName(object, "object"), HOST_NO_ERR);
  addShape(resultArt(object), "shown", {{70, 70}, {80, 70}, {80, 80}});
  addRectangle(art_, "tile", kTile);

  ASSERT_EQ(setPatternArtFromArt(pattern_, art_, true), HOST_NO_ERR);
  const ArtHandle tileArt = patternArt(pattern_);
  EXPECT_FALSE(holdsType(tileArt, ART_TYPE_SYMBOL));
  EXPECT_FALSE(holdsType(tileArt, ART_TYPE_PLUGIN));
  // The third child is what became of the plug-in art: its result, the one path "shown".
  EXPECT_EQ(childNames(childrenOf(tileArt).at(2)), Names{"shown"});
  const std::vector<HostPoint> shownOnThePage = {
      {45, 55}, {55, 55},  {55, 65},  // the untransformed instance, its centre on (50, 60)
      {60, 30}, {80, 30},  {80, 50},  // the scaled instance
      {70, 70}, {80, 70},  {80, 80},  // the plug-in art's result
      {10, 20}, {110, 20}, {110, 120}, {10, 120},  // the tile
  };
  // Every anchor passes through the same flip, whether it comes from the expanded instances, the
  // plug-in result or the tile.
  EXPECT_TRUE(sameAnchors(anchorsIn(tileArt), flipped(shownOnThePage)));
  EXPECT_EQ(typeOf(object), ART_TYPE_PLUGIN) << "the art itself is left as it was";
  expectNoWorkingCopy();
}

// Make places a pattern's art with the host's flip back to the page; an update redefines the
// pattern from it with the plug-in's flip. Unchanged art must give the same pattern art back,
// whether or not the redefinition clips to the tile.
TEST_F(PatternFromArtTest, ArtPlacedFromAPatternGivesThatPatternBack) {
  // insertPatternArt places the pattern's art, and a new empty pattern is redefined from it. With
  // or without a tile rectangle, and with clipping on or off, the anchors must match the source's.
  const struct {
    const char* what;
    bool tileRectangle;
    bool clip;
  } cases[] = {
      {"a tile rectangle, clipped", true, true},
      {"a tile rectangle, not clipped", true, false},
      {"the art's bounds as tile, not clipped", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ArtHandle tile = addGroup(layerGroup(), "tile art");
    addShape(tile, "inside", {{20, 30}, {60, 30}, {60, 90}});
    // This shape runs past the tile's top and right edges, so cutting or dropping straddling art
    // would change the anchors.
    addShape(tile, "across the top", {{80, 90}, {130, 90}, {130, 140}});
    if (c.tileRectangle) addRectangle(tile, "tile", HostRect{0, 100, 100, 0});
    const PatternHandle source = newPattern(tile);
    ASSERT_EQ(suite::art->disposeArt(tile), HOST_NO_ERR);

    ArtHandle placed = 0;
    ASSERT_EQ(suite::pattern->insertPatternArt(source, &placed), HOST_NO_ERR);
    const PatternHandle redefined = emptyPattern();
    ASSERT_EQ(setPatternArtFromArt(redefined, placed, c.clip), HOST_NO_ERR);
    EXPECT_TRUE(sameAnchors(anchorsIn(patternArt(redefined)), anchorsIn(patternArt(source))));
    // Disposing the placed art keeps the layer to art_ for the next case.
    ASSERT_EQ(suite::art->disposeArt(placed), HOST_NO_ERR);
  }
}

// Refused art ends in one alert and kAlertShown, while a fault in setPatternArt comes back as is,
// with no alert. In every case the pattern keeps "old shape".
TEST_F(PatternFromArtTest, RefusedArtIsExplainedAndThePatternKeepsItsArt) {
  const std::string kPainted = "Patterns cannot contain anything painted with a pattern.";
  const std::string kUnusable = "The art contains elements that cannot be used in patterns.";
  const struct {
    const char* what;
    std::function<void(ArtHandle)> build;
    HostErr fault;  // of setPatternArt; 0: the host's own answer
    HostErr result;
    std::string alert;  // empty: none
  } cases[] = {
      {"art painted with a pattern",
       [this](ArtHandle art) {
         fillWithPattern(addShape(art, "painted", {{30, 30}, {40, 30}, {40, 40}}),
                         namedPattern("Dots"));
       },
       0, kAlertShown, kPainted},
      {"nothing to tile", [this](ArtHandle art) { addGroup(art, "empty"); }, 0, kAlertShown,
       kUnusable},
      {"a bad parameter", [](ArtHandle) {}, HOST_ERR_BAD_PARAMETER, HOST_ERR_BAD_PARAMETER, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host().dialogs().clearShown();
    // Emptying art_ means each case works only on its own art.
    for (ArtHandle child : childrenOf(art_)) ASSERT_EQ(suite::art->disposeArt(child), HOST_NO_ERR);
    c.build(art_);
    if (c.fault != 0) {
      // A usable shape lets the call reach setPatternArt, so the failure comes from the injected
      // fault rather than from empty art.
      addShape(art_, "shape", {{30, 30}, {40, 30}, {40, 40}});
      host().faults().failCall("AI Pattern Suite", "setPatternArt", 1, c.fault);
    }
    EXPECT_EQ(setPatternArtFromArt(pattern_, art_, false), c.result);
    host().faults().clear();
    if (c.alert.empty()) {
      EXPECT_TRUE(shown().empty());
    } else {
      ASSERT_EQ(shown().size(), 1u);
      EXPECT_EQ(shown()[0].kind, ShownDialog::Kind::Alert);
      EXPECT_EQ(shown()[0].textOf(2), c.alert);
    }
    expectPatternUnchanged();
    expectNoWorkingCopy();
  }
}

// The art holds a symbol instance, plug-in art with a result and a tile, so that each listed call
// has art to act on. Each single injected fault must come back as the result.
TEST_F(PatternFromArtTest, AFailureOnTheWayLeavesThePatternAndTheDocumentAsTheyWere) {
  const struct {
    const char* suite;
    const char* function;
  } cases[] = {
      {"AI Art Suite", "duplicateArt"},           {"AI Art Suite", "getArtBounds"},
      {"AI Transform Art Suite", "transformArt"}, {"AI Symbol Suite", "expandInstance"},
      {"AI Expand Suite", "expandArt"},
  };
  const ArtHandle source = addGroup(layerGroup(), "source");
  addShape(source, "triangle", {{0, 0}, {10, 0}, {10, 10}});
  const PatternHandle symbol = newSymbol(source);
  ASSERT_EQ(suite::art->disposeArt(source), HOST_NO_ERR);
  ArtHandle instance = 0;
  ASSERT_EQ(suite::symbol->newInstance(symbol, HostPoint{50, 60}, PLACE_INSIDE_ON_BOTTOM, art_,
                                       &instance),
            HOST_NO_ERR);
  addShape(resultArt(addSiblingObject(art_, "object")), "shown", {{70, 70}, {80, 70}, {80, 80}});
  addRectangle(art_, "tile", kTile);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    // Only the first call of that function fails. Clearing after each case lets the next case run
    // through to its own fault.
    host().faults().failCall(c.suite, c.function, 1, kFault);
    EXPECT_EQ(setPatternArtFromArt(pattern_, art_, true), kFault);
    host().faults().clear();
    expectPatternUnchanged();
    expectNoWorkingCopy();
  }
  EXPECT_TRUE(shown().empty());
}

// An empty art_ has no tile, so the call is refused before anything changes and without an alert.
TEST_F(PatternFromArtTest, ArtWithoutChildrenHasNoTileToClipTo) {
  EXPECT_EQ(setPatternArtFromArt(pattern_, art_, true), HOST_ERR_BAD_PARAMETER);
  expectPatternUnchanged();
  expectNoWorkingCopy();
  EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace refhost::testing
