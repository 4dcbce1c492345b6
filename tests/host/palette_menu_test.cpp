// The menu of a floating dialog: its entries from the plug-in's menu resource, texts, check
// marks and indexes, and the user's choice of an entry.
#include "host/ui/user_action_error.h"
#include "palette_fixture.h"

namespace refhost::testing {
namespace {

using Lines = std::vector<std::string>;

// Each test starts with a shown palette. The fixture keeps the ref of its menu item's list and the
// list and entry suites that the helpers use.
class PaletteMenuTest : public PaletteFixture {
 protected:
  void SetUp() override {
    PaletteFixture::SetUp();
    // The palette is shown because a menu choice on a hidden palette is refused, as a test below
    // shows.
    palette_ = &createShownPalette();
    list_ = palette_->item(ADM_DIALOG_MENU_ITEM)->list->ref;
    lists_ = acquire<AdmListSuite>(ADM_LIST_SUITE_NAME, ADM_LIST_SUITE_VERSION);
    entries_ = acquire<AdmEntrySuite>(ADM_ENTRY_SUITE_NAME, ADM_ENTRY_SUITE_VERSION);
  }
  // Returns the entry at a position in the menu list. If indexEntry fails, the test fails and 0 is
  // returned.
  ListEntryRef entryAt(int32_t index) {
    ListEntryRef entry = 0;
    EXPECT_EQ(lists_->indexEntry(list_, index, &entry), HOST_NO_ERR);
    return entry;
  }
  // Returns the list's active entry, which is 0 while nothing has been chosen.
  ListEntryRef active() {
    ListEntryRef entry = 0;
    EXPECT_EQ(lists_->getActiveEntry(list_, &entry), HOST_NO_ERR);
    return entry;
  }

  Dialog* palette_ = nullptr;
  AdmListRef list_ = 0;
  const AdmListSuite* lists_ = nullptr;
  const AdmEntrySuite* entries_ = nullptr;
};

TEST_F(PaletteMenuTest, EntriesComeFromTheMenuResource) {
  int32_t count = 0;
  EXPECT_EQ(lists_->numberOfEntries(list_, &count), HOST_NO_ERR);
  EXPECT_EQ(count, 2);
  const char* texts[] = {"Alpha", "Beta"};
  for (int32_t index = 0; index < count; ++index) {
    const ListEntryRef entry = entryAt(index);
    char text[16];
    EXPECT_EQ(entries_->getText(entry, text, sizeof text), HOST_NO_ERR);
    EXPECT_STREQ(text, texts[index]);
    int32_t read = -1;
    EXPECT_EQ(entries_->getIndex(entry, &read), HOST_NO_ERR);
    EXPECT_EQ(read, index);
    EXPECT_FALSE(entries_->isChecked(entry));
  }
  // No entry is active before the user chooses one.
  EXPECT_EQ(active(), 0u);
  // Asking beyond the end is a refusal, not a misuse.
  ListEntryRef entry = 5;
  EXPECT_EQ(lists_->indexEntry(list_, 2, &entry), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(entry, 0u);
  EXPECT_EQ(lists_->indexEntry(list_, -1, &entry), HOST_ERR_BAD_PARAMETER);
}

TEST_F(PaletteMenuTest, TextsAndCheckMarksReadBackAsSet) {
  const ListEntryRef entry = entryAt(0);
  EXPECT_EQ(entries_->setText(entry, "Show Clipped"), HOST_NO_ERR);
  EXPECT_EQ(entries_->check(entry, 1), HOST_NO_ERR);
  EXPECT_TRUE(entries_->isChecked(entry));
  // A 5-byte buffer holds "Show" and its terminator, so the set text reads back cut short.
  char text[5];
  EXPECT_EQ(entries_->getText(entry, text, sizeof text), HOST_NO_ERR);
  EXPECT_STREQ(text, "Show");
  EXPECT_EQ(entries_->check(entry, 0), HOST_NO_ERR);
  EXPECT_FALSE(entries_->isChecked(entry));
}

TEST_F(PaletteMenuTest, ChoosingAnEntryMakesItActiveAndNotifiesTheMenuItem) {
  choosePaletteMenu(host(), *palette_, "Beta");
  // The probe logs the index of the active entry it reads during the notification.
  EXPECT_EQ(log(), Lines{"menu 1"});
  EXPECT_EQ(active(), entryAt(1));
  // The plug-in toggled the check mark of what was chosen.
  EXPECT_TRUE(entries_->isChecked(entryAt(1)));
  EXPECT_FALSE(entries_->isChecked(entryAt(0)));

  // The probe toggles the check mark of each choice. Alpha becomes checked, and choosing Beta a
  // second time clears its mark again.
  choosePaletteMenu(host(), *palette_, "Alpha");
  choosePaletteMenu(host(), *palette_, "Beta");
  EXPECT_EQ(log(), (Lines{"menu 1", "menu 0", "menu 1"}));
  EXPECT_TRUE(entries_->isChecked(entryAt(0)));
  EXPECT_FALSE(entries_->isChecked(entryAt(1)));
}

TEST_F(PaletteMenuTest, ChoicesTheUserCannotMakeAreRefused) {
  // An entry the menu lacks throws. So does a choice on the palette once it is closed. Neither
  // reaches the plug-in nor makes an entry active.
  EXPECT_THROW(choosePaletteMenu(host(), *palette_, "Gamma"), UserActionError);
  closePalette(host(), *palette_);
  EXPECT_THROW(choosePaletteMenu(host(), *palette_, "Alpha"), UserActionError);
  EXPECT_TRUE(log().empty());
  EXPECT_EQ(active(), 0u);
}

TEST_F(PaletteMenuTest, SettingAMenuAgainReplacesTheEntries) {
  const ListEntryRef before = entryAt(0);
  choosePaletteMenu(host(), *palette_, "Alpha");
  // Setting the same menu again replaces every entry. The active entry resets, new refs are
  // issued, and the old ref becomes stale.
  EXPECT_EQ(lists_->setMenuId(list_, PROBE_MENU_ID), HOST_NO_ERR);
  EXPECT_EQ(active(), 0u);
  EXPECT_NE(entryAt(0), before);
  // Asking about the stale ref gives false and is recorded as one misuse.
  EXPECT_FALSE(entries_->isChecked(before));
  EXPECT_EQ(host().misuses().take("ADM Entry Suite.isChecked"), 1u);

  // A menu the plug-in does not carry changes nothing.
  EXPECT_EQ(lists_->setMenuId(list_, PROBE_MISSING_MENU_ID), HOST_ERR_NO_RESOURCE);
  int32_t count = 0;
  EXPECT_EQ(lists_->numberOfEntries(list_, &count), HOST_NO_ERR);
  EXPECT_EQ(count, 2);
}

TEST_F(PaletteMenuTest, AFaultInjectedIntoActiveEntryReachesThePlugin) {
  host().faults().failCall(ADM_LIST_SUITE_NAME, "getActiveEntry", 1, HOST_ERR_INTERNAL);
  choosePaletteMenu(host(), *palette_, "Beta");
  // With getActiveEntry failing, the probe finds no active entry and logs "menu none".
  EXPECT_EQ(log(), Lines{"menu none"});
}

}  // namespace
}  // namespace refhost::testing
