// Symbols held as patterns, their instances and symbol sets; compound paths and clip groups.
#include "ai_art.h"
#include "ai_group.h"
#include "ai_pattern.h"
#include "ai_plugin_group.h"
#include "host/plugins/plugin_classes.h"
#include "host/plugins/plugin_group_messages.h"
#include "suite_fixture.h"

namespace refhost::testing {
namespace {

// Each test makes art and symbols through the suites, as a plug-in does, then reads the results
// back through the suites or directly from the host's documents.
class SymbolsAndContainersTest : public SuiteFixture {
 protected:
  void SetUp() override {
    // The base SetUp creates the document before any suite is used on it.
    SuiteFixture::SetUp();
    art_ = acquire<ArtSuite>(ART_SUITE_NAME, ART_SUITE_VERSION);
    symbols_ = acquire<SymbolSuite>(SYMBOL_SUITE_NAME, SYMBOL_SUITE_VERSION);
    groups_ = acquire<GroupSuite>(GROUP_SUITE_NAME, GROUP_SUITE_VERSION);
    pluginGroups_ = acquire<PluginGroupSuite>(PLUGIN_GROUP_SUITE_NAME, PLUGIN_GROUP_SUITE_VERSION);
  }

  // A failed call records a test failure and returns handle 0, so later calls on that handle fail
  // too.
  ArtHandle make(int16_t type, int16_t placement, ArtHandle reference) {
    ArtHandle art = 0;
    EXPECT_EQ(art_->newArt(type, placement, reference, &art), HOST_NO_ERR);
    return art;
  }
  // art may be 0, which the tests use to make a symbol without copying anything. listed is the
  // value isSymbolPatternListed later reports.
  PatternHandle newSymbol(ArtHandle art, bool listed) {
    PatternHandle symbol = 0;
    EXPECT_EQ(symbols_->newSymbolPattern(art, listed, &symbol), HOST_NO_ERR);
    return symbol;
  }

  const ArtSuite* art_ = nullptr;
  const SymbolSuite* symbols_ = nullptr;
  const GroupSuite* groups_ = nullptr;
  const PluginGroupSuite* pluginGroups_ = nullptr;
};

TEST_F(SymbolsAndContainersTest, ASymbolOwnsACopyOfItsDefinition) {
  const ArtHandle group = make(ART_TYPE_GROUP, PLACE_INSIDE_ON_TOP, layerGroup().handle);
  make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, group);
  const PatternHandle listed = newSymbol(group, true);
  const PatternHandle hidden = newSymbol(0, false);

  // parent starts at 7 so the check of 0 proves getArtParent wrote it. A zero parent means the
  // definition sits outside the document tree.
  ArtHandle definition = 0, child = 0, parent = 7;
  ASSERT_EQ(symbols_->getSymbolPatternArt(listed, &definition), HOST_NO_ERR);
  EXPECT_NE(definition, group);
  ASSERT_EQ(art_->getArtFirstChild(definition, &child), HOST_NO_ERR);
  EXPECT_NE(child, 0u) << "the path was copied";
  ASSERT_EQ(art_->getArtParent(definition, &parent), HOST_NO_ERR);
  EXPECT_EQ(parent, 0u) << "the definition lies outside the document tree";
  ASSERT_EQ(art_->disposeArt(group), HOST_NO_ERR);
  ASSERT_EQ(art_->getArtFirstChild(definition, &child), HOST_NO_ERR);
  EXPECT_NE(child, 0u) << "deleting the original leaves the definition alone";
  ArtHandle placed = 0;
  // New art cannot be placed inside a symbol definition; the call is refused.
  EXPECT_EQ(art_->newArt(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, definition, &placed),
            HOST_ERR_BAD_PARAMETER)
      << "a definition is read-only";

  // isListed starts at 1, so reading false proves the call wrote it.
  HostBool isListed = 1;
  ASSERT_EQ(symbols_->isSymbolPatternListed(hidden, &isListed), HOST_NO_ERR);
  EXPECT_FALSE(isListed);
  // Default names count up, "New Symbol" and then "New Symbol 2", whether or not the symbol is
  // listed.
  EXPECT_EQ(documents().pattern(listed).name, "New Symbol");
  EXPECT_EQ(documents().pattern(hidden).name, "New Symbol 2");
}

TEST_F(SymbolsAndContainersTest, InstancesShowTheirSymbolThroughAMatrix) {
  const PatternHandle symbol = newSymbol(0, true);
  ArtHandle instance = 0;
  // The placement point becomes the instance matrix's translation, so (100, 50) gives tx 100 and
  // ty 50.
  ASSERT_EQ(symbols_->newInstance(symbol, HostPoint{100, 50}, PLACE_INSIDE_ON_TOP, 0, &instance),
            HOST_NO_ERR);
  ArtHandle parent = 0;
  ASSERT_EQ(art_->getArtParent(instance, &parent), HOST_NO_ERR);
  EXPECT_EQ(parent, layerGroup().handle) << "a null reference means the insertion point";
  int16_t type = 0;
  ASSERT_EQ(art_->getArtType(instance, &type), HOST_NO_ERR);
  EXPECT_EQ(type, ART_TYPE_SYMBOL);
  PatternHandle shown = 0;
  ASSERT_EQ(symbols_->getSymbolPattern(instance, &shown), HOST_NO_ERR);
  EXPECT_EQ(shown, symbol);
  EXPECT_EQ(documents().art(instance).matrix.tx, 100);
  EXPECT_EQ(documents().art(instance).matrix.ty, 50);

  ArtHandle copy = 0;
  // A duplicate instance shows the same symbol.
  ASSERT_EQ(art_->duplicateArt(instance, PLACE_ABOVE, instance, &copy), HOST_NO_ERR);
  ASSERT_EQ(symbols_->getSymbolPattern(copy, &shown), HOST_NO_ERR);
  EXPECT_EQ(shown, symbol);

  // Instances come only from the symbol suite; asking a path for its symbol is a refusal.
  ArtHandle bare = 0;
  // An instance made through the art suite is refused. Asking a path for its symbol is refused and
  // sets shown back to 0.
  EXPECT_EQ(art_->newArt(ART_TYPE_SYMBOL, PLACE_INSIDE_ON_TOP, layerGroup().handle, &bare),
            HOST_ERR_BAD_PARAMETER);
  const ArtHandle path = make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, layerGroup().handle);
  EXPECT_EQ(symbols_->getSymbolPattern(path, &shown), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(shown, 0u);
  // Neither refusal is recorded as a misuse.
  EXPECT_TRUE(host().misuses().empty());
}

TEST_F(SymbolsAndContainersTest, ASymbolSetIsTheHostsOwnPluginArt) {
  Pattern& first = documents().pattern(newSymbol(0, true));
  Pattern& second = documents().pattern(newSymbol(0, true));
  Art& set = documents().newSymbolSet(host().pluginClasses().symbolSetClass(), {&first, &second},
                                      Placement::InsideOnTop, layerGroup());
  // The buffer is 64 bytes and sizeof passes its full size.
  char name[64] = {};
  ASSERT_EQ(art_->getArtName(set.handle, name, sizeof name), HOST_NO_ERR);
  EXPECT_STREQ(name, "Symbol Set");
  PluginClassHandle cls = 0;
  ASSERT_EQ(pluginGroups_->getPluginArtClass(set.handle, &cls), HOST_NO_ERR);
  // owner starts at 1, so the 0 read back proves the call wrote it; the symbol set's class belongs
  // to no plug-in.
  PluginRef owner = 1;
  ASSERT_EQ(pluginGroups_->getPluginClassPlugin(cls, &owner), HOST_NO_ERR);
  EXPECT_EQ(owner, 0u);

  ArtHandle result = 0, instance = 0;
  // The set's result art holds instances, and its first child shows the first pattern passed in.
  ASSERT_EQ(pluginGroups_->getResultArt(set.handle, &result), HOST_NO_ERR);
  ASSERT_EQ(art_->getArtFirstChild(result, &instance), HOST_NO_ERR);
  PatternHandle shown = 0;
  ASSERT_EQ(symbols_->getSymbolPattern(instance, &shown), HOST_NO_ERR);
  EXPECT_EQ(shown, first.handle);
  // The update message succeeds without any plug-in to handle it.
  EXPECT_EQ(sendPluginArtUpdate(host(), set), HOST_NO_ERR) << "the host draws it itself";
}

TEST_F(SymbolsAndContainersTest, ACompoundPathHoldsOnlyPaths) {
  const ArtHandle compound = make(ART_TYPE_COMPOUND_PATH, PLACE_INSIDE_ON_TOP, layerGroup().handle);
  const ArtHandle path = make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, compound);
  const ArtHandle group = make(ART_TYPE_GROUP, PLACE_INSIDE_ON_TOP, layerGroup().handle);

  ArtHandle refused = 0;
  // Every call in the array runs while the array is initialised, in order, before any result is
  // checked. Placing art above a member puts it inside the compound path too, so that case is
  // refused as well.
  const struct {
    const char* what;
    HostErr result;
  } cases[] = {
      {"a new group inside", art_->newArt(ART_TYPE_GROUP, PLACE_INSIDE_ON_TOP, compound, &refused)},
      {"a new group beside a member", art_->newArt(ART_TYPE_GROUP, PLACE_ABOVE, path, &refused)},
      {"a group moved in", art_->reorderArt(group, PLACE_INSIDE_ON_BOTTOM, compound)},
      {"a group copied in", art_->duplicateArt(group, PLACE_BELOW, path, &refused)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, HOST_ERR_BAD_PARAMETER) << c.what;
  // The first and last child are the same, which proves the compound still holds just the one path
  // and nothing refused was left inside.
  EXPECT_EQ(documents().art(compound).firstChild, documents().art(compound).lastChild);
  // A path next to a member is allowed; only non-path art is kept out.
  EXPECT_EQ(art_->duplicateArt(path, PLACE_BELOW, path, &refused), HOST_NO_ERR);
}

TEST_F(SymbolsAndContainersTest, ClipGroupsAndClippingMasks) {
  const ArtHandle group = make(ART_TYPE_GROUP, PLACE_INSIDE_ON_TOP, layerGroup().handle);
  const ArtHandle mask = make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, group);
  // clipped starts at 1, so the first read returning false shows a new group does not clip.
  HostBool clipped = 1;
  ASSERT_EQ(groups_->getGroupClipped(group, &clipped), HOST_NO_ERR);
  EXPECT_FALSE(clipped);
  ASSERT_EQ(groups_->setGroupClipped(group, 1), HOST_NO_ERR);
  // The second argument selects which bits to change and the third gives their values. Reading
  // with the same mask returns the set bit.
  ASSERT_EQ(art_->setArtUserAttr(mask, ART_CLIP_MASK, ART_CLIP_MASK), HOST_NO_ERR);
  ASSERT_EQ(groups_->getGroupClipped(group, &clipped), HOST_NO_ERR);
  EXPECT_TRUE(clipped);
  int32_t attributes = 0;
  ASSERT_EQ(art_->getArtUserAttr(mask, ART_CLIP_MASK, &attributes), HOST_NO_ERR);
  EXPECT_EQ(attributes, ART_CLIP_MASK);

  ArtHandle copy = 0;
  // A duplicate of the group keeps its clipping.
  ASSERT_EQ(art_->duplicateArt(group, PLACE_ABOVE, group, &copy), HOST_NO_ERR);
  ASSERT_EQ(groups_->getGroupClipped(copy, &clipped), HOST_NO_ERR);
  EXPECT_TRUE(clipped) << "a copy clips too";
  // Only a group can be set to clip; the path inside it is refused.
  EXPECT_EQ(groups_->setGroupClipped(mask, 1), HOST_ERR_BAD_PARAMETER) << "only groups clip";
}

}  // namespace
}  // namespace refhost::testing
