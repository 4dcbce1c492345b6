// The palette's buttons and thumbnails at work through clicks in the host: each does what its
// command says and names its undo step.
#include <gtest/gtest.h>

#include "host/ui/palette_actions.h"
#include "palette/palette_layout.h"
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

}  // namespace
}  // namespace refhost::testing
