// Menu resources: what the resource compiler writes, the reader gives back, up to the limits;
// damaged menus are refused.
#include "host/plugins/menu_resource.h"

#include <functional>

#include "resource_test_support.h"
#include "tools/rescomp/resource_table.h"

namespace refhost {

// Entries print as a command and a quoted text in failure messages.
void PrintTo(const MenuResource::Entry& e, std::ostream* out) {
  *out << e.command << " \"" << e.text << "\"";
}

namespace {

using Entry = MenuResource::Entry;

// Commands at both 32-bit extremes, an empty text, a 255-character text and non-ASCII text all
// come back unchanged, the last as UTF-8 bytes; a menu with an empty title and no entries loads as
// well.
TEST(MenuResource, RoundTripsThroughTheResourceCompiler) {
  const std::string longest(255, 'x');
  ResourceFile file = ResourceFile::fromBlob(restest::compile(R"({"menus": [
      {"id": 700, "title": "Dialog List", "entries": [
        {"command": 0, "text": "Show Clipped"},
        {"command": -2147483648, "text": "Gr\u00f6\u00dfe"},
        {"command": 2147483647, "text": ""},
        {"command": 3, "text": ")" + longest + R"("}]},
      {"id": 701, "title": "", "entries": []}]})"));

  MenuResource menu = loadMenuResource(file, 700);
  EXPECT_EQ(menu.title, "Dialog List");
  // -2147483647 - 1 spells the smallest int because 2147483648 alone does not fit an int; the
  // string is split so that the hex escape \x9f does not swallow the following 'e'.
  EXPECT_EQ(menu.entries, (std::vector<Entry>{{0, "Show Clipped"},
                                              {-2147483647 - 1,
                                               "Gr\xc3\xb6\xc3\x9f"
                                               "e"},
                                              {2147483647, ""},
                                              {3, longest}}));
  MenuResource empty = loadMenuResource(file, 701);
  EXPECT_EQ(empty.title, "");
  EXPECT_TRUE(empty.entries.empty());
}

// 1024 entries is the most a menu may have, since the TooManyEntries case refuses 1025, and all of
// them are read up to command 1023.
TEST(MenuResource, TheLargestMenuIsRead) {
  std::string entries;
  for (int i = 0; i < 1024; ++i) {
    entries +=
        (i ? ", " : "") + std::string(R"({"command": )") + std::to_string(i) + R"(, "text": "e"})";
  }
  ResourceFile file = ResourceFile::fromBlob(
      restest::compile(R"({"menus": [{"id": 1, "title": "Big", "entries": [)" + entries + "]}]}"));
  MenuResource menu = loadMenuResource(file, 1);
  ASSERT_EQ(menu.entries.size(), 1024u);
  EXPECT_EQ(menu.entries.back(), (Entry{1023, "e"}));
}

// Title "T" (length at 0), the entry count at 3, one entry: command at 7, text "x" (length at
// 11); 14 bytes in all.
std::vector<std::byte> smallMenu() {
  // Compiles a one-entry menu and returns its raw resource bytes, which the tests compare or
  // damage.
  ResourceFile file = ResourceFile::fromBlob(restest::compile(
      R"({"menus": [{"id": 1, "title": "T", "entries": [{"command": 5, "text": "x"}]}]})"));
  auto data = file.require(kMenuResource, 1);
  return {data.begin(), data.end()};
}

TEST(MenuResource, IsLaidOutAsDocumented) {
  // Numbers are little-endian: the title length is 2 bytes (1, 0) before 'T', the entry count is 4
  // bytes at 3, the command 5 is 4 bytes at 7, and the text length is 2 bytes at 11, followed by
  // 'x' at 13.
  EXPECT_EQ(smallMenu(), restest::bytes({1, 0, 'T', 1, 0, 0, 0, 5, 0, 0, 0, 1, 0, 'x'}));
}

// Each prefix from 0 bytes to 13 bytes must throw rather than produce a partial menu.
TEST(MenuResource, EveryTruncationIsRefused) {
  std::vector<std::byte> menu = smallMenu();
  for (size_t size = 0; size < menu.size(); ++size) {
    EXPECT_THROW(parseMenuResource(std::span(menu.data(), size)), ResourceError) << size;
  }
}

struct BadMenu {
  const char* name;
  std::function<void(std::vector<std::byte>&)> damage;
  const char* expected;
};

class DamagedMenu : public ::testing::TestWithParam<BadMenu> {};

// Damages the 14-byte menu and checks that the ResourceError message carries the expected reason.
TEST_P(DamagedMenu, IsRefusedWithAReason) {
  std::vector<std::byte> menu = smallMenu();
  GetParam().damage(menu);
  std::string message = restest::resourceErrorOf([&] { parseMenuResource(menu); });
  EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
}

using restest::putU32;

// TitlePastEnd claims a 0xffff-byte title in 14 bytes, EntriesPastEnd claims 2 entries where the
// bytes hold one, TextPastEnd claims 2 text bytes with one left, and a single trailing zero is
// refused rather than ignored.
INSTANTIATE_TEST_SUITE_P(
    MenuResource, DamagedMenu,
    ::testing::Values(
        BadMenu{"TitlePastEnd", [](auto& d) { d[0] = d[1] = std::byte{0xff}; }, "truncated"},
        BadMenu{"TooManyEntries", [](auto& d) { putU32(d, 3, 1025); },
                "1025 entries; at most 1024"},
        BadMenu{"HugeEntryCount", [](auto& d) { putU32(d, 3, 0xffffffff); }, "at most 1024"},
        BadMenu{"EntriesPastEnd", [](auto& d) { putU32(d, 3, 2); }, "2 entries cannot fit"},
        BadMenu{"TextPastEnd", [](auto& d) { d[11] = std::byte{2}; }, "truncated"},
        BadMenu{"TrailingBytes", [](auto& d) { d.push_back(std::byte{0}); },
                "unexpected bytes after the last entry"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuResource, DamageIsReportedWithFileAndResource) {
  std::vector<std::byte> menu = smallMenu();
  // Dropping the final 'x' leaves the entry's text one byte short.
  menu.pop_back();
  ResourceFile file = ResourceFile::fromBlob(
      rescomp::buildResourceTable({{rescomp::kMenuType, 700, menu, "test"}}), "libp.so");
  std::string message = restest::resourceErrorOf([&] { loadMenuResource(file, 700); });
  // The message is prefixed with the file name, the quoted type 'MENU' and the id before the
  // reader's reason.
  EXPECT_NE(message.find("libp.so: 'MENU' 700: menu: truncated"), std::string::npos) << message;
}

}  // namespace
}  // namespace refhost
