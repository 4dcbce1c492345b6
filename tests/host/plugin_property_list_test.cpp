// Parsing the plug-in property list: the plug-in's own list, and lists that must be refused.
#include "host/plugins/plugin_property_list.h"

#include <functional>

#include "host_types.h"
#include "resource_test_support.h"

namespace refhost {
namespace {

using restest::kMorvellanPropertyList;

// Checks parsePluginPropertyList against the shared test list and against damaged copies of it.
// The list has a 10-byte header whose byte 0 is reserved, byte 2 holds the version and bytes 6 to
// 9 the property count. Each property follows as a 16-byte head of vendor, key, id and data
// length, then its data, and the list may end in one NUL. Refusals throw ResourceError, and each
// parameterised case looks for one phrase in that error's message.
TEST(PluginPropertyList, ReadsKindVersionAndEntryPoint) {
  // 79 bytes: the 10-byte header, 40 bytes for the first two properties, the third property's
  // 16-byte head and 12 bytes of name, then one trailing NUL.
  ASSERT_EQ(kMorvellanPropertyList.size(), 79u);
  PluginPropertyList list = parsePluginPropertyList(kMorvellanPropertyList);
  EXPECT_EQ(list.kind, HOST_FOURCC('S', 'P', 'E', 'A'));
  EXPECT_EQ(list.interfaceVersion, 2);
  EXPECT_EQ(list.entryPoint, "PluginMain");
  ASSERT_EQ(list.properties.size(), 3u);
  EXPECT_EQ(list.properties[2].vendor, HOST_FOURCC('A', 'D', 'B', 'E'));
  EXPECT_EQ(list.properties[2].key, HOST_FOURCC('w', 'x', '8', '6'));
  EXPECT_EQ(list.properties[2].data.size(), 12u);
}

TEST(PluginPropertyList, WithoutTrailingNulIsAccepted) {
  // Drops only the final NUL, leaving 78 bytes.
  std::vector<std::byte> list(kMorvellanPropertyList.begin(), kMorvellanPropertyList.end() - 1);
  EXPECT_EQ(parsePluginPropertyList(list).entryPoint, "PluginMain");
}

TEST(PluginPropertyList, EveryTruncationIsRefused) {
  // Stops before size − 1 because that prefix is the accepted list without its NUL; every shorter
  // prefix, from 0 to 77 bytes, must throw.
  for (size_t size = 0; size < kMorvellanPropertyList.size() - 1; ++size) {
    std::span<const std::byte> prefix(kMorvellanPropertyList.data(), size);
    EXPECT_THROW(parsePluginPropertyList(prefix), ResourceError) << size << " bytes";
  }
}

// One damage case: its test name, an edit made to a fresh copy of the list, and a phrase the error
// message must contain.
struct BadList {
  const char* name;
  std::function<void(std::vector<std::byte>&)> damage;
  const char* expected;
};

class DamagedPropertyList : public ::testing::TestWithParam<BadList> {};

TEST_P(DamagedPropertyList, IsRefusedWithAReason) {
  std::vector<std::byte> list = kMorvellanPropertyList;
  GetParam().damage(list);
  std::string message = restest::resourceErrorOf([&] { parsePluginPropertyList(list); });
  EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
}

constexpr size_t kKind = 10;        // offset of the first property
constexpr size_t kEntryPoint = 50;  // offset of the third property
// The entry point name starts after the third property's 16-byte head, at byte 66.
constexpr size_t kName = kEntryPoint + 16;

// CountTooHigh claims 4 properties where there are 3, so the parser runs out of bytes, and
// DataLengthPastEnd writes 99 into the third property's length field at byte 62. KindTwice writes
// 'dnik', the little-endian byte order of 'kind', as the third key so the first key repeats, and
// NulInsideName puts a NUL at byte 6 of the ten-letter name.
INSTANTIATE_TEST_SUITE_P(
    PluginPropertyList, DamagedPropertyList,
    ::testing::Values(
        BadList{"Reserved", [](auto& l) { l[0] = std::byte{2}; }, "reserved"},
        BadList{"Version", [](auto& l) { l[2] = std::byte{1}; }, "unsupported version 1"},
        BadList{"HugeCount", [](auto& l) { restest::putU32(l, 6, 0x10000000); }, "cannot fit"},
        BadList{"CountTooHigh", [](auto& l) { restest::putU32(l, 6, 4); }, "truncated"},
        BadList{"DataLengthPastEnd", [](auto& l) { restest::putU32(l, kEntryPoint + 12, 99); },
                "truncated"},
        BadList{"TrailingGarbage", [](auto& l) { l.back() = std::byte{'x'}; }, "unexpected bytes"},
        BadList{"TwoTrailingNuls", [](auto& l) { l.push_back(std::byte{0}); }, "unexpected bytes"},
        BadList{"KindOfOtherVendor", [](auto& l) { l[kKind] = std::byte{'X'}; }, "'kind'"},
        BadList{"KindTwice", [](auto& l) { restest::put(l, kEntryPoint + 4, "dnik"); },
                "repeats a key"},
        BadList{"NoEntryPoint", [](auto& l) { l[kEntryPoint + 4] = std::byte{'7'}; }, "'wx86'"},
        BadList{"EmptyEntryPoint",
                [](auto& l) { std::fill(l.begin() + kName, l.begin() + kName + 12, std::byte{}); },
                "entry point name"},
        BadList{"NulInsideName", [](auto& l) { l[kName + 6] = std::byte{0}; }, "entry point name"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace refhost
