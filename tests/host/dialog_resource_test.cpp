// Dialog resources: what the resource compiler writes, the reader gives back; damaged dialogs are
// refused.
#include "host/plugins/dialog_resource.h"

#include <functional>

#include "resource_test_support.h"
#include "tools/rescomp/resource_table.h"

namespace refhost {
namespace {

// The caption's JSON escape must come back as UTF-8. The last item has no id and no text, no item
// has a style except the edit field, and the "About" dialog has no items at all.
constexpr const char* kManifest = R"({"dialogs": [
  {"id": 26204, "caption": "Neues Muster \u00fc", "font": {"name": "MS Sans Serif", "size": 8},
   "width": 232, "height": 50, "items": [
     {"id": 1, "type": "ADM Text Push Button Type", "rect": [169, 6, 50, 14], "text": "OK",
      "default": true},
     {"id": -1, "type": "ADM Text Static Type", "rect": [6, 16, 22, 8], "text": "Name:"},
     {"id": 4, "type": "ADM Text Edit Type", "rect": [32, 14, 111, 14], "style": 128},
     {"type": "ADM Picture Static Type", "rect": [10, 6, 20, 20], "picture": 32515}]},
  {"id": 16050, "caption": "About", "font": {"name": "F", "size": 9}, "width": 1,
   "height": 2}]})";

TEST(DialogResource, RoundTripsThroughTheResourceCompiler) {
  // The manifest goes through the resource compiler and into a table, so the dialog is read the
  // way a library's would be.
  ResourceFile file = ResourceFile::fromBlob(restest::compile(kManifest));
  DialogResource d = loadDialogResource(file, 26204);

  EXPECT_EQ(d.id, 26204);
  EXPECT_EQ(d.caption, "Neues Muster \xc3\xbc");
  EXPECT_EQ(d.fontName, "MS Sans Serif");
  EXPECT_EQ(d.fontSize, 8);
  EXPECT_EQ(d.width, 232);
  EXPECT_EQ(d.height, 50);
  ASSERT_EQ(d.items.size(), 4u);

  const DialogItemResource& ok = d.items[0];
  EXPECT_EQ(ok.id, 1);
  EXPECT_EQ(ok.typeName, "ADM Text Push Button Type");
  // A rect lists x, y, width and height in that order.
  EXPECT_EQ((std::array{ok.x, ok.y, ok.width, ok.height}), (std::array{169, 6, 50, 14}));
  EXPECT_EQ(ok.text, "OK");
  EXPECT_TRUE(ok.isDefault);
  EXPECT_EQ(d.items[1].id, -1);
  EXPECT_FALSE(d.items[1].isDefault);
  EXPECT_EQ(d.items[2].style, 128u);
  EXPECT_EQ(d.items[2].text, "");
  // An item without an id reads back as 0, and one without "default" reads back as not default.
  EXPECT_EQ(d.items[3].id, 0);
  EXPECT_EQ(d.items[3].pictureId, 32515);

  DialogResource about = loadDialogResource(file, 16050);
  EXPECT_EQ(about.caption, "About");
  EXPECT_EQ(about.fontSize, 9);
  // A dialog with no "items" key gives an empty list.
  EXPECT_TRUE(about.items.empty());
}

// One dialog with one item, at known offsets: caption "Cap" at 16, font "F" at 23, the item
// count at 28, the item from 32 (flags at 60).
std::vector<std::byte> smallDialog() {
  ResourceFile file = ResourceFile::fromBlob(restest::compile(R"({"dialogs": [
    {"id": 1, "caption": "Cap", "font": {"name": "F", "size": 8}, "width": 10, "height": 20,
     "items": [{"id": 1, "type": "ADM Text Static Type", "rect": [0, 0, 5, 5], "text": "t"}]}]})"));
  // The raw bytes of the dialog are copied so the tests can damage them at the offsets given
  // above.
  auto data = file.require(kDialogResource, 1);
  return {data.begin(), data.end()};
}

TEST(DialogResource, EveryTruncationIsRefused) {
  std::vector<std::byte> dialog = smallDialog();
  // Every prefix, from zero bytes to one byte short, must throw; none may read past the span.
  for (size_t size = 0; size < dialog.size(); ++size) {
    EXPECT_THROW(parseDialogResource(1, std::span(dialog.data(), size)), ResourceError) << size;
  }
}

struct BadDialog {
  const char* name;
  std::function<void(std::vector<std::byte>&)> damage;
  const char* expected;
};

class DamagedDialog : public ::testing::TestWithParam<BadDialog> {};

TEST_P(DamagedDialog, IsRefusedWithAReason) {
  std::vector<std::byte> dialog = smallDialog();
  GetParam().damage(dialog);
  std::string message = restest::resourceErrorOf([&] { parseDialogResource(1, dialog); });
  EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
}

using restest::putU32;

INSTANTIATE_TEST_SUITE_P(
    DialogResource, DamagedDialog,
    ::testing::Values(
        BadDialog{"FutureVersion", [](auto& d) { putU32(d, 0, 2); }, "unsupported version 2"},
        BadDialog{"NegativeWidth", [](auto& d) { putU32(d, 4, 0xffffffff); }, "negative width"},
        BadDialog{"NoFontSize", [](auto& d) { putU32(d, 12, 0); }, "bad font size"},
        BadDialog{"CaptionPastEnd", [](auto& d) { putU32(d, 16, 0x7fffffff); }, "truncated"},
        BadDialog{"HugeItemCount", [](auto& d) { putU32(d, 28, 0xffffffff); }, "cannot fit"},
        BadDialog{"NegativeItemHeight", [](auto& d) { putU32(d, 48, 0x80000000); },
                  "negative item height"},
        BadDialog{"UnknownFlags", [](auto& d) { putU32(d, 60, 2); }, "unknown item flags"},
        BadDialog{"TrailingBytes", [](auto& d) { d.push_back(std::byte{0}); }, "unexpected bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogResource, DamageIsReportedWithFileAndResource) {
  std::vector<std::byte> dialog = smallDialog();
  // Version 9 at offset 0 makes the dialog unreadable once it is packed into a table.
  putU32(dialog, 0, 9);
  ResourceFile file = ResourceFile::fromBlob(
      rescomp::buildResourceTable({{{'D', 'L', 'O', 'G'}, 7, dialog, "test"}}), "libp.so");
  std::string message = restest::resourceErrorOf([&] { loadDialogResource(file, 7); });
  // Errors from loadDialogResource carry the file name, the type in quotes and the id before the
  // dialog's own message.
  EXPECT_NE(message.find("libp.so: 'DLOG' 7: dialog: unsupported version 9"), std::string::npos)
      << message;
  message = restest::resourceErrorOf([&] { loadDialogResource(file, 8); });
  // An id that the table lacks is reported with the same prefix.
  EXPECT_NE(message.find("libp.so: 'DLOG' 8: no such resource"), std::string::npos) << message;
}

}  // namespace
}  // namespace refhost
