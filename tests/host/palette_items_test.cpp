// Items of floating dialogs: every property read back as set, pictures from the plug-in and the
// host, the menu item's list, and invalidation.
#include <string>
#include <vector>

#include "palette_fixture.h"

namespace refhost::testing {
namespace {

class PaletteItemsTest : public PaletteFixture {
 protected:
  void SetUp() override {
    PaletteFixture::SetUp();
    palette_ = &createPalette();
  }
  Dialog& palette() { return *palette_; }
  ItemRef ref(int32_t id) { return palette_->item(id)->ref; }

 private:
  Dialog* palette_ = nullptr;
};

TEST_F(PaletteItemsTest, PropertiesReadBackAsSet) {
  const AdmItemSuite& items = itemSuite();
  const ItemRef button = ref(PROBE_BUTTON);
  char text[64];

  EXPECT_EQ(items.getText(button, text, sizeof text), HOST_NO_ERR);
  EXPECT_STREQ(text, "Go");
  EXPECT_EQ(items.getTipString(button, text, sizeof text), HOST_NO_ERR);
  EXPECT_STREQ(text, "Go somewhere");
  EXPECT_EQ(items.setTipString(button, "Elsewhere"), HOST_NO_ERR);
  EXPECT_EQ(items.getTipString(button, text, 5), HOST_NO_ERR);
  EXPECT_STREQ(text, "Else");
  EXPECT_TRUE(palette().item(PROBE_BUTTON)->tipEnabled);
  EXPECT_EQ(items.enableTip(button, 0), HOST_NO_ERR);
  EXPECT_FALSE(palette().item(PROBE_BUTTON)->tipEnabled);

  const struct {
    HostErr (*set)(ItemRef, HostBool);
    HostBool (*is)(ItemRef);
    const char* what;
  } switches[] = {{items.enable, items.isEnabled, "enabled"},
                  {items.show, items.isVisible, "visible"}};
  for (const auto& property : switches) {
    EXPECT_TRUE(property.is(button)) << property.what << " at first";
    EXPECT_EQ(property.set(button, 0), HOST_NO_ERR);
    EXPECT_FALSE(property.is(button)) << property.what;
    EXPECT_EQ(property.set(button, 1), HOST_NO_ERR);
    EXPECT_TRUE(property.is(button)) << property.what;
  }

  int32_t style = -1;
  EXPECT_EQ(items.getItemStyle(button, &style), HOST_NO_ERR);
  EXPECT_EQ(style, 0);
  EXPECT_EQ(items.setItemStyle(button, 4), HOST_NO_ERR);
  EXPECT_EQ(items.getItemStyle(button, &style), HOST_NO_ERR);
  EXPECT_EQ(style, 4);

  // The default mask tracks presses; what the plug-in adds is kept whole.
  uint32_t mask = 0;
  EXPECT_EQ(items.getMask(button, &mask), HOST_NO_ERR);
  EXPECT_EQ(mask & ADM_ACTION_BUTTON_DOWN, static_cast<uint32_t>(ADM_ACTION_BUTTON_DOWN));
  EXPECT_EQ(items.setMask(button, mask | 0x80E600E6u), HOST_NO_ERR);
  uint32_t widened = 0;
  EXPECT_EQ(items.getMask(button, &widened), HOST_NO_ERR);
  EXPECT_EQ(widened, mask | 0x80E600E6u);

  HostPixelRect rect{};
  EXPECT_EQ(items.getBoundsRect(button, &rect), HOST_NO_ERR);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 10);
  EXPECT_EQ(rect.right, 70);
  EXPECT_EQ(rect.bottom, 30);
  EXPECT_EQ(items.getLocalRect(button, &rect), HOST_NO_ERR);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, 60);
  EXPECT_EQ(rect.bottom, 20);

  DialogRef owner = 0;
  int32_t id = 0;
  EXPECT_EQ(items.getDialog(button, &owner), HOST_NO_ERR);
  EXPECT_EQ(owner, palette().ref);
  EXPECT_EQ(items.getId(button, &id), HOST_NO_ERR);
  EXPECT_EQ(id, PROBE_BUTTON);
}

TEST_F(PaletteItemsTest, ItemsBuiltFromTheResourceKeepItsText) {
  char text[16];
  EXPECT_EQ(itemSuite().getText(ref(PROBE_LABEL), text, sizeof text), HOST_NO_ERR);
  EXPECT_STREQ(text, "Label");
  // 80, 48, 30, 8 dialog units.
  const HostPixelRect& rect = palette().item(PROBE_LABEL)->rect;
  EXPECT_EQ(rect.left, 120);
  EXPECT_EQ(rect.top, 78);
  EXPECT_EQ(rect.right, 165);
  EXPECT_EQ(rect.bottom, 91);
}

// A name typed into a field and read back into a buffer that cannot hold it all: the cut never
// leaves half a character, while bytes that are not UTF-8 are cut where they fall.
TEST_F(PaletteItemsTest, TextCutToTheBufferKeepsWholeCharacters) {
  const AdmItemSuite& items = itemSuite();
  const ItemRef field = ref(PROBE_LABEL);
  const std::string sixty(60, 'n');
  const struct {
    std::string text;
    int32_t size;
    std::string read;
  } cases[] = {
      {sixty + "\xC3\xA9", 62, sixty},               // "é" cut after its first byte
      {sixty + "\xC3\xA9", 63, sixty + "\xC3\xA9"},  // it just fits
      {"ab\xE2\x82\xAC", 4, "ab"},                   // "€" cut after one byte
      {"ab\xE2\x82\xAC", 5, "ab"},                   // and after two
      {"ab\xE2\x82\xAC", 6, "ab\xE2\x82\xAC"},
      {"a\xF0\x9F\x98\x80", 5, "a"},  // a character of four bytes, cut after three
      {"a\xF0\x9F\x98\x80", 6, "a\xF0\x9F\x98\x80"},
      {"a\xFF\xFE", 3, "a\xFF"},        // not UTF-8: cut at the byte
      {"a\x80\x80", 3, "a\x80"},        // stray continuation bytes, cut at the byte
      {"\xC3\xA9\x80", 3, "\xC3\xA9"},  // a stray byte after a whole character
  };
  for (const auto& c : cases) {
    ASSERT_EQ(items.setText(field, c.text.c_str()), HOST_NO_ERR);
    std::vector<char> buffer(static_cast<size_t>(c.size), '?');
    ASSERT_EQ(items.getText(field, buffer.data(), c.size), HOST_NO_ERR);
    EXPECT_EQ(std::string(buffer.data()), c.read) << c.text << " into " << c.size << " bytes";
  }
}

TEST_F(PaletteItemsTest, PicturesComeFromThePluginOrTheHost) {
  const AdmItemSuite& items = itemSuite();
  const ItemRef picture = ref(PROBE_PICTURE);
  const DialogItem& item = *palette().item(PROBE_PICTURE);
  ASSERT_TRUE(item.picture);
  EXPECT_EQ(item.picture->width, 8);
  ASSERT_TRUE(item.disabledPicture);

  const struct {
    int32_t id;
    const char* name;
    HostErr result;
    int32_t width;  // of the picture shown after the call
  } cases[] = {
      {-16010, nullptr, HOST_NO_ERR, 16},             // the host's "new item" picture
      {-16012, "", HOST_NO_ERR, 16},                  // and its disabled form
      {PROBE_MARK_ID, nullptr, HOST_NO_ERR, 6},       // an icon by number
      {0, PROBE_MARK_NAME, HOST_NO_ERR, 6},           // an icon by name
      {PROBE_BITMAP_ID, nullptr, HOST_NO_ERR, -1},    // a bitmap
      {-16011, nullptr, HOST_ERR_NO_RESOURCE, -1},    // the host has no such picture
      {999, nullptr, HOST_ERR_NO_RESOURCE, -1},       // nor the plug-in
      {0, "NO_SUCH_ICON", HOST_ERR_NO_RESOURCE, -1},  // nor an icon of that name
  };
  for (const auto& c : cases) {
    EXPECT_EQ(items.setPictureId(picture, c.id, c.name), c.result) << c.id;
    EXPECT_EQ(items.setDisabledPictureId(picture, c.id, c.name), c.result) << c.id;
    if (c.result != HOST_NO_ERR) continue;
    EXPECT_EQ(item.pictureId, c.id);
    EXPECT_EQ(item.disabledPictureId, c.id);
    ASSERT_TRUE(item.picture) << c.id;
    if (c.width > 0) {
      EXPECT_EQ(item.picture->width, c.width) << c.id;
    }
  }
  // A refused picture kept the last one; number 0 without a name shows none.
  EXPECT_EQ(item.pictureId, PROBE_BITMAP_ID);
  EXPECT_EQ(items.setPictureId(picture, 0, nullptr), HOST_NO_ERR);
  EXPECT_FALSE(item.picture);
}

TEST_F(PaletteItemsTest, OnlyTheMenuItemHasAList) {
  const AdmItemSuite& items = itemSuite();
  AdmListRef list = 99;
  EXPECT_EQ(items.getList(ref(PROBE_BUTTON), &list), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(list, 0u);
  ItemRef menuItem = 0;
  ASSERT_EQ(dialogSuite().getItem(palette().ref, ADM_DIALOG_MENU_ITEM, &menuItem), HOST_NO_ERR);
  EXPECT_EQ(items.getList(menuItem, &list), HOST_NO_ERR);
  EXPECT_EQ(list, palette().item(ADM_DIALOG_MENU_ITEM)->list->ref);
}

TEST_F(PaletteItemsTest, MisusesAreAnsweredAndLogged) {
  const AdmItemSuite& items = itemSuite();
  const ItemRef button = ref(PROBE_BUTTON);
  char text[8];
  const struct {
    HostErr result;
    const char* call;
  } cases[] = {
      {items.setText(button, nullptr), "ADM Item Suite.setText"},
      {items.getTipString(button, nullptr, 8), "ADM Item Suite.getTipString"},
      {items.getText(button, text, 0), "ADM Item Suite.getText"},
      {items.setTipString(button, nullptr), "ADM Item Suite.setTipString"},
      {items.getMask(button, nullptr), "ADM Item Suite.getMask"},
      {items.getLocalRect(button, nullptr), "ADM Item Suite.getLocalRect"},
      {items.getList(button, nullptr), "ADM Item Suite.getList"},
      {items.invalidate(palette().ref), "ADM Item Suite.invalidate"},  // a dialog, not an item
      {items.enable(0, 1), "ADM Item Suite.enable"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.result, HOST_ERR_BAD_PARAMETER) << c.call;
    EXPECT_EQ(host().misuses().take(c.call), 1u) << c.call;
  }
  // A question answers no to a stale item.
  EXPECT_FALSE(items.isVisible(0));
  EXPECT_EQ(host().misuses().take("ADM Item Suite.isVisible"), 1u);
}

TEST_F(PaletteItemsTest, InvalidatedItemsArePaintedAgainWhenAnActionEnds) {
  showPalette(host(), palette());
  DialogItem& drawn = *palette().item(PROBE_DRAWN);
  const int paints = drawn.paints;
  EXPECT_GE(paints, 1);  // shown: painted whole

  EXPECT_EQ(itemSuite().invalidate(drawn.ref), HOST_NO_ERR);
  EXPECT_EQ(drawn.invalidations, 1);
  EXPECT_TRUE(drawn.needsPaint);
  { Host::Operation action(host()); }
  EXPECT_EQ(drawn.paints, paints + 1);
  EXPECT_FALSE(drawn.needsPaint);

  // A hidden palette waits until it is shown again.
  hidePalette(host(), palette());
  EXPECT_EQ(itemSuite().invalidate(drawn.ref), HOST_NO_ERR);
  { Host::Operation action(host()); }
  EXPECT_EQ(drawn.paints, paints + 1);
  showPalette(host(), palette());
  EXPECT_EQ(drawn.paints, paints + 2);
  EXPECT_EQ(drawn.invalidations, 2);
}

}  // namespace
}  // namespace refhost::testing
