// Transforming art with the options plug-ins pass, expanding plug-in art and symbol instances
// into plain art, and art styles.
#include "ai_art.h"
#include "ai_art_style.h"
#include "ai_expand.h"
#include "ai_paint_style.h"
#include "ai_path.h"
#include "ai_pattern.h"
#include "ai_plugin_group.h"
#include "ai_transform_art.h"
#include "host/document/paint.h"
#include "suite_fixture.h"
#include "tests/common/host_values.h"

namespace refhost::testing {
namespace {

class TransformAndExpandTest : public SuiteFixture {
 protected:
  void SetUp() override {
    SuiteFixture::SetUp();
    art_ = acquire<ArtSuite>(ART_SUITE_NAME, ART_SUITE_VERSION);
    transform_ = acquire<TransformArtSuite>(TRANSFORM_ART_SUITE_NAME, TRANSFORM_ART_SUITE_VERSION);
    expand_ = acquire<ExpandSuite>(EXPAND_SUITE_NAME, EXPAND_SUITE_VERSION);
    symbols_ = acquire<SymbolSuite>(SYMBOL_SUITE_NAME, SYMBOL_SUITE_VERSION);
    patterns_ = acquire<PatternSuite>(PATTERN_SUITE_NAME, PATTERN_SUITE_VERSION);
    styles_ = acquire<ArtStyleSuite>(ART_STYLE_SUITE_NAME, ART_STYLE_SUITE_VERSION);
    groups_ = acquire<PluginGroupSuite>(PLUGIN_GROUP_SUITE_NAME, PLUGIN_GROUP_SUITE_VERSION);
  }
  // Builds a closed square path as the top child of parent, with its corners running
  // counter-clockwise from (left, bottom). With left 0, bottom 0 and size 10 its bounds read {0,
  // 10, 10, 0}, so rectangles are given as left, top, right, bottom.
  Art& square(Art& parent, HostReal left, HostReal bottom, HostReal size) {
    Art& path = documents().newArt(ArtType::Path, Placement::InsideOnTop, parent);
    path.segments = {cornerSegment(left, bottom), cornerSegment(left + size, bottom),
                     cornerSegment(left + size, bottom + size), cornerSegment(left, bottom + size)};
    path.closed = true;
    return path;
  }
  HostRect bounds(const Art& art) { return documents().bounds(art); }

  const ArtSuite* art_ = nullptr;
  const TransformArtSuite* transform_ = nullptr;
  const ExpandSuite* expand_ = nullptr;
  const SymbolSuite* symbols_ = nullptr;
  const PatternSuite* patterns_ = nullptr;
  const ArtStyleSuite* styles_ = nullptr;
  const PluginGroupSuite* groups_ = nullptr;
};

TEST_F(TransformAndExpandTest, OptionsChooseWhatMovesWithTheObjects) {
  PatternHandle pattern = 0;
  ASSERT_EQ(patterns_->newPattern(&pattern), HOST_NO_ERR);
  Art& path = square(layerGroup(), 0, 0, 10);
  path.style.fill.color = patternColor(pattern);
  path.style.stroke.width = 2;
  // A pure translation by (5, 7), so any change in stroke width can only come from the scale
  // factor that is passed to transformArt.
  const HostMatrix shift{1, 0, 0, 1, 5, 7};
  // Each case gives an option mask and the bounds, pattern offset and stroke width it should
  // leave. Objects alone move the square from {0, 10, 10, 0} to {5, 17, 15, 7} and leave the
  // pattern at 0. Adding fill patterns also shifts the pattern by the matrix's 5. Fill patterns
  // with scale lines leave the square in place but double the width from 2 to 4 by the factor 2.
  const struct {
    int32_t options;
    HostRect bounds;
    HostReal patternShift;
    HostReal width;
  } cases[] = {
      {TRANSFORM_OBJECTS, {5, 17, 15, 7}, 0, 2},
      {TRANSFORM_OBJECTS | TRANSFORM_FILL_PATTERNS, {5, 17, 15, 7}, 5, 2},
      {TRANSFORM_FILL_PATTERNS | TRANSFORM_SCALE_LINES, {0, 10, 10, 0}, 5, 4},
      {0x16F, {5, 17, 15, 7}, 5, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    // Each case works on a fresh duplicate of the untouched square, so no case builds on the
    // result of an earlier one.
    Art& copy = documents().duplicateArt(path, Placement::Above, path);
    ASSERT_EQ(transform_->transformArt(copy.handle, &shift, 2, c.options), HOST_NO_ERR);
    EXPECT_EQ(bounds(copy), c.bounds);
    EXPECT_EQ(copy.style.fill.color.transform.tx, c.patternShift);
    EXPECT_EQ(copy.style.stroke.width, c.width);
  }
  // Once the layer is locked the call is refused with the locked-layer error, even for a plain
  // object move.
  document().layers[0]->locked = true;
  EXPECT_EQ(transform_->transformArt(path.handle, &shift, 1, TRANSFORM_OBJECTS),
            HOST_ERR_LAYER_LOCKED);
}

TEST_F(TransformAndExpandTest, ExpandedPluginArtBecomesAGroupInPlace) {
  Art& above = square(layerGroup(), 50, 50, 1);
  // The plug-in art is placed below the 1-unit square at (50, 50), so that square's next link must
  // still reach the same object after expansion.
  Art& plugin = documents().newArt(ArtType::PluginArt, Placement::Below, above);
  square(*plugin.editArt, 0, 0, 1);
  square(*plugin.resultArt, 0, 0, 4);
  square(*plugin.resultArt, 1, 1, 2);
  // Gives the plug-in art a dictionary with one entry, to show that expansion keeps the object's
  // own data.
  documents().store().dictionaryOf(plugin);
  plugin.dictionary->entries["Kept"] = true;
  const ArtHandle handle = plugin.handle;

  ASSERT_EQ(expand_->expandArt(handle, EXPAND_PLUGIN_ART, 1), HOST_NO_ERR);
  int16_t type = 0;
  ASSERT_EQ(art_->getArtType(handle, &type), HOST_NO_ERR);
  EXPECT_EQ(type, ART_TYPE_GROUP) << "the same handle, now a group";
  EXPECT_EQ(above.next, &plugin) << "in the same place";
  // The bounds {0, 4, 4, 0} come from the 4-unit square in the result art, not the 1-unit square
  // in the edit art, so the group is built from the result art.
  EXPECT_EQ(bounds(plugin), (HostRect{0, 4, 4, 0}));
  EXPECT_EQ(plugin.firstChild->next, plugin.lastChild) << "the result art's two children";
  EXPECT_TRUE(plugin.dictionary->knows("Kept"));
  ArtHandle edit = 0;
  EXPECT_EQ(groups_->getEditArt(handle, &edit), HOST_ERR_BAD_PARAMETER) << "no longer plug-in art";
  // Expanding a second time fails because the handle now names a group.
  EXPECT_EQ(expand_->expandArt(handle, EXPAND_PLUGIN_ART, 1), HOST_ERR_BAD_PARAMETER);
}

TEST_F(TransformAndExpandTest, AnExpandedInstanceShowsItsDefinitionThroughItsMatrix) {
  Art& definition = square(layerGroup(), 0, 0, 2);
  PatternHandle symbol = 0;
  ASSERT_EQ(symbols_->newSymbolPattern(definition.handle, 1, &symbol), HOST_NO_ERR);
  ArtHandle instance = 0;
  ASSERT_EQ(symbols_->newInstance(symbol, HostPoint{10, 10}, PLACE_INSIDE_ON_TOP,
                                  layerGroup().handle, &instance),
            HOST_NO_ERR);
  HostMatrix matrix{};
  ASSERT_EQ(symbols_->getInstanceMatrix(instance, &matrix), HOST_NO_ERR);
  // The instance is placed by the centre of its definition: the 2-unit square's centre (1, 1)
  // lands on (10, 10), which is a translation of 9 each way.
  EXPECT_EQ(matrix, (HostMatrix{1, 0, 0, 1, 9, 9}));
  const HostMatrix doubled{2, 0, 0, 2, 100, 0};
  // Scaling by two makes the square 4 units wide, and the offset of 100 moves it to {100, 4, 104,
  // 0}; the expanded art must land there too.
  ASSERT_EQ(symbols_->setInstanceMatrix(instance, &doubled), HOST_NO_ERR);

  ArtHandle plain = 0;
  ASSERT_EQ(symbols_->expandInstance(instance, PLACE_ABOVE, instance, &plain), HOST_NO_ERR);
  EXPECT_EQ(bounds(documents().art(plain)), (HostRect{100, 4, 104, 0}));
  EXPECT_EQ(bounds(documents().art(plain)), bounds(documents().art(instance)));
  ArtHandle parent = 0;
  ASSERT_EQ(art_->getArtParent(plain, &parent), HOST_NO_ERR);
  EXPECT_EQ(parent, layerGroup().handle);
  EXPECT_EQ(symbols_->getInstanceMatrix(plain, &matrix), HOST_ERR_BAD_PARAMETER)
      << "plain art has no matrix";
}

TEST_F(TransformAndExpandTest, StylesAreValuesSharedByArtThatLooksAlike) {
  Art& plain = square(layerGroup(), 0, 0, 1);
  Art& alike = square(layerGroup(), 5, 5, 1);
  Art& effected = square(layerGroup(), 9, 9, 1);
  effected.styleAttributes = ART_STYLE_EFFECTS;
  ArtStyleRef a = 0, b = 0, c = 0;
  ASSERT_EQ(styles_->getArtStyle(plain.handle, &a), HOST_NO_ERR);
  ASSERT_EQ(styles_->getArtStyle(alike.handle, &b), HOST_NO_ERR);
  ASSERT_EQ(styles_->getArtStyle(effected.handle, &c), HOST_NO_ERR);
  // Plain and alike differ only in geometry, so they share one style value; the effects attribute
  // gives the third square a different one.
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  HostBool has = 1;
  // A mask of -1 has every bit set, so this asks whether the style has any attribute at all.
  ASSERT_EQ(styles_->styleHasAttributes(a, -1, &has), HOST_NO_ERR);
  EXPECT_FALSE(has);
  ASSERT_EQ(styles_->styleHasAttributes(c, -1, &has), HOST_NO_ERR);
  EXPECT_TRUE(has);
  ASSERT_EQ(styles_->styleHasAttributes(c, ART_STYLE_BRUSH, &has), HOST_NO_ERR);
  EXPECT_FALSE(has);
  // An art handle passed where a style is expected is refused and recorded once as a misuse under
  // the suite function's name.
  EXPECT_EQ(styles_->styleHasAttributes(plain.handle, -1, &has), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("AI Art Style Suite.styleHasAttributes"), 1u);
}

}  // namespace
}  // namespace refhost::testing
