// Floating dialogs from their creation to their end: init and destroy procedures, palettes a
// plug-in leaves at shut-down, procedures of an unloaded library, visibility, bounds and dock
// groups.
#include <cstring>

#include "palette_fixture.h"

namespace refhost::testing {
namespace {

using Lines = std::vector<std::string>;

// Adds nothing to PaletteFixture, so each test starts from whatever the fixture's SetUp leaves and
// uses its helpers for the host, the probe's log and the suites.
class PaletteLifecycleTest : public PaletteFixture {};

// createPalette leaves the palette floating but hidden, and the log holds exactly one "init"
// entry.
TEST_F(PaletteLifecycleTest, CreationBuildsAHiddenPaletteWithItsMenuItemAndRunsInitOnce) {
  Dialog& palette = createPalette();
  EXPECT_EQ(log(), Lines{"init"});
  EXPECT_TRUE(palette.floating);
  EXPECT_FALSE(palette.visible);
  EXPECT_EQ(palette.name, PROBE_PALETTE_NAME);
  EXPECT_EQ(palette.caption, "Probe");
  // 120 by 80 dialog units of the resource.
  const HostPixelRect bounds = palette.bounds();
  // The 120 by 80 units of the resource come out as 180 by 130 pixels, placed at the origin.
  EXPECT_EQ(bounds.left, 0);
  EXPECT_EQ(bounds.top, 0);
  EXPECT_EQ(bounds.right, 180);
  EXPECT_EQ(bounds.bottom, 130);
  // The resource's item, the menu item, then the items init made.
  std::vector<int32_t> ids;
  // Ids are gathered in the order of palette.items, so the expected vector also checks their
  // order, not only which items exist.
  for (const auto& item : palette.items) ids.push_back(item->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{PROBE_LABEL, ADM_DIALOG_MENU_ITEM, PROBE_BUTTON,
                                       PROBE_PICTURE, PROBE_DRAWN, PROBE_SWATCH}));
  // Neither in a dock group nor moved until the plug-in says so.
  EXPECT_EQ(palette.dockGroup, "");
  EXPECT_EQ(palette.dockCode, 0);
}

TEST_F(PaletteLifecycleTest, DestroyRunsTheDestroyProcedureOnceAndLeavesNoHandle) {
  Dialog& palette = createPalette();
  // The refs are copied before the destroy because the palette reference names a dialog that no
  // longer exists afterwards; only these plain handles can be checked once it is gone.
  const DialogRef ref = palette.ref;
  const ItemRef button = palette.item(PROBE_BUTTON)->ref;
  const AdmListRef list = palette.item(ADM_DIALOG_MENU_ITEM)->list->ref;
  const ListEntryRef entry = palette.item(ADM_DIALOG_MENU_ITEM)->list->entries[0]->ref;
  // One icon is held before the destroy, so the count of zero below shows that the destroy
  // procedure released it.
  EXPECT_EQ(dialogs().icons().heldBy(plugin().ref), 1u);

  // ASSERT stops the test here if the destroy fails, since every later check assumes the palette
  // is gone.
  ASSERT_EQ(send(PROBE_DESTROY), HOST_NO_ERR);
  EXPECT_EQ(log(), (Lines{"init", "destroy"}));
  EXPECT_EQ(dialogs().dialog(ref), nullptr);
  EXPECT_EQ(dialogs().item(button), nullptr);
  EXPECT_EQ(dialogs().list(list), nullptr);
  EXPECT_EQ(dialogs().entry(entry), nullptr);
  EXPECT_EQ(findPalette(host()), nullptr);
  // The destroy procedure gave its icon back.
  EXPECT_EQ(dialogs().icons().heldBy(plugin().ref), 0u);

  // A second destroy names a dialog that is gone.
  EXPECT_EQ(dialogSuite().destroy(ref), HOST_ERR_BAD_PARAMETER);
  // The refused second destroy is recorded once as a misuse under that suite call's name.
  EXPECT_EQ(host().misuses().take("ADM Dialog Suite.destroy"), 1u);
  // The log is unchanged, so the destroy procedure did not run a second time.
  EXPECT_EQ(log(), (Lines{"init", "destroy"}));
}

TEST_F(PaletteLifecycleTest, AFailingInitDestroysThePaletteAgain) {
  // The init procedure returns this code, and create passes it back as the result of the send.
  state().initResult = HOST_FOURCC('N', 'o', 'p', 'e');
  EXPECT_EQ(send(PROBE_CREATE), HOST_FOURCC('N', 'o', 'p', 'e'));
  // The dialog handle the probe keeps is zero because creation failed.
  EXPECT_EQ(state().dialog, 0u);
  // Init had set the destroy procedure, which runs.
  EXPECT_EQ(log(), (Lines{"init", "destroy"}));
  EXPECT_TRUE(dialogs().floating().empty());
  EXPECT_EQ(dialogs().icons().heldBy(plugin().ref), 0u);
}

TEST_F(PaletteLifecycleTest, PalettesLeftAtShutdownGoWithoutCallsIntoThePlugin) {
  Dialog& palette = createPalette();
  const DialogRef ref = palette.ref;
  // The log is cleared first, so any call into the plug-in during shutdown would show up in it.
  clearLog();
  host().shutdown();
  // On failure the plug-in's own log is printed with the message.
  EXPECT_TRUE(log().empty()) << state().log;
  EXPECT_EQ(dialogs().dialog(ref), nullptr);
  EXPECT_TRUE(dialogs().floating().empty());
  // The icon its destroy procedure would have given back shows as held.
  EXPECT_EQ(dialogs().icons().heldBy(plugin().ref), 1u);
}

TEST_F(PaletteLifecycleTest, ProceduresOfAnUnloadedLibraryAreSkippedAndLogged) {
  Dialog& palette = createShownPalette();
  const DialogRef ref = palette.ref;
  // The unload must succeed, or the misuses checked below would not come from an unloaded library.
  ASSERT_TRUE(host().plugins().unload(plugin()));
  clickItem(host(), palette, PROBE_BUTTON);
  // Each half of the click tries to reach the track procedure, so two skipped calls are recorded:
  // one for the press and one for the release.
  EXPECT_EQ(host().misuses().take("ADM Item Suite.setTrackProc"), 2u);  // press and release
  EXPECT_TRUE(log().empty());

  // The dialog is still removed; only the call to its destroy procedure is skipped and recorded.
  dialogSuite().destroy(ref);
  EXPECT_EQ(host().misuses().take("ADM Dialog Suite.setDestroyProc"), 1u);
  EXPECT_EQ(dialogs().dialog(ref), nullptr);
  EXPECT_TRUE(log().empty());
}

TEST_F(PaletteLifecycleTest, ShowHideAndTheCloseBoxAreWhatIsVisibleSays) {
  Dialog& palette = createPalette();
  const AdmDialogSuite& suite = dialogSuite();
  EXPECT_FALSE(suite.isVisible(palette.ref));
  EXPECT_EQ(suite.show(palette.ref, 1), HOST_NO_ERR);
  EXPECT_TRUE(suite.isVisible(palette.ref));
  clearLog();
  // The close box only hides the palette. It stays in place and is shown again below without being
  // created anew.
  closePalette(host(), palette);
  EXPECT_FALSE(suite.isVisible(palette.ref));
  // The close box calls nothing of the plug-in.
  EXPECT_TRUE(log().empty());
  showPalette(host(), palette);
  EXPECT_TRUE(suite.isVisible(palette.ref));
  // A palette that appears is painted whole.
  EXPECT_EQ(log(), (Lines{"draw 3", "draw 4"}));
  hidePalette(host(), palette);
  EXPECT_FALSE(suite.isVisible(palette.ref));
}

TEST_F(PaletteLifecycleTest, BoundsMoveAndSizeThePalette) {
  Dialog& palette = createPalette();
  const AdmDialogSuite& suite = dialogSuite();
  // The width is 1172 − 960 = 212 and the height is 701 − 540 = 161, the numbers checked below.
  const HostPixelRect moved{960, 540, 1172, 701};
  EXPECT_EQ(suite.setBoundsRect(palette.ref, &moved), HOST_NO_ERR);
  HostPixelRect read{};
  EXPECT_EQ(suite.getBoundsRect(palette.ref, &read), HOST_NO_ERR);
  EXPECT_EQ(std::memcmp(&read, &moved, sizeof read), 0);
  EXPECT_EQ(palette.width, 212);
  EXPECT_EQ(palette.height, 161);

  // This rectangle is refused because its right edge (5) lies left of its left edge (10).
  const HostPixelRect inverted{10, 10, 5, 20};
  EXPECT_EQ(suite.setBoundsRect(palette.ref, &inverted), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(suite.setBoundsRect(palette.ref, nullptr), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(suite.getBoundsRect(palette.ref, nullptr), HOST_ERR_BAD_PARAMETER);
  // Three refusals: two setBoundsRect calls (the inverted rectangle and null) and one
  // getBoundsRect call with null.
  EXPECT_EQ(host().misuses().take("ADM Dialog Suite.setBoundsRect"), 2u);
  EXPECT_EQ(host().misuses().take("ADM Dialog Suite.getBoundsRect"), 1u);
  // The refused calls left the bounds as they were, so the earlier right edge of 1172 reads back.
  EXPECT_EQ(suite.getBoundsRect(palette.ref, &read), HOST_NO_ERR);
  EXPECT_EQ(read.right, 1172);
}

TEST_F(PaletteLifecycleTest, CreationIsRefusedForAnotherStyleAMissingResourceOrAStalePlugin) {
  const AdmDialogSuite& suite = dialogSuite();
  // The handle starts at 77 so the check below proves that a refused create writes zero to it.
  DialogRef dialog = 77;
  EXPECT_EQ(suite.create(plugin().ref, "X", PROBE_DIALOG_ID, ADM_MODAL_STYLE, nullptr, nullptr, 0,
                         &dialog),
            HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(dialog, 0u);
  // A plug-in ref of 0 is refused.
  EXPECT_EQ(suite.create(0, "X", PROBE_DIALOG_ID, ADM_TABBED_FLOATING_STYLE, nullptr, nullptr, 0,
                         &dialog),
            HOST_ERR_BAD_PARAMETER);
  // A null out-pointer is refused.
  EXPECT_EQ(suite.create(plugin().ref, "X", PROBE_DIALOG_ID, ADM_TABBED_FLOATING_STYLE, nullptr,
                         nullptr, 0, nullptr),
            HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("ADM Dialog Suite.create"), 3u);
  // A missing resource is a refusal the plug-in may expect.
  EXPECT_EQ(
      suite.create(plugin().ref, "X", 999, ADM_TABBED_FLOATING_STYLE, nullptr, nullptr, 0, &dialog),
      HOST_ERR_NO_RESOURCE);
  // The refusal for a missing resource also zeroes the handle and creates no palette.
  EXPECT_EQ(dialog, 0u);
  EXPECT_TRUE(dialogs().floating().empty());
}

TEST_F(PaletteLifecycleTest, AFaultInjectedIntoCreateReachesThePlugin) {
  // The injected out-of-memory error becomes create's result in the probe and the result of the
  // send. No init runs and no palette is left.
  host().faults().failCall(ADM_DIALOG_SUITE_NAME, "create", 1, HOST_ERR_OUT_OF_MEMORY);
  EXPECT_EQ(send(PROBE_CREATE), HOST_ERR_OUT_OF_MEMORY);
  EXPECT_EQ(state().createResult, HOST_ERR_OUT_OF_MEMORY);
  EXPECT_TRUE(log().empty());
  EXPECT_TRUE(dialogs().floating().empty());
}

TEST_F(PaletteLifecycleTest, AFailedPictureCallDuringInitLeavesTheItemWithoutIt) {
  // Only setPictureId is failed, so the picture stays unset while the disabled picture that init
  // sets still arrives.
  host().faults().failCall(ADM_ITEM_SUITE_NAME, "setPictureId", 1, HOST_ERR_OUT_OF_MEMORY);
  Dialog& palette = createPalette();
  const DialogItem& picture = *palette.item(PROBE_PICTURE);
  EXPECT_EQ(picture.pictureId, 0);
  EXPECT_FALSE(picture.picture);
  EXPECT_EQ(picture.disabledPictureId, -16012);
}

TEST_F(PaletteLifecycleTest, DockGroupsReadBackAsSet) {
  Dialog& palette = createPalette();
  const auto& groups =
      *acquire<AdmDialogGroupSuite>(ADM_DIALOG_GROUP_SUITE_NAME, ADM_DIALOG_GROUP_SUITE_VERSION);
  // The buffer starts non-empty so the empty result proves that the call wrote to it.
  char name[64] = "untouched";
  int32_t code = -1;
  EXPECT_EQ(groups.getDialogGroupInfo(palette.ref, name, sizeof name, &code), HOST_NO_ERR);
  EXPECT_STREQ(name, "");
  EXPECT_EQ(code, 0);

  EXPECT_EQ(groups.setDialogGroupInfo(palette.ref, "Quorvanta dialogs", 0x10000), HOST_NO_ERR);
  EXPECT_EQ(groups.getDialogGroupInfo(palette.ref, name, sizeof name, &code), HOST_NO_ERR);
  EXPECT_STREQ(name, "Quorvanta dialogs");
  EXPECT_EQ(code, 0x10000);
  // Cut short to the buffer.
  char shortBuffer[6];
  // A 6-byte buffer holds 5 characters and the terminator, so the group name comes back cut to its
  // first five characters.
  EXPECT_EQ(groups.getDialogGroupInfo(palette.ref, shortBuffer, sizeof shortBuffer, &code),
            HOST_NO_ERR);
  EXPECT_STREQ(shortBuffer, "Quorv");

  // A name of exactly the maximum length is accepted. One more character is refused below.
  const std::string longest(ADM_DIALOG_GROUP_NAME_MAX, 'g');
  EXPECT_EQ(groups.setDialogGroupInfo(palette.ref, longest.c_str(), 7), HOST_NO_ERR);
  EXPECT_EQ(palette.dockGroup, longest);

  const std::string tooLong(ADM_DIALOG_GROUP_NAME_MAX + 1, 'g');
  EXPECT_EQ(groups.setDialogGroupInfo(palette.ref, tooLong.c_str(), 1), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(groups.setDialogGroupInfo(palette.ref, nullptr, 1), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("ADM Dialog Group Suite.setDialogGroupInfo"), 2u);
  // A buffer size of zero and a null code pointer are each refused as misuse.
  EXPECT_EQ(groups.getDialogGroupInfo(palette.ref, name, 0, &code), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(groups.getDialogGroupInfo(palette.ref, name, sizeof name, nullptr),
            HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("ADM Dialog Group Suite.getDialogGroupInfo"), 2u);
  // Refused names changed nothing.
  EXPECT_EQ(palette.dockGroup, longest);
  EXPECT_EQ(palette.dockCode, 7);

  // An undocked dialog's empty name, given back, undocks it.
  EXPECT_EQ(groups.setDialogGroupInfo(palette.ref, "", 5), HOST_NO_ERR);
  EXPECT_EQ(palette.dockGroup, "");
  EXPECT_EQ(palette.dockCode, 0);
}

}  // namespace
}  // namespace refhost::testing
