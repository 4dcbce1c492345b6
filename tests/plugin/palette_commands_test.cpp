// The palette's buttons and thumbnails at work through clicks in the host: each does what its
// command says and names its undo step.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/document/undo_history.h"
#include "host/plugins/notifiers.h"
#include "host/ui/palette_actions.h"
#include "palette/palette_layout.h"
#include "plugin/resource_ids.h"
#include "plugin_group_fixture.h"

namespace refhost::testing {
namespace {

using morvellan::kBoundingBoxItem;
using morvellan::kCurrentThumbnailItem;
using morvellan::kInitialThumbnailItem;
using morvellan::kLinkItem;
using morvellan::kTargetItem;

class PaletteCommandsTest : public PluginGroupFixture {
 protected:
  void click(int32_t itemId, int32_t modifiers = 0) {
    clickItem(host(), palette(), itemId, modifiers);
  }
  void doubleClick(int32_t itemId) { doubleClickItem(host(), palette(), itemId); }
  void wait(uint64_t milliseconds) { waitFor(host(), milliseconds); }
  std::string stripes() { return dumpedDefinition("Stripes", false); }
  // A live copy of Stripes with a green dot drawn into it, selected as after the drawing.
  Art& editedLiveCopy() {
    Art& lc = makeLiveCopy("striped");
    run("ellipse 200 150 3 3 fill #00a000 stroke none as dot; select lc");
    return lc;
  }
  bool holdsGreen(const std::string& text) { return text.find("0.627451") != std::string::npos; }
  // The undo texts of the document's steps, newest first.
  std::vector<std::string> steps() {
    std::vector<std::string> texts;
    const UndoHistory* history = host().documents().journal().history(document());
    if (history == nullptr) return texts;
    for (const auto& step : history->undoable()) texts.push_back(step->undoText);
    return texts;
  }
  HostPoint centreOf(const Art& art) {
    const HostRect bounds = host().documents().bounds(art);
    return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
  }
  // How often plug-ins that keep symbols in their objects were told that definitions change.
  int64_t allowNotifyEditsHeard() {
    const Plugin* sibling = host().plugins().findByName("Kaleidra");
    EXPECT_NE(sibling, nullptr);
    return sibling == nullptr ? 0
                              : host().notifiers().deliveries(
                                    sibling->ref, "Quorvanta Allow Notify Edits Updates Notifier");
  }
  size_t errorDialogs() {
    return static_cast<size_t>(std::count_if(
        shown().begin(), shown().end(),
        [](const ShownDialog& dialog) { return dialog.resourceId == morvellan::kErrorDialogId; }));
  }
};

TEST_F(PaletteCommandsTest, AClickOnTheInitialStateRevertsOnceTheDoubleClickTimeHasPassed) {
  Art& lc = editedLiveCopy();
  const size_t edited = children(*lc.editArt).size();
  click(kInitialThumbnailItem);
  wait(249);
  EXPECT_EQ(children(*lc.editArt).size(), edited) << "a double click may still come";
  wait(1);
  EXPECT_EQ(children(*lc.editArt).size(), edited - 1) << "the initial tile again";
  EXPECT_EQ(lastStep(), "Undo Revert to Initial State");
  EXPECT_FALSE(holdsGreen(stripes())) << "the update wrote the initial tile into the swatch";
  run("undo");
  EXPECT_EQ(children(*lc.editArt).size(), edited);
}

TEST_F(PaletteCommandsTest, ADoubleClickOnTheInitialStatePutsTheSwatchBackAndDeletesTheLiveCopy) {
  editedLiveCopy();
  EXPECT_TRUE(holdsGreen(stripes()));
  doubleClick(kInitialThumbnailItem);
  EXPECT_EQ(host().documents().findLabelled("lc"), nullptr);
  EXPECT_FALSE(holdsGreen(stripes()));
  EXPECT_EQ(lastStep(), "Undo Revert to Initial State");
  wait(1000);
  EXPECT_EQ(pluginGlobals().selectedLiveCopy, 0u) << "the second click's timer found nothing";
}

TEST_F(PaletteCommandsTest, ADoubleClickOnTheCurrentStateDeletesTheLiveCopyAndKeepsTheSwatch) {
  editedLiveCopy();
  doubleClick(kCurrentThumbnailItem);
  wait(1000);
  EXPECT_EQ(host().documents().findLabelled("lc"), nullptr);
  EXPECT_TRUE(holdsGreen(stripes()));
  EXPECT_EQ(lastStep(), "Undo Reset Initial State");
}

TEST_F(PaletteCommandsTest, AResetMakesTheCurrentArtTheInitialState) {
  Art& lc = editedLiveCopy();
  const size_t edited = children(*lc.editArt).size();
  click(kCurrentThumbnailItem);
  wait(250);
  EXPECT_EQ(lastStep(), "Undo Reset Initial State");
  run("select lc");
  click(kInitialThumbnailItem);
  wait(250);
  EXPECT_EQ(children(*lc.editArt).size(), edited) << "reverted to the art as it was at the reset";
  EXPECT_TRUE(holdsGreen(stripes()));
}

TEST_F(PaletteCommandsTest, ThumbnailsDoNothingWithoutALiveCopy) {
  run("select striped");
  const std::string before = dump();
  click(kInitialThumbnailItem);
  wait(1000);
  doubleClick(kInitialThumbnailItem);
  wait(1000);
  EXPECT_EQ(dump(), before);
}

TEST_F(PaletteCommandsTest, UnlinkingLeavesTheSwatchAloneAndLinkingWritesItAtOnce) {
  Art& lc = makeLiveCopy("striped");
  run("select lc");
  click(kLinkItem);
  EXPECT_FALSE(flag(lc, "QuorvantaIsLn"));
  EXPECT_EQ(lastStep(), "Undo Unlink");
  EXPECT_EQ(item(kLinkItem).tip, "Current copy is not linked to swatch (click to link)");
  run("ellipse 200 150 3 3 fill #00a000 stroke none; select lc");
  EXPECT_FALSE(holdsGreen(stripes())) << "an unlinked live copy leaves its swatch";
  click(kLinkItem);
  EXPECT_TRUE(flag(lc, "QuorvantaIsLn"));
  EXPECT_TRUE(holdsGreen(stripes())) << "written at once";
  EXPECT_EQ(lastStep(), "Undo Link");
}

TEST_F(PaletteCommandsTest, TargetAimsTheDrawingToolsIntoTheLiveCopy) {
  Art& lc = makeLiveCopy("striped");
  run("isolate none; select lc");
  ASSERT_TRUE(item(kTargetItem).enabled);
  click(kTargetItem);
  EXPECT_EQ(lastStep(), "Undo Target with Drawing Tools");
  const InsertionPoint point = host().documents().insertionPoint(document());
  EXPECT_EQ(point.art, lc.editArt->handle);
  run("rect 195 145 2 2 fill #00a000 as drawn");
  EXPECT_EQ(object("drawn").parent, lc.editArt.get());
}

TEST_F(PaletteCommandsTest, TheBoundingBoxButtonMakesABoxThenSelectsIt) {
  Art& lc = makeLiveCopy("striped");
  run("select lc");
  ASSERT_EQ(item(kBoundingBoxItem).tip, "Make Bounding Box");
  click(kBoundingBoxItem);
  EXPECT_EQ(lastStep(), "Undo Make Bounding Box");
  EXPECT_TRUE(flag(lc, "QuorvantaHsRA"));
  Art* box = lc.editArt->lastChild;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->type, ArtType::Path);
  EXPECT_NE(box->attributes & kArtSelected, 0u) << "the new box is selected";

  // One object inside the live copy selected, as the direct selection leaves it: the palette
  // still shows the live copy, and with Shift the box joins the selection.
  run("direct lc/edit/0");
  ASSERT_EQ(item(kBoundingBoxItem).tip, "Select Bounding Box");
  click(kBoundingBoxItem, ADM_MODIFIER_SHIFT);
  EXPECT_EQ(lastStep(), "Undo Select Bounding Box");
  EXPECT_NE(lc.editArt->firstChild->attributes & kArtSelected, 0u);
  EXPECT_NE(box->attributes & kArtSelected, 0u);
  // Without it, the box alone.
  run("direct lc/edit/0");
  click(kBoundingBoxItem);
  EXPECT_EQ(lc.editArt->firstChild->attributes & kArtSelected, 0u);
  EXPECT_NE(box->attributes & kArtSelected, 0u);
}

// A click on each thumbnail within the time for a double click: each timer acts on its own live
// copy and names its own step. The reset comes first and makes the edited art the initial
// state, so the revert after it keeps the green dot.
TEST_F(PaletteCommandsTest, ClicksOnBothThumbnailsBothTakeEffectInOrder) {
  Art& lc = editedLiveCopy();
  const size_t edited = children(*lc.editArt).size();
  click(kCurrentThumbnailItem);
  wait(100);
  click(kInitialThumbnailItem);
  wait(1000);
  const std::vector<std::string> made = steps();
  ASSERT_GE(made.size(), 2u);
  EXPECT_EQ(made[0], "Undo Revert to Initial State");
  EXPECT_EQ(made[1], "Undo Reset Initial State");
  EXPECT_TRUE(holdsGreen(dumpedDefinition("Stripes__", false))) << "the reset took place";
  EXPECT_EQ(children(*lc.editArt).size(), edited) << "reverted to the art of the reset";
}

// The second press of a double click that finds the live copy gone ends in no click, since the
// palette disables the thumbnail at once; the next real click on a thumbnail still acts.
TEST_F(PaletteCommandsTest, ASecondPressThatEndsInNoClickLeavesTheNextClickAlone) {
  makeLiveCopy("dotted", "gone");
  // Nothing selected: the palette shows the live copy that takes the drawing, and deleting it
  // brings no news of the selection.
  run("select none");
  ASSERT_TRUE(item(kCurrentThumbnailItem).enabled);
  click(kCurrentThumbnailItem);
  run("delete gone");
  click(kCurrentThumbnailItem);
  EXPECT_FALSE(item(kCurrentThumbnailItem).enabled);
  wait(1000);

  Art& lc = editedLiveCopy();
  const size_t edited = children(*lc.editArt).size();
  click(kInitialThumbnailItem);
  wait(250);
  EXPECT_EQ(lastStep(), "Undo Revert to Initial State");
  EXPECT_EQ(children(*lc.editArt).size(), edited - 1) << "the initial tile again";
}

// The user deleted everything in the live copy: with no art there is no place to keep, and the
// initial art comes back where placing it puts it, on the view's centre, as at Make.
TEST_F(PaletteCommandsTest, ARevertOfAnEmptiedLiveCopyPlacesTheArtAsMakeDid) {
  Art& lc = makeLiveCopy("striped");
  const HostPoint made = centreOf(*lc.editArt);
  run("delete lc/edit/0");
  ASSERT_TRUE(children(*lc.editArt).empty());
  click(kInitialThumbnailItem);
  wait(250);
  ASSERT_EQ(children(*lc.editArt).size(), 1u);
  const HostPoint reverted = centreOf(*lc.editArt);
  EXPECT_EQ(reverted.h, made.h);
  EXPECT_EQ(reverted.v, made.v);
}

// A swatch list that fails to take the new swatch is a failure like any other: the user is told
// once, and the new pattern goes again, so that nothing is left without a swatch.
TEST_F(PaletteCommandsTest, ANewSwatchTheListCannotTakeIsReported) {
  editedLiveCopy();
  const size_t patterns = document().patterns.size();
  const size_t swatches = document().swatches.size();
  run("fail \"AI Swatch List Suite.insertNthSwatch\" 1; click new alt; fail clear");
  EXPECT_EQ(errorDialogs(), 1u);
  EXPECT_EQ(document().patterns.size(), patterns);
  EXPECT_EQ(document().swatches.size(), swatches);
}

// Every redefinition of a symbol is announced first to the plug-ins that keep symbols in their
// objects: the reset, the double click that puts the symbol back, and linking again.
TEST_F(PaletteCommandsTest, SymbolRedefinitionsAreAnnounced) {
  const struct {
    const char* name;
    const char* setup;
    const char* command;
  } cases[] = {
      {"reset", "", "click current; wait 250"},
      {"put back", "", "double-click initial; wait 1000"},
      {"link", "click link;", "click link"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run(std::string("close;") + kSwatchesAndSymbols);
    makeLiveCopy("starred");
    run(std::string("rect 300 200 4 4 fill #000000; select lc;") + c.setup);
    const int64_t heard = allowNotifyEditsHeard();
    run(c.command);
    EXPECT_EQ(allowNotifyEditsHeard(), heard + 1);
  }
}

// Unlinking a symbol live copy leaves its symbol as it is; linking it again writes the live
// copy's art into the symbol at once, as one step.
TEST_F(PaletteCommandsTest, UnlinkingAndLinkingASymbolLiveCopy) {
  Art& lc = makeLiveCopy("starred");
  run("select lc");
  const std::string star = dumpedDefinition("Star", true);
  click(kLinkItem);
  EXPECT_FALSE(flag(lc, "QuorvantaIsLn"));
  EXPECT_EQ(item(kLinkItem).tip, "Current copy is not linked to symbol (click to link)");
  run("rect 300 200 4 4 fill #00a000 stroke none; select lc");
  EXPECT_EQ(dumpedDefinition("Star", true), star) << "an unlinked live copy leaves its symbol";
  click(kLinkItem);
  EXPECT_TRUE(flag(lc, "QuorvantaIsLn"));
  EXPECT_EQ(lastStep(), "Undo Link");
  EXPECT_TRUE(holdsGreen(dumpedDefinition("Star", true))) << "written at once";
  EXPECT_TRUE(alerts().empty());
  run("undo");
  EXPECT_EQ(dumpedDefinition("Star", true), star);
}

// A live copy whose swatch was deleted, shown right after another live copy: the palette names
// its initial state, not the swatch of the live copy shown before.
TEST_F(PaletteCommandsTest, ALiveCopyWhoseSwatchIsGoneIsNamedByItsInitialState) {
  makeLiveCopy("striped", "first");
  makeLiveCopy("dotted", "second");
  run("delete dotted; swatch delete Dots; select first; select second");
  paintPalette(host(), palette());
  EXPECT_EQ(item(morvellan::kSelectionNameItem).drawnTexts(), std::vector<std::string>{"Dots__"});
}

}  // namespace
}  // namespace refhost::testing
