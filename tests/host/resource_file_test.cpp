// Reading resource tables from memory: lookups, and refusal of every kind of damaged table.
#include "host/plugins/resource_file.h"

#include <functional>

#include "resource_test_support.h"
#include "tools/rescomp/resource_table.h"

namespace refhost {
namespace {

using restest::bytes;
using restest::putU32;

// Builds a resource from a four-character literal; the array size of 5 counts the literal's
// terminating NUL, which is dropped, and "test" fills the label field that error messages name.
rescomp::Resource resource(const char (&type)[5], int32_t id, std::string_view data) {
  return {{type[0], type[1], type[2], type[3]}, id, bytes(data), "test"};
}

TEST(ResourceFile, FindsResourcesByTypeAndId) {
  ResourceFile file = ResourceFile::fromBlob(rescomp::buildResourceTable({
      resource("STR ", 6, ""),
      resource("DLOG", 7, "dialog"),
      resource("STR ", 5, "five"),
      resource("STR ", -3, "minus three"),
  }));

  ASSERT_EQ(file.entries().size(), 4u);
  // Entries come back sorted by type and then by signed id. 'DLOG' sorts before 'STR ', and within
  // 'STR ' -3 sorts before 5 and 6, so the second entry is the -3 string.
  EXPECT_EQ(file.entries()[0].type, kDialogResource);
  EXPECT_EQ(file.entries()[1].id, -3);
  // No language is passed in through the helper, yet every entry read back carries 1033.
  for (const ResourceEntry& e : file.entries()) EXPECT_EQ(e.language, 1033u);

  // find yields the resource's bytes, and "dialog" is six of them.
  EXPECT_EQ(file.find(kDialogResource, 7).value().size(), 6u);
  EXPECT_FALSE(file.find(kDialogResource, 5));  // an id of another type
  EXPECT_FALSE(file.find(kBitmapResource, 7));
  EXPECT_EQ(file.string(5), "five");
  EXPECT_EQ(file.string(-3), "minus three");
  // An empty string resource gives "" rather than nullopt, so callers can tell empty from absent.
  EXPECT_EQ(file.string(6), "");  // present but empty, unlike a missing one
  EXPECT_EQ(file.string(8), std::nullopt);
  // listString(list, index) reads the string whose id is list + index: 4 + 1 is 5, giving "five",
  // and 4 + 2 is 6, giving the empty one.
  EXPECT_EQ(file.listString(4, 1), "five");
  EXPECT_EQ(file.listString(4, 2), "");
  // INT32_MAX + 1 is refused with nullopt instead of wrapping round to a negative id.
  EXPECT_EQ(file.listString(INT32_MAX, 1), std::nullopt);  // the id would overflow
}

TEST(ResourceFile, OrdersTypesAsUnsignedBytes) {
  // A type with a high byte sorts after "STR " however char is signed; writer and reader agree.
  ResourceFile file = ResourceFile::fromBlob(rescomp::buildResourceTable({
      resource("\xC0XYZ", 1, "high"),
      resource("STR ", 1, "low"),
  }));
  // Read as unsigned, 0xC0 is above 'S' (0x53), so 'STR ' is the first entry.
  EXPECT_EQ(file.entries()[0].type, kStringResource);
  // A lookup by the high-byte type still succeeds, so the reader's search order matches the
  // writer's sort order.
  EXPECT_TRUE(file.find({'\xC0', 'X', 'Y', 'Z'}, 1));
  EXPECT_TRUE(file.find(kStringResource, 1));
}

TEST(ResourceFile, MissingResourceIsNamedWhenRequired) {
  // The second argument is the name that errors report, and a table with no resources is accepted.
  ResourceFile file = ResourceFile::fromBlob(rescomp::buildResourceTable({}), "libx.so");
  EXPECT_TRUE(file.entries().empty());
  // require throws a ResourceError for an absent resource, and the message quotes the type and
  // gives the id.
  std::string message = restest::resourceErrorOf([&] { file.require(kDialogResource, 16080); });
  EXPECT_NE(message.find("libx.so"), std::string::npos) << message;
  EXPECT_NE(message.find("'DLOG' 16080"), std::string::npos) << message;
}

// A valid table of two resources: header at 0, entries at 12 and 32, data from 52.
std::vector<std::byte> twoResourceTable() {
  return rescomp::buildResourceTable({resource("BMP ", 1, "abc"), resource("STR ", 2, "xyz")});
}

// Each entry is 20 bytes. Its type is at +0, its id at +4, its data offset at +12 and its size at
// +16.
constexpr size_t kFirstEntry = 12;
constexpr size_t kSecondEntry = 32;

struct DamageCase {
  const char* name;
  // Edits the valid two-resource table in place before it is read.
  std::function<void(std::vector<std::byte>&)> damage;
  // A fragment the error message must contain, beside the file name.
  const char* expected;
};

class DamagedTable : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedTable, IsRefusedWithAReason) {
  std::vector<std::byte> table = twoResourceTable();
  GetParam().damage(table);
  std::string message =
      restest::resourceErrorOf([&] { ResourceFile::fromBlob(std::move(table), "libdamaged.so"); });
  EXPECT_NE(message.find("libdamaged.so"), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
}

// Each case breaks one check. A count of 3 would need entries up to 12 + 3 × 20 = 72, and cutting
// the table to 40 bytes loses half the second entry. An offset of 40 lies inside the entries, yet
// it is reported as overlapping the header. The first byte 'A' makes the second type "ATR ", which
// sorts before "BMP ".
INSTANTIATE_TEST_SUITE_P(
    ResourceFile, DamagedTable,
    ::testing::Values(
        DamageCase{"Empty", [](auto& t) { t.clear(); }, "truncated header"},
        DamageCase{"TruncatedHeader", [](auto& t) { t.resize(11); }, "truncated header"},
        DamageCase{"BadMagic", [](auto& t) { t[0] = std::byte{'X'}; }, "bad magic"},
        DamageCase{"FutureVersion", [](auto& t) { putU32(t, 4, 2); }, "unsupported version 2"},
        DamageCase{"CountOverflow", [](auto& t) { putU32(t, 8, 0xffffffff); }, "do not fit"},
        DamageCase{"CountPastData", [](auto& t) { putU32(t, 8, 3); }, "do not fit"},
        DamageCase{"TruncatedEntries", [](auto& t) { t.resize(40); }, "do not fit"},
        DamageCase{"OffsetPastEnd", [](auto& t) { putU32(t, kFirstEntry + 12, 1000); },
                   "past the end"},
        DamageCase{"SizePastEnd", [](auto& t) { putU32(t, kSecondEntry + 16, 5); }, "past the end"},
        DamageCase{"OffsetPlusSizeWraps",
                   [](auto& t) {
                     // 56 + 0xffffffff wraps to 55 in 32-bit arithmetic, so the end check must not
                     // be done in 32 bits.
                     putU32(t, kSecondEntry + 12, 56);
                     putU32(t, kSecondEntry + 16, 0xffffffff);
                   },
                   "past the end"},
        DamageCase{"DataInHeader", [](auto& t) { putU32(t, kFirstEntry + 12, 0); },
                   "overlaps the header"},
        DamageCase{"DataInEntries", [](auto& t) { putU32(t, kSecondEntry + 12, 40); },
                   "overlaps the header"},
        DamageCase{"OutOfOrder", [](auto& t) { t[kSecondEntry] = std::byte{'A'}; }, "out of order"},
        DamageCase{"Duplicate",
                   [](auto& t) {
                     // Copies the first entry's type and id over the second's, giving two 'BMP ' 1
                     // entries that are adjacent in sort order.
                     std::copy(t.begin() + kFirstEntry, t.begin() + kFirstEntry + 8,
                               t.begin() + kSecondEntry);
                   },
                   "duplicate"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace refhost
