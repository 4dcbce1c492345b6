// Faults that random user sessions found, each as the shortest road to it that a person takes.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/ui/palette_actions.h"
#include "livecopy/notify_edits.h"
#include "palette/palette_layout.h"
#include "plugin_group_fixture.h"

namespace refhost::testing {
namespace {

class SessionRegressionsTest : public PluginGroupFixture {
 protected:
  ArtHandle insertionPoint() { return host().documents().insertionPoint(document()).art; }
  ArtHandle layerGroup() { return document().layers[0]->group->handle; }
  // A click on the palette's item, refused or not as the user finds it.
  void click(int32_t itemId) {
    try {
      clickItem(host(), palette(), itemId);
    } catch (const std::exception&) {
      // A hidden or disabled item.
    }
  }
};

// Undoing Make gives the insertion point back to the isolated group, and the palette, hearing
// of the selection, sends new art to the layer again. That change joins the undone step, so
// Make can still be redone, and undone once more to the same document.
TEST_F(SessionRegressionsTest, MakeUndoneWhileAGroupWasIsolatedCanBeRedone) {
  run("rect 150 150 30 30 fill #30a030 as inner; group inner as grouped; isolate grouped;"
      "select starred");
  run("menu Object/Morvellan/Make");
  const std::string made = dump();
  run("undo");
  EXPECT_EQ(insertionPoint(), layerGroup()) << "the palette sent drawing back to the layer";
  const std::string undone = dump();
  run("redo");
  EXPECT_EQ(dump(), made);
  run("undo");
  EXPECT_EQ(dump(), undone);
  EXPECT_EQ(lastStep(), "Undo Select") << "no step of its own";
}

// Undoing a step gives back what that step changed, nothing more. Undoing the second Make, the
// palette sends new art to the layer again; undoing the grouping before it then leaves the
// insertion point there, so that undo and redo of any step keep giving the same document.
TEST_F(SessionRegressionsTest, UndoingAStepKeepsWhereThePaletteSentNewArt) {
  run("ellipse 309 205 23 3 fill pattern:Stripes as painted");
  Art& first = makeLiveCopy("painted");
  run("select painted; group lc/edit/0 as inner");
  ASSERT_EQ(insertionPoint(), first.editArt->handle);
  run("menu Object/Morvellan/Make; undo");
  ASSERT_EQ(insertionPoint(), layerGroup()) << "the palette sent drawing back to the layer";
  run("undo");
  EXPECT_EQ(lastStep(), "Undo Select");
  EXPECT_EQ(insertionPoint(), layerGroup()) << "the grouping did not move the insertion point";
  const std::string before = dump();
  run("undo; redo");
  EXPECT_EQ(dump(), before);
}

// Ungrouping deletes the group, not the live copy in it: the live copy keeps its initial state,
// and a symbol's private initial-state symbol stays.
TEST_F(SessionRegressionsTest, AnUngroupedLiveCopyKeepsItsInitialState) {
  for (const char* source : {"striped", "starred"}) {
    SCOPED_TRACE(source);
    run(std::string("close;") + kSwatchesAndSymbols);
    Art& lc = makeLiveCopy(source);
    const size_t definitions = document().patterns.size();
    run("group lc dotted as both; ungroup both");
    EXPECT_TRUE(knows(lc, "QuorvantaInSw"));
    EXPECT_EQ(document().patterns.size(), definitions);
  }
}

// An update that failed is asked for again only once its object changes again: not because a
// sibling object inside it was updated in the same operation, before it.
TEST_F(SessionRegressionsTest, AFailedUpdateWaitsForTheNextChangeOfItsObject) {
  run("ellipse 85 79 5 5 fill pattern:Stripes as painted");
  Art& lc = makeLiveCopy("striped");
  run("group lc/edit/0 painted as both; sibling both as sib");
  ASSERT_EQ(alerts().size(), 2u) << "a pattern painted with a pattern, refused twice";
  ASSERT_TRUE(lc.dirty);
  host().dialogs().clearShown();
  const Art* waiting = lc.resultArt->firstChild;
  run("select none; select striped");
  EXPECT_TRUE(alerts().empty());
  EXPECT_EQ(lc.resultArt->firstChild, waiting) << "no update ran";
}

// Make Bounding Box updates the live copy at once, and that is its update in the operation: a
// failing update shows its alert once.
TEST_F(SessionRegressionsTest, MakeBoundingBoxReportsAFailingUpdateOnce) {
  Art& lc = makeLiveCopy("dotted");
  run("arrange dotted into-bottom lc/edit; select lc");
  ASSERT_EQ(alerts().size(), 1u) << "a pattern painted with a pattern";
  host().dialogs().clearShown();
  clickItem(host(), palette(), morvellan::kBoundingBoxItem);
  EXPECT_EQ(alerts().size(), 1u);
  EXPECT_TRUE(lc.dirty);
  // The box was made before the update: the next action does not update it again.
  run("select none");
  EXPECT_EQ(alerts().size(), 1u);
}

// An update of a live copy loads its record for its own use; Make still works from the
// selection the palette classified, however the live copies changed meanwhile.
TEST_F(SessionRegressionsTest, MakeWorksFromTheSelectionAfterALiveCopyWasUpdated) {
  makeLiveCopy("starred");
  run("select dotted; move lc/edit/0 1 1");
  run("menu Object/Morvellan/Make; label made @top");
  const DictionaryValue* current = object("made").dictionary->find("QuorvantaCrSw");
  ASSERT_NE(current, nullptr);
  const Pattern* source =
      host().documents().findPattern(std::get<PatternReference>(*current).pattern);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->name, "Dots");
}

// The palette shows the selection of the document that is current: it hears of a document made,
// opened or closed, and its commands never reach into a document that is gone.
TEST_F(SessionRegressionsTest, ThePaletteFollowsTheCurrentDocument) {
  const std::string file =
      (std::filesystem::temp_directory_path() / "palette-follows.mvd").string();
  Art& lc = makeLiveCopy("dotted");
  run("select lc");
  ASSERT_TRUE(item(morvellan::kNewItem).enabled);
  run("new 300 300");
  EXPECT_FALSE(item(morvellan::kNewItem).enabled) << "nothing selected in the new document";
  run("close");
  EXPECT_TRUE(item(morvellan::kNewItem).enabled) << "the live copy's document again";
  EXPECT_EQ(&object("lc"), &lc);
  run("save " + file + "; close; open " + file + "; palette-menu \"Show Clipped\"");
  EXPECT_TRUE(flag(object("lc"), "QuorvantaShCl")) << "the reopened live copy";
  run("close");
  EXPECT_FALSE(item(morvellan::kNewItem).enabled) << "no document";
  std::filesystem::remove(file);
}

// Undo and redo bring back a live copy as it was, a failed update included: it is not updated
// again, and no alert shows.
TEST_F(SessionRegressionsTest, UndoAndRedoDoNotUpdateALiveCopyAgain) {
  makeLiveCopy("dotted");
  run("ellipse 209 138 16 15 fill pattern:Stripes as painted; select lc");
  clickItem(host(), palette(), morvellan::kBoundingBoxItem);
  ASSERT_EQ(alerts().size(), 2u) << "a pattern painted with a pattern, refused twice";
  host().dialogs().clearShown();
  const std::string boxed = dump();
  run("undo");
  const std::string unboxed = dump();
  run("redo");
  EXPECT_EQ(dump(), boxed);
  run("undo");
  EXPECT_EQ(dump(), unboxed);
  EXPECT_TRUE(alerts().empty());
}

// A live copy that declared its result valid after moving objects out, and that then changed
// again within the same action (a sibling object in it was updated), is updated in that action.
TEST_F(SessionRegressionsTest, ALiveCopyDeclaredValidIsStillUpdatedForALaterChange) {
  Art& lc = makeLiveCopy("starred");
  run("rect 215 133 3 5 fill #20a040 stroke none as inner");
  makeLiveCopy("dotted", "other");
  run("sibling inner as sib; arrange starred into-bottom sib/edit");
  run("arrange starred below sib");
  EXPECT_EQ(alerts().back(), morvellan::kSameSymbolAlert);
  EXPECT_FALSE(lc.dirty);
}

// With nothing selected the palette shows the live copy the drawing tools aim into; once a
// double click deleted it, the palette shows that nothing is left to work on.
TEST_F(SessionRegressionsTest, ThePaletteForgetsALiveCopyItDeletedWithNothingSelected) {
  for (const char* thumbnail : {"initial", "current"}) {
    SCOPED_TRACE(thumbnail);
    run(std::string("close;") + kSwatchesAndSymbols);
    makeLiveCopy("dotted");
    run("select none");
    ASSERT_TRUE(item(morvellan::kLinkItem).visible);
    run(std::string("double-click ") + thumbnail);  // both presses go through
    EXPECT_EQ(host().documents().findLabelled("lc"), nullptr);
    EXPECT_FALSE(item(morvellan::kLinkItem).visible);
  }
}

// With nothing selected the palette shows the live copy the drawing tools aim into; deleting it
// changes no selection, so a command on the palette first makes sure it is still there.
TEST_F(SessionRegressionsTest, PaletteCommandsLeaveALiveCopyDeletedWithNothingSelected) {
  const struct {
    const char* name;
    int32_t item;       // 0: the palette menu's Show Clipped
    bool enabledStill;  // the command runs, and finds the live copy gone
  } cases[] = {
      {"link", morvellan::kLinkItem, true},
      {"target", morvellan::kTargetItem, false},
      {"bounding box", morvellan::kBoundingBoxItem, false},
      {"new", morvellan::kNewItem, true},
      {"show clipped", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run(std::string("close;") + kSwatchesAndSymbols);
    makeLiveCopy("dotted");
    run("delete lc/edit/0; delete lc");
    const std::string before = dump();
    if (c.item != 0) {
      click(c.item);
    } else {
      run("palette-menu \"Show Clipped\"");
    }
    EXPECT_EQ(dump(), before);
    if (c.enabledStill) {
      EXPECT_FALSE(item(morvellan::kLinkItem).visible) << "the palette is up to date";
    }
  }
}

// A thumbnail's click that finds its live copy gone once its time has passed (the drawing tools
// aimed elsewhere, with nothing selected) leaves the palette showing that nothing is left to work
// on, so that New cannot be clicked for it.
TEST_F(SessionRegressionsTest, AThumbnailClickThatFindsItsLiveCopyGoneBringsThePaletteUpToDate) {
  makeLiveCopy("starred");
  run("select none; isolate none; click initial; wait 300");
  EXPECT_FALSE(item(morvellan::kNewItem).enabled);
}

// A click on a thumbnail acts once the time for a double click has passed, on the live copy it
// was made for, and only while that one is still selected.
TEST_F(SessionRegressionsTest, AThumbnailClickActsOnlyOnTheLiveCopyStillSelected) {
  const struct {
    const char* name;
    const char* meanwhile;  // within the time for a double click
  } cases[] = {
      {"released", "menu Object/Morvellan/Release"},
      {"deleted", "delete lc"},
      {"another live copy chosen", "select other"},
  };
  for (const auto& c : cases) {
    for (const int32_t thumbnail :
         {morvellan::kInitialThumbnailItem, morvellan::kCurrentThumbnailItem}) {
      SCOPED_TRACE(std::string(c.name) + ", thumbnail " + std::to_string(thumbnail));
      run(std::string("close;") + kSwatchesAndSymbols);
      makeLiveCopy("dotted", "other");
      makeLiveCopy("striped");
      run("ellipse 200 150 3 3 fill #00a000 stroke none; select lc");
      clickItem(host(), palette(), thumbnail);
      run(std::string("wait 100;") + c.meanwhile);
      const std::string before = dump();
      run("wait 200");
      EXPECT_EQ(dump(), before);
    }
  }
}

}  // namespace
}  // namespace refhost::testing
