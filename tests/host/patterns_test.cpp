// Patterns and symbols as plug-ins reach them: art kept as a copy in tile space, refusals that
// keep the old art, copies placed back on the page, deletion while art still refers to them,
// and which symbols a tree of art uses.
#include "ai_art.h"
#include "ai_md_memory.h"
#include "ai_paint_style.h"
#include "ai_path.h"
#include "ai_pattern.h"
#include "ai_plugin_group.h"
#include "host/document/paint.h"
#include "suite_fixture.h"
#include "tests/common/host_values.h"

namespace refhost::testing {
namespace {

// New art goes to the bottom of its parent here, so each child made later sits behind those made
// before it.
class PatternsTest : public SuiteFixture {
 protected:
  void SetUp() override {
    SuiteFixture::SetUp();
    art_ = acquire<ArtSuite>(ART_SUITE_NAME, ART_SUITE_VERSION);
    paths_ = acquire<PathSuite>(PATH_SUITE_NAME, PATH_SUITE_VERSION);
    styles_ = acquire<PathStyleSuite>(PATH_STYLE_SUITE_NAME, PATH_STYLE_SUITE_VERSION);
    patterns_ = acquire<PatternSuite>(PATTERN_SUITE_NAME, PATTERN_SUITE_VERSION);
    symbols_ = acquire<SymbolSuite>(SYMBOL_SUITE_NAME, SYMBOL_SUITE_VERSION);
    memory_ = acquire<MdMemorySuite>(MD_MEMORY_SUITE_NAME, MD_MEMORY_SUITE_VERSION);
    groups_ = acquire<PluginGroupSuite>(PLUGIN_GROUP_SUITE_NAME, PLUGIN_GROUP_SUITE_VERSION);
  }

  ArtHandle make(int16_t type, ArtHandle parent) {
    ArtHandle art = 0;
    EXPECT_EQ(art_->newArt(type, PLACE_INSIDE_ON_BOTTOM, parent, &art), HOST_NO_ERR);
    return art;
  }
  // An unpainted rectangle has fill and stroke switched off by reading its style back and writing
  // it with both flags cleared.
  ArtHandle rectangle(ArtHandle parent, HostRect r, bool painted) {
    const ArtHandle path = make(ART_TYPE_PATH, parent);
    const HostPathSegment corners[] = {cornerSegment(r.left, r.bottom),
                                       cornerSegment(r.right, r.bottom),
                                       cornerSegment(r.right, r.top), cornerSegment(r.left, r.top)};
    EXPECT_EQ(paths_->setPathSegmentCount(path, 4), HOST_NO_ERR);
    EXPECT_EQ(paths_->setPathSegments(path, 0, 4, corners), HOST_NO_ERR);
    EXPECT_EQ(paths_->setPathClosed(path, 1), HOST_NO_ERR);
    if (!painted) {
      HostPathStyle style{};
      EXPECT_EQ(styles_->getPathStyle(path, &style), HOST_NO_ERR);
      style.fillPaint = style.strokePaint = 0;
      EXPECT_EQ(styles_->setPathStyle(path, &style), HOST_NO_ERR);
    }
    return path;
  }
  // A group on the layer holding a rectangle filled with the pattern.
  ArtHandle paintedGroup(HostRect r, PatternHandle pattern) {
    const ArtHandle group = make(ART_TYPE_GROUP, layerGroup().handle);
    const ArtHandle path = rectangle(group, r, true);
    HostPathStyle style{};
    EXPECT_EQ(styles_->getPathStyle(path, &style), HOST_NO_ERR);
    style.fill.color = patternColor(pattern);
    EXPECT_EQ(styles_->setPathStyle(path, &style), HOST_NO_ERR);
    return group;
  }
  HostRect bounds(ArtHandle art) {
    HostRect rect{};
    EXPECT_EQ(art_->getArtBounds(art, &rect), HOST_NO_ERR);
    return rect;
  }
  // A pattern whose tile is (0, 0)-(10, 10), marked by an unpainted rectangle at the back, with
  // a 2 by 2 square in its top left corner.
  PatternHandle tiledPattern() {
    // The square is made first and the 10 by 10 rectangle after it, so the rectangle lands at the
    // back, where it marks the tile.
    const ArtHandle group = make(ART_TYPE_GROUP, layerGroup().handle);
    rectangle(group, HostRect{0, 10, 2, 8}, true);
    rectangle(group, HostRect{0, 10, 10, 0}, false);
    PatternHandle pattern = 0;
    EXPECT_EQ(patterns_->newPattern(&pattern), HOST_NO_ERR);
    EXPECT_EQ(patterns_->setPatternArt(pattern, group), HOST_NO_ERR);
    // The group is disposed once stored, so everything the tests read back comes from the
    // pattern's own copy.
    EXPECT_EQ(art_->disposeArt(group), HOST_NO_ERR);
    return pattern;
  }

  const ArtSuite* art_ = nullptr;
  const PathSuite* paths_ = nullptr;
  const PathStyleSuite* styles_ = nullptr;
  const PatternSuite* patterns_ = nullptr;
  const SymbolSuite* symbols_ = nullptr;
  const MdMemorySuite* memory_ = nullptr;
  const PluginGroupSuite* groups_ = nullptr;
};

TEST_F(PatternsTest, PatternArtIsACopyAndRefusedArtKeepsTheOld) {
  const PatternHandle pattern = tiledPattern();
  ArtHandle art = 0;
  ASSERT_EQ(patterns_->getPatternArt(pattern, &art), HOST_NO_ERR);
  // The copy measures as the tile, 0 to 10 each way, since the square lies inside it.
  const HostRect kept = bounds(art);
  EXPECT_EQ(kept, (HostRect{0, 10, 10, 0}));
  EXPECT_EQ(documents().pattern(pattern).name, "New Pattern");

  PatternHandle other = 0;
  ASSERT_EQ(patterns_->newPattern(&other), HOST_NO_ERR);
  // painted shows the pattern other, and empty holds nothing but an empty group, so it has nothing
  // to tile.
  const ArtHandle painted = paintedGroup(HostRect{50, 60, 60, 50}, other);
  const ArtHandle empty = make(ART_TYPE_GROUP, layerGroup().handle);
  make(ART_TYPE_GROUP, empty);

  // Both calls fail, and the reads that follow check that the art and tile from before survive
  // unchanged.
  EXPECT_EQ(patterns_->setPatternArt(pattern, painted), HOST_ERR_PATTERN_IN_PATTERN);
  EXPECT_EQ(patterns_->setPatternArt(pattern, empty), HOST_ERR_CANNOT_TILE);
  ASSERT_EQ(patterns_->getPatternArt(pattern, &art), HOST_NO_ERR);
  EXPECT_EQ(bounds(art), kept);
  EXPECT_EQ(documents().tileOf(documents().pattern(pattern)), (HostRect{0, 10, 10, 0}));
}

// A pattern cannot repeat a pattern, but a symbol's definition may show one, whichever call
// redefines it.
TEST_F(PatternsTest, ASymbolMayShowAPatternThatAPatternMayNotRepeat) {
  const PatternHandle pattern = tiledPattern();
  const ArtHandle plain = make(ART_TYPE_GROUP, layerGroup().handle);
  rectangle(plain, HostRect{0, 2, 2, 0}, true);
  PatternHandle symbol = 0;
  ASSERT_EQ(symbols_->newSymbolPattern(plain, 1, &symbol), HOST_NO_ERR);

  // painted shows pattern, which an ordinary pattern may not repeat.
  const ArtHandle painted = paintedGroup(HostRect{0, 4, 4, 0}, pattern);

  // Through the pattern suite a symbol accepts art showing a pattern, and its definition takes the
  // 4 by 4 bounds.
  EXPECT_EQ(patterns_->setPatternArt(symbol, painted), HOST_NO_ERR);
  ArtHandle definition = 0;
  ASSERT_EQ(symbols_->getSymbolPatternArt(symbol, &definition), HOST_NO_ERR);
  EXPECT_EQ(bounds(definition), (HostRect{0, 4, 4, 0}));
  // Going back to plain first means the next call must itself bring the painted art back.
  ASSERT_EQ(symbols_->setSymbolPatternArt(symbol, plain), HOST_NO_ERR);
  EXPECT_EQ(symbols_->setSymbolPatternArt(symbol, painted), HOST_NO_ERR);
  ASSERT_EQ(symbols_->getSymbolPatternArt(symbol, &definition), HOST_NO_ERR);
  EXPECT_EQ(bounds(definition), (HostRect{0, 4, 4, 0}));

  PatternHandle other = 0;
  ASSERT_EQ(patterns_->newPattern(&other), HOST_NO_ERR);
  // The same art is refused as the art of an ordinary pattern.
  EXPECT_EQ(patterns_->setPatternArt(other, painted), HOST_ERR_PATTERN_IN_PATTERN);
}

TEST_F(PatternsTest, APlacedCopyIsFlippedBackAcrossTheTopOfTheTile) {
  const PatternHandle pattern = tiledPattern();
  ArtHandle placed = 0;
  // The copy goes to the insertion point, and its handle comes back in placed.
  ASSERT_EQ(patterns_->insertPatternArt(pattern, &placed), HOST_NO_ERR);
  ArtHandle parent = 0;
  ASSERT_EQ(art_->getArtParent(placed, &parent), HOST_NO_ERR);
  EXPECT_EQ(parent, layerGroup().handle) << "at the insertion point";
  // The tile's top (10) becomes the copy's bottom: the tile spans 10 to 20 on the page, and
  // the square from the tile's top left lands at its bottom left.
  EXPECT_EQ(bounds(placed), (HostRect{0, 20, 10, 10}));
  // The square spans 8 to 10 up in the tile and is mapped by v to 20 - v, landing on 10 to 12.
  EXPECT_EQ(bounds(documents().art(placed).firstChild->handle), (HostRect{0, 12, 2, 10}));

  // Flipping the copy across its own bottom edge and storing it gives the pattern's art back.
  Art& copy = documents().art(placed);
  // Applies v to 20 - v to every anchor and both handles of each child, undoing the flip the
  // placement made.
  for (Art* child = copy.firstChild; child != nullptr; child = child->next) {
    for (auto& segment : child->segments) {
      for (HostPoint* point : {&segment.p, &segment.in, &segment.out}) point->v = 20 - point->v;
    }
  }
  PatternHandle again = 0;
  ASSERT_EQ(patterns_->newPattern(&again), HOST_NO_ERR);
  // Stores the flipped copy as a new pattern; its first child should then measure as the original
  // pattern's does.
  ASSERT_EQ(patterns_->setPatternArt(again, placed), HOST_NO_ERR);
  ArtHandle original = 0, stored = 0;
  ASSERT_EQ(patterns_->getPatternArt(pattern, &original), HOST_NO_ERR);
  ASSERT_EQ(patterns_->getPatternArt(again, &stored), HOST_NO_ERR);
  EXPECT_EQ(bounds(documents().art(stored).firstChild->handle),
            bounds(documents().art(original).firstChild->handle));
}

TEST_F(PatternsTest, AnInstanceOfASymbolThatIsGoneShowsNothing) {
  const ArtHandle source = make(ART_TYPE_GROUP, layerGroup().handle);
  rectangle(source, HostRect{0, 2, 2, 0}, true);
  PatternHandle symbol = 0;
  // The definition is a 2 by 2 rectangle at the origin.
  ASSERT_EQ(symbols_->newSymbolPattern(source, 1, &symbol), HOST_NO_ERR);
  ArtHandle instance = 0, copy = 0;
  // This instance is what still refers to the symbol after the symbol is deleted.
  ASSERT_EQ(symbols_->newInstance(symbol, HostPoint{5, 5}, PLACE_INSIDE_ON_TOP, layerGroup().handle,
                                  &instance),
            HOST_NO_ERR);
  // Unlike a placed pattern copy, the placed definition keeps its own coordinates.
  ASSERT_EQ(symbols_->insertSymbolArt(symbol, &copy), HOST_NO_ERR);
  EXPECT_EQ(bounds(copy), (HostRect{0, 2, 2, 0})) << "a definition is placed as it stands";

  // A definition may not hold its own symbol.
  const ArtHandle holding = make(ART_TYPE_GROUP, layerGroup().handle);
  // Moving the instance into holding makes holding art that shows the symbol itself.
  ASSERT_EQ(art_->reorderArt(instance, PLACE_INSIDE_ON_TOP, holding), HOST_NO_ERR);
  EXPECT_EQ(patterns_->setPatternArt(symbol, holding), HOST_ERR_RECURSIVE_SYMBOL);

  ASSERT_EQ(symbols_->deleteSymbolPattern(symbol), HOST_NO_ERR);
  // Starts at 7 so the test can see the failing call write 0.
  PatternHandle shown = 7;
  EXPECT_EQ(symbols_->getSymbolPattern(instance, &shown), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(shown, 0u);
  // With its symbol gone, the instance measures as all zero.
  EXPECT_EQ(bounds(instance), (HostRect{0, 0, 0, 0}));
  // The deleted symbol's handle is refused here and recorded as one misuse against
  // insertSymbolArt.
  EXPECT_EQ(symbols_->insertSymbolArt(symbol, &copy), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("AI Symbol Suite.insertSymbolArt"), 1u) << "a stale symbol";
}

TEST_F(PatternsTest, SymbolUsageLooksWhereTheScopeSays) {
  PatternHandle inner = 0, outer = 0, shown = 0;
  const ArtHandle innerArt = make(ART_TYPE_GROUP, layerGroup().handle);
  rectangle(innerArt, HostRect{0, 1, 1, 0}, true);
  // inner is defined from a 1 by 1 rectangle.
  ASSERT_EQ(symbols_->newSymbolPattern(innerArt, 1, &inner), HOST_NO_ERR);
  ArtHandle nested = 0;
  ASSERT_EQ(
      symbols_->newInstance(inner, HostPoint{}, PLACE_INSIDE_ON_TOP, layerGroup().handle, &nested),
      HOST_NO_ERR);
  const ArtHandle outerArt = make(ART_TYPE_GROUP, layerGroup().handle);
  // outerArt now holds an instance of inner, so the definition of outer shows inner.
  ASSERT_EQ(art_->reorderArt(nested, PLACE_INSIDE_ON_TOP, outerArt), HOST_NO_ERR);
  ASSERT_EQ(symbols_->newSymbolPattern(outerArt, 1, &outer), HOST_NO_ERR);
  // A third symbol, shown, from the same art as inner; the cases below expect it as a handle of
  // its own.
  ASSERT_EQ(symbols_->newSymbolPattern(innerArt, 1, &shown), HOST_NO_ERR);

  // A group holding an instance of outer, and plug-in art whose result art shows the third.
  const ArtHandle group = make(ART_TYPE_GROUP, layerGroup().handle);
  ArtHandle instance = 0, plugin = 0, result = 0;
  ASSERT_EQ(symbols_->newInstance(outer, HostPoint{}, PLACE_INSIDE_ON_TOP, group, &instance),
            HOST_NO_ERR);
  // The plug-in art goes to the bottom of group, behind the instance of outer.
  ASSERT_EQ(art_->newArt(ART_TYPE_PLUGIN, PLACE_INSIDE_ON_BOTTOM, group, &plugin), HOST_NO_ERR);
  ASSERT_EQ(groups_->getResultArt(plugin, &result), HOST_NO_ERR);
  ASSERT_EQ(symbols_->newInstance(shown, HostPoint{}, PLACE_INSIDE_ON_TOP, layerGroup().handle,
                                  &instance),
            HOST_NO_ERR);
  // Moves the instance of shown into the result art through the document model, so only a search
  // that looks into result art finds it.
  documents().reorderArt(documents().art(instance), Placement::InsideOnTop,
                         documents().art(result));

  // Each scope is paired with the symbols the search must report, in the order expected.
  const struct {
    int32_t scope;
    std::vector<PatternHandle> used;
  } cases[] = {
      {SYMBOL_SCOPE_ART, {}},
      {SYMBOL_SCOPE_CONTAINERS, {outer}},
      {SYMBOL_SCOPE_CONTAINERS | SYMBOL_SCOPE_DEFINITIONS, {outer, inner}},
      {SYMBOL_SCOPE_CONTAINERS | SYMBOL_SCOPE_RESULT_ART, {outer, shown}},
      {55, {outer, shown}},
      {79, {outer, inner, shown}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scope);
    PatternHandle found = 0;
    PatternHandle* list = nullptr;
    // count starts at -1 so the test sees it written even when nothing is found.
    int32_t count = -1;
    // found receives the first symbol reported; list is a block from the host that must go back
    // through the memory suite.
    const bool any = symbols_->artUsesSymbolPattern(group, c.scope, 0, &found, &list, &count);
    EXPECT_EQ(any, !c.used.empty());
    ASSERT_EQ(count, static_cast<int32_t>(c.used.size()));
    EXPECT_EQ(std::vector<PatternHandle>(list, list + count), c.used);
    EXPECT_EQ(found, c.used.empty() ? 0u : c.used.front());
    EXPECT_EQ(memory_->disposeMemory(list), HOST_NO_ERR);
    // Asked about inner alone, with no outputs, the answer is true only where inner is reported,
    // which in these cases means in second place.
    EXPECT_EQ(symbols_->artUsesSymbolPattern(group, c.scope, inner, nullptr, nullptr, nullptr),
              c.used.size() > 1 && c.used[1] == inner);
  }
  // No block handed out by the host during the loop is still held.
  EXPECT_TRUE(host().blocks().live().empty()) << "every list was given back";
}

}  // namespace
}  // namespace refhost::testing
