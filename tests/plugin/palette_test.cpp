// The options palette in a started host: where it opens and what it keeps across restarts, its
// items and menu, the tracking of modifier keys, how its items follow the selection, and the
// picture a person sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/actions/menu_actions.h"
#include "host/ui/dialog_manager.h"
#include "session_fixture.h"
#if MORVELLAN_PICTURES
#include "tests/common/png_picture.h"
#endif

namespace refhost::testing {
namespace {

using namespace morvellan;

// Each drawing helper paints the whole palette before reading an item, so what it reports comes
// from a fresh painting under the current selection, not from an earlier one.
class PaletteTest : public SessionFixture {
 protected:
  std::vector<std::string> drawnTexts(int32_t id) {
    paintPalette(host(), palette());
    return item(id).drawnTexts();
  }
  // The kinds of drawing an item's last painting did.
  std::vector<DrawOp::Kind> drawnKinds(int32_t id) {
    paintPalette(host(), palette());
    // The kinds come in the order the item drew them, so a kind can appear more than once.
    std::vector<DrawOp::Kind> kinds;
    for (const DrawOp& op : item(id).drawn) kinds.push_back(op.kind);
    return kinds;
  }
  // True when at least one drawing of that kind appears, however many there are; each call paints
  // again through drawnKinds.
  bool drew(int32_t id, DrawOp::Kind kind) {
    const auto kinds = drawnKinds(id);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
  }
  // Both the kind and the picture id must match, so a Picture drawing with another id does not
  // count, and an item that drew nothing gives false.
  bool drewPicture(int32_t id, int32_t pictureId) {
    paintPalette(host(), palette());
    for (const DrawOp& op : item(id).drawn) {
      if (op.kind == DrawOp::Kind::Picture && op.pictureId == pictureId) return true;
    }
    return false;
  }
  // Show Clipped is taken as the first entry of the palette's dialog menu; the item-order test
  // checks that entry's text, and later tests read its check mark from here.
  MenuEntry& showClippedEntry() {
    DialogItem* menu = palette().item(ADM_DIALOG_MENU_ITEM);
    EXPECT_NE(menu, nullptr);
    EXPECT_NE(menu->list, nullptr);
    EXPECT_FALSE(menu->list->entries.empty());
    return *menu->list->entries.front();
  }
  const Globals& globals() { return pluginGlobals(); }
};

// One case per host version and screen size. The expected position is half the screen, truncated:
// 1920×1080 gives 960, 540, and 1366×767 gives 683, 383. The size depends only on the version: 12
// gives 212×161, while 13 and 16 give 210×125.
TEST_F(PaletteTest, OpensAtTheScreenCentreInItsDockGroupOnAFirstStart) {
  const struct {
    int32_t appVersion;
    int32_t screenWidth, screenHeight;
    int32_t left, top, width, height;
  } cases[] = {
      {12, 1920, 1080, 960, 540, 212, 161},
      {12, 1366, 767, 683, 383, 212, 161},
      {13, 1920, 1080, 960, 540, 210, 125},
      {16, 1280, 800, 640, 400, 210, 125},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.appVersion);
    // Each case resets the host with its version and screen before starting, so nothing from the
    // previous case's palette carries over.
    resetHost({c.appVersion, c.screenWidth, c.screenHeight});
    host().start();
    const Dialog& dialog = palette();
    EXPECT_TRUE(dialog.visible);
    EXPECT_EQ(dialog.left, c.left);
    EXPECT_EQ(dialog.top, c.top);
    EXPECT_EQ(dialog.width, c.width);
    EXPECT_EQ(dialog.height, c.height);
    EXPECT_EQ(dialog.caption, "Morvellan");
    EXPECT_EQ(dialog.dockGroup, "Quorvanta dialogs");
    // This dock code is also what the damaged-preferences test falls back to.
    EXPECT_EQ(dialog.dockCode, 0x10000);
    // The plug-in's globals must hold the same dialog reference the host made, since later tests
    // read the palette's state through both.
    EXPECT_EQ(globals().paletteDialog, dialog.ref);
  }
}

TEST_F(PaletteTest, MakesItsItemsInOrderWithTheirPicturesTextsAndTips) {
  host().start();
  const struct {
    int32_t id;
    const char* type;
    HostPixelRect rect;
    int32_t picture, disabledPicture;
    const char* text;
    const char* tip;
  } expected[] = {
      {3, "ADM Picture Push Button Type", {5, 2, 205, 22}, 5043, 0, "", ""},
      {5, "ADM Picture Push Button Type", {172, 49, 200, 68}, -16010, -16012, "", ""},
      // The bounding-box button's picture and the Make button's tip come with the state update
      // that follows the palette's creation.
      {4, "ADM Picture Push Button Type", {144, 49, 172, 68}, kMakeBoundingBoxIcon, 5055, "", ""},
      {6, "ADM Text Push Button Type", {145, 74, 199, 93}, 0, 0, "Make", "Make Live Copy"},
      {8, "ADM Picture Static Type", {26, 103, 38, 115}, 0, 0, "", ""},
      {7, "ADM Picture Static Type", {41, 103, 205, 115}, 0, 0, "", ""},
      {14,
       "ADM Picture Static Type",
       {5, 43, 59, 97},
       0,
       0,
       "",
       "Click to revert to this state (double-click to delete the live copy)"},
      {11, "ADM Text Static Type", {19, 27, 49, 37}, 0, 0, "Initial", ""},
      {15,
       "ADM Picture Static Type",
       {71, 43, 125, 97},
       0,
       0,
       "",
       "Click to reset the initial state (double-click to delete the live copy)"},
      {12, "ADM Text Static Type", {81, 27, 116, 37}, 0, 0, "Current", ""},
      {9, "ADM Picture Static Type", {126, 73, 141, 97}, 0, 0, "", ""},
      {10,
       "ADM Picture Static Type",
       {126, 43, 141, 67},
       5056,
       5057,
       "",
       "Click to target with drawing tools"},
  };
  // Creation order is read from the dialog's item list. The dialog menu item is left out because
  // it is not one of the expected items.
  std::vector<int32_t> order;
  for (const auto& made : palette().items) {
    if (made->id != ADM_DIALOG_MENU_ITEM) order.push_back(made->id);
  }
  EXPECT_EQ(order, (std::vector<int32_t>{3, 5, 4, 6, 8, 7, 14, 11, 15, 12, 9, 10}));
  for (const auto& e : expected) {
    SCOPED_TRACE(e.id);
    const DialogItem& made = item(e.id);
    EXPECT_EQ(made.type, e.type);
    EXPECT_EQ(made.rect.left, e.rect.left);
    EXPECT_EQ(made.rect.top, e.rect.top);
    EXPECT_EQ(made.rect.right, e.rect.right);
    EXPECT_EQ(made.rect.bottom, e.rect.bottom);
    EXPECT_EQ(made.pictureId, e.picture);
    EXPECT_EQ(made.disabledPictureId, e.disabledPicture);
    EXPECT_EQ(made.text, e.text);
    // For items 4 and 5 the tip is not compared, because the state update that follows creation
    // changes them.
    if (e.id != 4 && e.id != 5) {
      EXPECT_EQ(made.tip, e.tip);  // the others' are set by the state update
    }
  }
  // ANDing with the constant and comparing to it checks that every bit of the constant is set in
  // the mask. Extra bits may be set too.
  EXPECT_EQ(item(kMakeItem).mask & 0x80E600E6u, 0x80E600E6u);
  EXPECT_EQ(item(kSelectionNameItem).style, 4);
  EXPECT_EQ(showClippedEntry().text, "Show Clipped");
  // The setting starts off, so the entry starts unchecked.
  EXPECT_FALSE(showClippedEntry().checked);
}

// What the palette shows for one selection.
struct Shown {
  bool kindVisible;
  int32_t kindPicture;
  const char* kindTip;
  const char* name;
  bool makeEnabled;
  const char* makeTip;
  bool newEnabled;
  const char* newTip;
  bool boxEnabled;
  const char* boxTip;
  bool currentEnabled;
  bool linkVisible;
  bool targetVisible;
  bool initialSwatch;  // the Initial thumbnail shows a swatch
  bool mixedIcon;      // the Initial thumbnail shows the mixed selection's icon
};

// Two patterns, or a pattern with a symbol, both count as "Mixed items". Those cases show no kind,
// offer no Make and draw the mixed icon in place of a swatch.
TEST_F(PaletteTest, ItemsFollowTheSelection) {
  const struct {
    const char* selection;
    Shown shown;
  } cases[] = {
      {"select none",
       {false, 0, "", "No pattern or symbol art selected", false, "Make Live Copy", false, "",
        false, "Select Bounding Box", false, false, false, false, false}},
      {"select striped",
       {true, 5050, "Indicates Pattern Swatch", "Stripes", true, "Make Live Copy", false,
        "New Pattern Swatch", false, "Select Bounding Box", false, false, false, true, false}},
      {"select starred",
       {true, 5051, "Indicates Symbol", "Star", true, "Make Live Copy", false, "New Symbol", false,
        "Select Bounding Box", false, false, false, true, false}},
      {"select striped dotted",
       {false, 0, "", "Mixed items", false, "Make Live Copy", false, "", false,
        "Select Bounding Box", false, false, false, false, true}},
      {"select striped starred",
       {false, 0, "", "Mixed items", false, "Make Live Copy", false, "", false,
        "Select Bounding Box", false, false, false, false, true}},
  };
  // All cases share one started host and document, and each case's selection command decides what
  // the palette shows for that case.
  host().start();
  run(kSwatchesAndSymbols);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selection);
    run(c.selection);
    const Shown& s = c.shown;
    EXPECT_EQ(item(kKindItem).visible, s.kindVisible);
    // The kind item's picture and tip are compared only when it is visible, since a hidden item
    // shows neither.
    if (s.kindVisible) {
      EXPECT_EQ(item(kKindItem).pictureId, s.kindPicture);
      EXPECT_EQ(item(kKindItem).tip, s.kindTip);
    }
    EXPECT_EQ(drawnTexts(kSelectionNameItem), std::vector<std::string>{s.name});
    EXPECT_EQ(item(kMakeItem).enabled, s.makeEnabled);
    EXPECT_EQ(item(kMakeItem).tip, s.makeTip);
    EXPECT_EQ(item(kNewItem).enabled, s.newEnabled);
    EXPECT_EQ(item(kNewItem).tip, s.newTip);
    EXPECT_EQ(item(kBoundingBoxItem).enabled, s.boxEnabled);
    EXPECT_EQ(item(kBoundingBoxItem).tip, s.boxTip);
    EXPECT_EQ(item(kCurrentThumbnailItem).enabled, s.currentEnabled);
    EXPECT_EQ(item(kLinkItem).visible, s.linkVisible);
    EXPECT_EQ(item(kTargetItem).visible, s.targetVisible);
    // The Initial thumbnail's tip is expected exactly when Make is not offered. For example,
    // "select striped" enables Make and so turns the tip off, while "select none" turns it on.
    EXPECT_EQ(item(kInitialThumbnailItem).tipEnabled, !s.makeEnabled);
    EXPECT_EQ(drew(kInitialThumbnailItem, DrawOp::Kind::Swatch), s.initialSwatch);
    EXPECT_EQ(drewPicture(kInitialThumbnailItem, kMixedIcon), s.mixedIcon);
    // Without a live copy, the Current thumbnail never draws a swatch but still draws its recessed
    // frame.
    EXPECT_FALSE(drew(kCurrentThumbnailItem, DrawOp::Kind::Swatch));
    EXPECT_TRUE(drew(kCurrentThumbnailItem, DrawOp::Kind::RecessedFrame));
  }
}

// Started with no document, the palette shows what nothing selected offers, before any news of
// the selection; the menu offers no Make either.
TEST_F(PaletteTest, BeforeAnyDocumentThePaletteOffersNothing) {
  // The host is started without kSwatchesAndSymbols, so the palette's state comes only from its
  // start.
  host().start();
  EXPECT_FALSE(item(kKindItem).visible);
  EXPECT_EQ(drawnTexts(kSelectionNameItem),
            std::vector<std::string>{"No pattern or symbol art selected"});
  EXPECT_FALSE(item(kMakeItem).enabled);
  EXPECT_FALSE(item(kNewItem).enabled);
  EXPECT_FALSE(item(kBoundingBoxItem).enabled);
  EXPECT_FALSE(item(kCurrentThumbnailItem).enabled);
  EXPECT_FALSE(item(kLinkItem).visible);
  EXPECT_FALSE(item(kTargetItem).visible);
  EXPECT_FALSE(drew(kInitialThumbnailItem, DrawOp::Kind::Swatch));
  EXPECT_FALSE(drewPicture(kInitialThumbnailItem, kMixedIcon));
  // Only the Make entry's state is checked; other menu entries may be in any state.
  for (const ShownMenuItem& shown : showMenus(host())) {
    if (shown.path == "Object/Morvellan/Make") {
      EXPECT_FALSE(shown.enabled);
    }
  }
  // Choosing the disabled entry raises MenuChoiceError from the menu helper, and nothing may be
  // shown to the user as a result.
  EXPECT_THROW(chooseMenuItem(host(), "Object/Morvellan/Make"), MenuChoiceError);
  EXPECT_TRUE(shown().empty()) << "no alert, no error";
}

// A swatch whose tile holds a Kaleidra object carries the mark on its tile's first child, as
// the live copy's update leaves it.
TEST_F(PaletteTest, ASwatchHoldingKaleidraArtIsShownAsSuch) {
  // The mark is written straight into the store's dictionary for the first child of the Stripes
  // tile, without going through the plug-in. The two ASSERTs keep the dereference from running on
  // a missing pattern or an empty tile.
  host().start();
  run(kSwatchesAndSymbols);
  Documents& documents = host().documents();
  Pattern* stripes = documents.findPatternNamed(*documents.current(), "Stripes", false);
  ASSERT_NE(stripes, nullptr);
  ASSERT_NE(stripes->art->firstChild, nullptr);
  documents.store().dictionaryOf(*stripes->art->firstChild).entries["QuorvantaHsKD"] = true;

  // Selecting after the mark is set makes the palette read the tile again, so the kind icon, the
  // tips and hasSiblingArt follow the mark.
  run("select striped");
  EXPECT_EQ(item(kKindItem).pictureId, kSiblingPatternIcon);
  EXPECT_EQ(item(kKindItem).tip, "Indicates Kaleidra Pattern Swatch");
  EXPECT_EQ(item(kMakeItem).tip, "Make Live Copy (Alt-click to expand Kaleidra patterns)");
  EXPECT_TRUE(globals().hasSiblingArt);

  // Selecting the symbol clears the flag again, so the flag reflects the current selection and is
  // not kept from earlier.
  run("select starred");
  EXPECT_FALSE(globals().hasSiblingArt) << "only a pattern swatch holds Kaleidra art";
}

// The menu command flips the global and the check mark together. With no live copy it names no
// undo step, and a second choice turns both back off.
TEST_F(PaletteTest, ShowClippedWithoutALiveCopyOnlyTogglesTheSetting) {
  host().start();
  run(kSwatchesAndSymbols + std::string(";select striped"));
  choosePaletteMenu(host(), palette(), "Show Clipped");
  EXPECT_TRUE(showClippedEntry().checked);
  EXPECT_TRUE(globals().showClipped);
  EXPECT_TRUE(host().pendingUndoTexts().undo.empty()) << "nothing to undo was named";
  choosePaletteMenu(host(), palette(), "Show Clipped");
  EXPECT_FALSE(showClippedEntry().checked);
  EXPECT_FALSE(globals().showClipped);
}

// The keys held on a button live for the command the click runs, and go with it.
TEST_F(PaletteTest, TrackingRecordsTheModifierKeysOfAClick) {
  host().start();
  run(kSwatchesAndSymbols + std::string(";select striped"));
  DialogItem& make = item(kMakeItem);
  // The press alone: the tracking has seen the keys, no command has run yet.
  host().dialogs().track(
      make, MouseEvent{MouseEvent::Kind::Press, ADM_MODIFIER_SHIFT | ADM_MODIFIER_ALT, 1});
  EXPECT_TRUE(globals().shiftDown);
  EXPECT_TRUE(globals().altDown);
  EXPECT_FALSE(globals().ctrlDown);
  // The full click runs the Make command, and once it has run the Shift and Alt flags read false
  // again.
  clickItem(host(), palette(), kMakeItem, ADM_MODIFIER_SHIFT | ADM_MODIFIER_ALT);
  EXPECT_FALSE(globals().shiftDown);
  EXPECT_FALSE(globals().altDown);
}

TEST_F(PaletteTest, PlacementVisibilityAndShowClippedSurviveARestart) {
  host().start();
  Dialog& first = palette();
  // The dialog's fields are set directly, as a drag and re-dock by the user would leave them;
  // closing afterwards makes the saved visibility false.
  first.left = 40;  // the user drags the palette and docks it elsewhere
  first.top = 60;
  first.dockGroup = "Swatches and brushes";
  first.dockCode = 0x20003;
  choosePaletteMenu(host(), first, "Show Clipped");
  closePalette(host(), first);

  // Shutdown is what writes the palette's values into the host preferences read just below.
  host().shutdown();
  const auto& saved = host().preferences();
  EXPECT_EQ(*saved.text(kPaletteName, "DockGroup"), "Swatches and brushes");
  EXPECT_EQ(saved.integer(kPaletteName, "DockCode"), 0x20003);
  EXPECT_EQ(saved.boolean(kPaletteName, "Visible"), false);
  EXPECT_EQ(saved.boolean(kPaletteName, "ShowClip"), true);

  // Through the preferences file, as the next run of the application reads it.
  const auto file = std::filesystem::path(::testing::TempDir()) / "palette-prefs.txt";
  // Clearing after writing means the next start can see only what the file gave back, so the file
  // round trip itself is tested.
  host().preferences().writeFile(file);
  host().preferences().clear();
  host().preferences().readFile(file);
  std::filesystem::remove(file);

  host().start();
  const Dialog& again = palette();
  EXPECT_EQ(again.left, 40);
  EXPECT_EQ(again.top, 60);
  EXPECT_EQ(again.dockGroup, "Swatches and brushes");
  EXPECT_EQ(again.dockCode, 0x20003);
  // The palette stays closed on restart because it was closed before shutdown.
  EXPECT_FALSE(again.visible);
  EXPECT_TRUE(globals().showClipped);
  EXPECT_TRUE(showClippedEntry().checked);
}

// An empty dock group with code 0 must be restored as undocked, not replaced by the default group
// and code.
TEST_F(PaletteTest, AnUndockedPaletteStaysUndockedAfterARestart) {
  host().start();
  palette().dockGroup.clear();  // the user drags it out of its group
  palette().dockCode = 0;
  host().shutdown();
  host().start();
  EXPECT_EQ(palette().dockGroup, "");
  EXPECT_EQ(palette().dockCode, 0);
}

TEST_F(PaletteTest, DamagedOrOverlongPreferencesFallBackToWhatFits) {
  const auto file = std::filesystem::path(::testing::TempDir()) / "damaged-prefs.txt";
  {
    std::ofstream out(file, std::ios::binary);
    // The file is written in binary so the bytes go out as given. The last line is built with an
    // explicit length of 3 because a C string would stop at its leading NUL.
    out << "QuorvantaMorvellanDialog/DlgLocation=left of the screen\n"
        << "QuorvantaMorvellanDialog/DockCode=many\n"
        << "QuorvantaMorvellanDialog/Visible=perhaps\n"
        << "QuorvantaMorvellanDialog/ShowClip=\x01\x02\n"
        << "QuorvantaMorvellanDialog/DockGroup=" << std::string(100, 'g') << "\n"
        << "no separator at all\n"
        << std::string("\0\xff\xfe", 3) << "\n";
  }
  // Each unreadable value falls back on its own: the centre 960, 540 as on a 1920×1080 first
  // start, visible, Show Clipped off and the default dock code. The 100-character group comes back
  // as 63 characters.
  host().preferences().readFile(file);
  std::filesystem::remove(file);
  host().start();
  const Dialog& dialog = palette();
  EXPECT_EQ(dialog.left, 960);
  EXPECT_EQ(dialog.top, 540);
  EXPECT_TRUE(dialog.visible);
  EXPECT_FALSE(globals().showClipped);
  EXPECT_EQ(dialog.dockCode, 0x10000);
  EXPECT_EQ(dialog.dockGroup, std::string(63, 'g')) << "cut to what the plug-in's buffer holds";
}

TEST_F(PaletteTest, ARenderedThumbnailShowsThePatternsColour) {
#if !MORVELLAN_PICTURES
  GTEST_SKIP() << "this host is built without pictures";
#else
  host().start();
  run(kSwatchesAndSymbols + std::string(";select striped"));
  const auto file = std::filesystem::path(::testing::TempDir()) / "palette.png";
  // The picture is a PNG file in the temp directory, removed once its pixel has been read.
  renderPalette(host(), palette(), file);
  const PngPicture picture(file);
  ASSERT_TRUE(picture.readable());
  // The middle of the Initial thumbnail, below the title bar.
  const uint32_t pixel = picture.pixel((5 + 59) / 2, (43 + 97) / 2 + 18);
  // Red, green and blue are taken from bits 16–23, 8–15 and 0–7 of the packed pixel, and the test
  // expects a strongly red pixel.
  const int red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff, blue = pixel & 0xff;
  std::filesystem::remove(file);
  EXPECT_GT(red, 150);
  EXPECT_LT(green, 90);
  EXPECT_LT(blue, 90);
#endif
}

TEST_F(PaletteTest, ALiveCopyOffersItsOwnCommands) {
  const struct {
    const char* source;
    const char* name;
    const char* newTip;
    bool boxEnabled;
    const char* boxTip;
  } cases[] = {
      // The tile is one filled square: more than a bounding box, which can be made.
      {"striped", "Stripes", "New Pattern Swatch", true, "Make Bounding Box"},
      {"starred", "Star", "New Symbol", false, "Select Bounding Box"},
  };
  host().start();
  run(kSwatchesAndSymbols);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    // The Make menu both makes the live copy and leaves it selected, so the palette shows the live
    // copy's own commands.
    run(std::string("select ") + c.source + "; menu Object/Morvellan/Make");
    EXPECT_FALSE(item(kMakeItem).enabled);
    EXPECT_TRUE(item(kNewItem).enabled);
    EXPECT_EQ(item(kNewItem).tip, c.newTip);
    EXPECT_TRUE(item(kCurrentThumbnailItem).enabled);
    EXPECT_TRUE(item(kLinkItem).visible);
    // The fifth character of the New tip tells the two kinds apart: "New Pattern Swatch"[4] is
    // 'P', which gives "swatch", and "New Symbol"[4] is 'S', which gives "symbol".
    EXPECT_EQ(item(kLinkItem).tip, std::string("Current copy is linked to ") +
                                       (c.newTip[4] == 'P' ? "swatch" : "symbol") +
                                       " (click to break link)");
    EXPECT_TRUE(item(kTargetItem).visible);
    // Right after Make the insertion point is already inside the live copy, which is why Target is
    // visible but disabled.
    EXPECT_FALSE(item(kTargetItem).enabled) << "the drawing tools already aim into it";
    EXPECT_EQ(item(kBoundingBoxItem).enabled, c.boxEnabled);
    EXPECT_EQ(item(kBoundingBoxItem).tip, c.boxTip);
    EXPECT_EQ(drawnTexts(kSelectionNameItem), std::vector<std::string>{c.name});
    EXPECT_TRUE(drewPicture(kLinkItem, kLinkedIcon));
    EXPECT_TRUE(drew(kCurrentThumbnailItem, DrawOp::Kind::Swatch));
    EXPECT_TRUE(drew(kInitialThumbnailItem, DrawOp::Kind::Swatch));

    // With nothing selected, the live copy that holds the insertion point stands for the
    // selection.
    run("select none");
    // With nothing selected, the Link item and the name still come from the live copy that holds
    // the insertion point.
    EXPECT_TRUE(item(kLinkItem).visible);
    EXPECT_EQ(drawnTexts(kSelectionNameItem), std::vector<std::string>{c.name});
  }
}

// A live copy's record carries its own Show Clipped; one without the key leaves the setting.
TEST_F(PaletteTest, ALiveCopysShowClippedSetsTheCheckMark) {
  host().start();
  run(kSwatchesAndSymbols);
  run("select striped; menu Object/Morvellan/Make; label first @top");
  run("select none");
  // The toggle is made with nothing selected, so it sets the value the next Make records, and the
  // second live copy is made clipped.
  choosePaletteMenu(host(), palette(), "Show Clipped");  // the next Make's setting: on
  run("select dotted; menu Object/Morvellan/Make; label second @top");
  Documents& documents = host().documents();
  // Removing the key from the first record tests a record that has no Show Clipped entry at all.
  documents.store().dictionaryOf(object("first")).entries.erase("QuorvantaShCl");

  run("select second");
  EXPECT_TRUE(showClippedEntry().checked) << "the second live copy was made clipped";
  // Selecting none first forces a fresh reading of the first record. Because that record has no
  // key, the check mark left by the second selection stays.
  run("select none; select first");
  EXPECT_TRUE(showClippedEntry().checked) << "a record without the key leaves the mark";
  // An explicit false in the record does override the check mark on the next selection.
  documents.store().dictionaryOf(object("first")).entries["QuorvantaShCl"] = false;
  run("select none; select first");
  EXPECT_FALSE(showClippedEntry().checked);
}

}  // namespace
}  // namespace refhost::testing
