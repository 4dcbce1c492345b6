// Placing a copy of a pattern's tile art or of a symbol's definition into a live copy's edit art:
// where it lands and in which space, what is selected, the notification before a symbol is
// placed, the refusal of a symbol that holds a live copy, and what a failure leaves behind.
#include "livecopy/source_copy.h"

#include "host/plugins/notifiers.h"
#include "live_copy_fixture.h"
#include "livecopy/allow_notify_edits.h"
#include "plugin/host_codes.h"

namespace refhost::testing {
namespace {

using namespace morvellan;
using Arts = std::vector<ArtHandle>;

constexpr HostErr kFault = HOST_ERR_INTERNAL;

class SourceCopyTest : public LiveCopyFixture {
 protected:
  void SetUp() override {
    LiveCopyFixture::SetUp();
    liveCopy_ = addLiveCopy(layerGroup(), "live copy");
    edit_ = editArt(liveCopy_);
    existing_ = addPath(edit_, "existing");
  }

  // A pattern in tile space: a large path from (0, 0) to (10, 20) and a small one, locked and
  // hidden, from (2, 5) to (3, 6). The tile is the bounds of the art, so its top is 20.
  PatternHandle stripes() {
    const ArtHandle tile = addGroup(layerGroup(), "tile");
    addPathThrough(tile, "large", {{0, 0}, {10, 0}, {10, 20}});
    const ArtHandle small = addPathThrough(tile, "small", {{2, 5}, {3, 6}});
    EXPECT_EQ(suite::art->setArtUserAttr(small, ART_LOCKED | ART_HIDDEN, ART_LOCKED | ART_HIDDEN),
              HOST_NO_ERR);
    const PatternHandle pattern = newPattern(tile);
    EXPECT_EQ(suite::art->disposeArt(tile), HOST_NO_ERR);
    return pattern;
  }

  PatternHandle symbolOf(ArtHandle source) {
    const PatternHandle symbol = newSymbol(source);
    EXPECT_EQ(suite::art->disposeArt(source), HOST_NO_ERR);
    return symbol;
  }

  // Starts the plug-ins, so that the sibling plug-in listens; answers it.
  PluginRef startListener() {
    host().start();
    return host().plugins().findByName("Kaleidra")->ref;
  }
  int64_t announcements(PluginRef listener) {
    return host().notifiers().deliveries(listener, kAllowNotifyEditsNotifier);
  }

  ArtHandle liveCopy_ = 0;
  ArtHandle edit_ = 0;
  ArtHandle existing_ = 0;
};

TEST_F(SourceCopyTest, APatternsTileArtLandsFlippedBackToThePage) {
  const PatternHandle pattern = stripes();
  const Arts layerBefore = childrenOf(layerGroup());

  ArtHandle copy = 0;
  ASSERT_EQ(placeSourceCopy(pattern, edit_, true, &copy), HOST_NO_ERR);
  EXPECT_EQ(childrenOf(edit_), (Arts{existing_, copy}));
  EXPECT_EQ(childrenOf(layerGroup()), layerBefore) << "the temporary group is gone";

  // Reflected across the tile's top (v' = 40 - v): the tile's top becomes the copy's bottom.
  const Arts copied = childrenOf(copy);
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_EQ(boundsOf(copied[0]), (HostRect{0, 40, 10, 20}));
  EXPECT_EQ(boundsOf(copied[1]), (HostRect{2, 35, 3, 34}));
  EXPECT_EQ(boundsOf(childrenOf(patternArt(pattern)).at(1)), (HostRect{2, 6, 3, 5}))
      << "the pattern keeps its own art";

  EXPECT_EQ(attributesOf(copy), 0) << "the copy itself is not touched";
  for (ArtHandle art : copied) EXPECT_EQ(attributesOf(art), ART_SELECTED);
}

TEST_F(SourceCopyTest, ASymbolsDefinitionLandsAsItStandsAfterTheAnnouncement) {
  const PluginRef listener = startListener();
  const ArtHandle source = addGroup(layerGroup(), "definition");
  addPathThrough(source, "path", {{2, 5}, {3, 6}});
  const PatternHandle symbol = symbolOf(source);
  const Arts layerBefore = childrenOf(layerGroup());

  ArtHandle copy = 0;
  ASSERT_EQ(placeSourceCopy(symbol, edit_, false, &copy), HOST_NO_ERR);
  EXPECT_EQ(announcements(listener), 1);
  EXPECT_EQ(childrenOf(edit_), (Arts{existing_, copy}));
  EXPECT_EQ(childrenOf(layerGroup()), layerBefore);
  EXPECT_EQ(boundsOf(copy), (HostRect{2, 6, 3, 5}));
  EXPECT_EQ(attributesOf(copy), 0);
  EXPECT_EQ(attributesOf(childrenOf(copy).at(0)), ART_SELECTED);
}

TEST_F(SourceCopyTest, ASymbolHoldingALiveCopyIsRefusedOnce) {
  const PluginRef listener = startListener();
  struct Case {
    const char* name;
    bool inResultArt;  // else directly in the definition
  };
  const Case cases[] = {{"directly", false}, {"in another object's result art", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host().dialogs().clearShown();
    const ArtHandle source = addGroup(layerGroup(), "definition");
    addPath(source, "path");
    ArtHandle holder = source;
    if (c.inResultArt) {
      holder = resultArt(addPluginArt(source, addClass("Result holder class"), "holder"));
    }
    addLiveCopy(holder, "nested");
    const PatternHandle symbol = symbolOf(source);
    const Arts layerBefore = childrenOf(layerGroup());

    ArtHandle copy = 99;
    EXPECT_EQ(placeSourceCopy(symbol, edit_, false, &copy), kAlertShown);
    EXPECT_EQ(copy, 0u);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].kind, ShownDialog::Kind::Alert);
    EXPECT_EQ(shown()[0].textOf(2),
              "The selected symbol already contains a Morvellan object and cannot be further "
              "edited with Morvellan. You can still expand the symbol or edit it with other "
              "Illustrator tools.");
    EXPECT_EQ(childrenOf(edit_), Arts{existing_});
    EXPECT_EQ(childrenOf(layerGroup()), layerBefore) << "nothing is left behind";
    EXPECT_EQ(announcements(listener), 0);
  }
}

TEST_F(SourceCopyTest, AFailedPlacementLeavesNothingOnTheLayer) {
  struct Case {
    bool isPattern;
    const char* suite;
    const char* function;
  };
  const Case cases[] = {
      {true, ART_SUITE_NAME, "newArt"},
      {true, ART_SUITE_NAME, "setInsertionPoint"},
      {true, PATTERN_SUITE_NAME, "insertPatternArt"},
      {true, ART_SUITE_NAME, "getArtFirstChild"},
      {true, ART_SUITE_NAME, "setArtUserAttr"},
      {true, ART_SUITE_NAME, "reorderArt"},
      {false, SYMBOL_SUITE_NAME, "getSymbolPatternArt"},
      {false, NOTIFIER_SUITE_NAME, "broadcastNotifier"},
      {false, SYMBOL_SUITE_NAME, "insertSymbolArt"},
  };
  const PatternHandle pattern = stripes();
  const PatternHandle symbol = symbolOf(addPath(layerGroup(), "definition"));
  const Arts layerBefore = childrenOf(layerGroup());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    host().faults().failCall(c.suite, c.function, 1, kFault);
    ArtHandle copy = 99;
    EXPECT_EQ(placeSourceCopy(c.isPattern ? pattern : symbol, edit_, c.isPattern, &copy), kFault);
    host().faults().clear();
    EXPECT_EQ(copy, 0u);
    EXPECT_EQ(childrenOf(edit_), Arts{existing_});
    EXPECT_EQ(childrenOf(layerGroup()), layerBefore);
  }

  // Once the copy is in the edit art it stays, even if the host keeps the emptied group.
  host().faults().failCall(ART_SUITE_NAME, "disposeArt", 1, kFault);
  ArtHandle copy = 0;
  EXPECT_EQ(placeSourceCopy(pattern, edit_, true, &copy), kFault);
  EXPECT_EQ(childrenOf(edit_), (Arts{existing_, copy}));
  const Arts layerAfter = childrenOf(layerGroup());
  ASSERT_EQ(layerAfter.size(), layerBefore.size() + 1);
  EXPECT_TRUE(childrenOf(layerAfter.front()).empty());
}

}  // namespace
}  // namespace refhost::testing
