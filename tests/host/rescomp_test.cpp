// The resource compiler: what it writes for each kind of resource, and how it refuses bad
// manifests and bad bitmap and icon files.
#include "tools/rescomp/compiler.h"

#include "host/plugins/bitmap_resource.h"
#include "host/plugins/plugin_property_list.h"
#include "host/plugins/resource_file.h"
#include "host_types.h"
#include "icon_test_images.h"
#include "resource_test_support.h"
#include "tools/rescomp/manifest_error.h"

namespace refhost {
namespace {

using restest::bytes;
using namespace std::literals;

// Runs the resource compiler over small JSON manifests and reads the table it builds back through
// ResourceFile, for string lists, the plug-in property list, bitmaps, icons and menus. Bitmap and
// icon inputs are first written into a temporary folder: bitmaps are built byte by byte by bmpFile
// and icons are made by pngOf. The BadManifest cases each feed one damaged manifest or input file
// and expect a ManifestError naming the manifest, the field path and the reason. withByte,
// pngWithByte, namedIcon, menu and repeated build those inputs by changing one byte or splicing
// text into a template.
TEST(Rescomp, StringListsBecomeOneResourcePerString) {
  ResourceFile file = ResourceFile::fromBlob(restest::compile(R"({"stringLists": [
      {"id": 100, "strings": ["<placeholder>", "one", ""]},
      {"id": 7, "strings": ["seven"]}]})"));
  // Three strings in list 100 and one in list 7 give 4 resources: string i of a list with id N
  // gets id N + i, so list 100 fills 100, 101 and 102.
  ASSERT_EQ(file.entries().size(), 4u);
  EXPECT_EQ(file.string(7), "seven");
  EXPECT_EQ(file.string(100), "<placeholder>");
  EXPECT_EQ(file.listString(100, 1), "one");
  EXPECT_EQ(file.listString(100, 2), "");
  // Index 3 would be id 103, which no list declared.
  EXPECT_EQ(file.listString(100, 3), std::nullopt);
  // Each resource's data starts on a 4-byte boundary in the table.
  for (const ResourceEntry& e : file.entries()) EXPECT_EQ(e.offset % 4, 0u) << e.id;
}

TEST(Rescomp, PropertyListStoresCodesLittleEndian) {
  ResourceFile file = ResourceFile::fromBlob(restest::compile(R"({"pipl": {
      "id": 5, "trailingNul": false, "properties": [
        {"vendor": "ADBE", "key": "kind", "id": 0, "fourcc": "SPEA"},
        {"vendor": "ADBE", "key": "ivrs", "id": 3, "int32": -2},
        {"vendor": "ADBE", "key": "wx86", "id": 0, "string": "Main", "size": 4}]}})"));
  auto data = file.require(kPropertyListResource, 5);
  // Bytes 10 to 29 are the first property: vendor, key, id 0, length 4 and its 4 data bytes, each
  // code written as a little-endian 32-bit value so its letters read backwards.
  std::vector<std::byte> firstProperty(data.begin() + 10, data.begin() + 30);
  EXPECT_EQ(firstProperty, bytes("EBDAdnik\0\0\0\0\4\0\0\0AEPS"sv));
  PluginPropertyList list = parsePluginPropertyList(data);
  EXPECT_EQ(list.kind, HOST_FOURCC('S', 'P', 'E', 'A'));
  EXPECT_EQ(list.interfaceVersion, -2);
  EXPECT_EQ(list.properties[1].id, 3);
  EXPECT_EQ(list.entryPoint, "Main");
  // Three 16-byte property heads plus 4 bytes each for SPEA, the int32 and "Main" give 10 + 48 +
  // 12 = 70 bytes.
  EXPECT_EQ(data.size(), 10u + 3 * 16 + 12);  // no trailing NUL
}

// A .bmp file: the 14-byte file header, then the given DIB header and pixels, with gap unused
// bytes between them.
std::vector<std::byte> bmpFile(uint32_t infoSize, const std::vector<std::byte>& pixels,
                               int32_t width, int32_t height, size_t gap = 0) {
  // Only the 40 bytes of the basic header fields are written, whatever infoSize says; the padding
  // loop below fills the rest of a longer header and the gap.
  rescomp::ByteWriter out;
  out.raw(std::string_view("BM"));
  // For the long.bmp case this is 14 + 124 + 8 = 146.
  uint32_t pixelOffset = 14 + infoSize + static_cast<uint32_t>(gap);
  out.u32(pixelOffset + static_cast<uint32_t>(pixels.size()));
  out.u32(0);
  out.u32(pixelOffset);
  out.u32(infoSize);
  out.i32(width);
  out.i32(height);
  // One plane and 24 bits per pixel, then no compression and a zero image size.
  out.u16(1);
  out.u16(24);
  out.u32(0);
  out.u32(0);
  out.u32(2835);
  out.u32(2835);
  out.u32(static_cast<uint32_t>(gap / 4));  // a colour table fills the gap
  out.u32(0);
  while (out.size() < pixelOffset) out.u8(0xee);
  out.raw(pixels);
  return std::move(out.bytes());
}

// 3 x 2 pixels, bottom-up BGR rows padded to 12 bytes.
const std::vector<std::byte> kPixels =
    bytes({0,   0,   255, 0, 255, 0, 255, 0,   0,   0, 0, 0,    // bottom row: red, green, blue
           255, 255, 255, 0, 0,   0, 128, 128, 128, 0, 0, 0});  // top row: white, black, grey

TEST(Rescomp, BitmapFileLosesItsFileHeaderAndColourTable) {
  restest::TempDir dir;
  // A 124-byte header and an 8-byte gap, which bmpFile records as 2 colour-table entries.
  dir.write("long.bmp", bmpFile(124, kPixels, 3, 2, 8));
  ResourceFile file = ResourceFile::fromBlob(
      restest::compile(R"({"bitmaps": [{"id": 9, "path": "long.bmp"}]})", dir.path()));

  auto dib = file.require(kBitmapResource, 9);
  // The long header and the colour table are gone: 40 header bytes, then the 24 pixel bytes, 64 in
  // all.
  ASSERT_EQ(dib.size(), 40 + kPixels.size());
  EXPECT_EQ(static_cast<int>(dib[0]), 40);
  EXPECT_TRUE(std::equal(kPixels.begin(), kPixels.end(), dib.begin() + 40));
  BitmapResource bitmap = parseBitmapResource(dib);
  // pixel takes x, then y counted from the top, and returns red, green, blue; the top row is
  // stored second, and the stored bytes 0, 0, 255 of the bottom-left pixel read back as red.
  EXPECT_EQ(bitmap.pixel(0, 0), (std::array<uint8_t, 3>{255, 255, 255}));
  EXPECT_EQ(bitmap.pixel(2, 0), (std::array<uint8_t, 3>{128, 128, 128}));
  EXPECT_EQ(bitmap.pixel(0, 1), (std::array<uint8_t, 3>{255, 0, 0}));
  EXPECT_EQ(bitmap.pixel(2, 1), (std::array<uint8_t, 3>{0, 0, 255}));
}

TEST(Rescomp, RelativeFilesAreSearchedAfterTheManifestFolder) {
  restest::TempDir dir;
  std::filesystem::create_directories(dir.path() / "source");
  std::filesystem::create_directories(dir.path() / "generated");
  dir.write("generated/picture.bmp", bmpFile(40, kPixels, 3, 2));
  dir.write("source/manifest.json", bytes(R"({"bitmaps": [{"id": 1, "path": "picture.bmp"}]})"));

  // The manifest's own folder holds no picture.bmp, so the file is found in the extra folder.
  rescomp::Compilation result =
      rescomp::compileManifestFile(dir.path() / "source/manifest.json", {dir.path() / "generated"});
  // Inputs list the manifest, then each file it pulled in, under the path where that file was
  // found.
  EXPECT_EQ(result.inputs, (std::vector{dir.path() / "source/manifest.json",
                                        dir.path() / "generated/picture.bmp"}));
  EXPECT_TRUE(ResourceFile::fromBlob(result.table).find(kBitmapResource, 1));

  std::string message;
  try {
    // With no extra folders the same manifest fails on the bitmap's path.
    rescomp::compileManifestFile(dir.path() / "source/manifest.json", {});
  } catch (const rescomp::ManifestError& e) {
    message = e.what();
  }
  EXPECT_NE(message.find("bitmaps[0].path: picture.bmp not found"), std::string::npos) << message;
}

TEST(Rescomp, IconsKeepTheirFileBytesAndNamedIconsGetANameResource) {
  restest::TempDir dir;
  const std::vector<std::byte> logo = restest::pngOf(198, 18);
  const std::vector<std::byte> tab = restest::pngOf(23, 23);
  dir.write("logo.png", logo);
  dir.write("tab.png", tab);
  ResourceFile file = ResourceFile::fromBlob(restest::compile(R"({"icons": [
      {"id": 5043, "path": "logo.png"},
      {"id": 5100, "name": "ID_DIALOG_ICON", "path": "tab.png"}]})",
                                                              dir.path()));

  auto asVector = [](std::span<const std::byte> data) {
    return std::vector<std::byte>(data.begin(), data.end());
  };
  // Icon data is the PNG file unchanged.
  EXPECT_EQ(asVector(file.require(kIconResource, 5043)), logo);
  EXPECT_EQ(asVector(file.require(kIconResource, 5100)), tab);
  // The name resource shares the icon's id and holds the name's 14 bytes, with no terminating NUL.
  EXPECT_EQ(asVector(file.require({'I', 'C', 'N', 'M'}, 5100)), bytes("ID_DIALOG_ICON"sv));
  // An icon without a name gets no name resource, hence 3 entries rather than 4.
  EXPECT_FALSE(file.find({'I', 'C', 'N', 'M'}, 5043));
  EXPECT_EQ(file.entries().size(), 3u);
}

TEST(Rescomp, MenuIsTitleThenCountedEntries) {
  ResourceFile file = ResourceFile::fromBlob(restest::compile(R"({"menus": [
      {"id": 700, "title": "Dialog List", "entries": [
        {"command": 0, "text": "Show Clipped"}, {"command": -2, "text": "\u00e9"}]}]})"));
  auto data = file.require(kMenuResource, 700);
  // Each text is a 16-bit little-endian byte count followed by its bytes: 0x0b for the 11 bytes of
  // "Dialog List", 0x0c for 12. The entry count is 32-bit, each command is a signed 32-bit value
  // so -2 becomes fe ff ff ff, and é is its two UTF-8 bytes.
  EXPECT_EQ(std::vector<std::byte>(data.begin(), data.end()),
            bytes("\x0b\0Dialog List"                    // title
                  "\x02\0\0\0"                           // two entries
                  "\0\0\0\0\x0c\0Show Clipped"           // command 0
                  "\xfe\xff\xff\xff\x02\0\xc3\xa9"sv));  // command -2, UTF-8 text
}

// One refusal case; bitmap and icon stay empty when the case needs no such file.
struct BadInput {
  const char* name;
  std::string manifest;
  const char* expected;
  std::vector<std::byte> bitmap = {};  // written as picture.bmp beside the manifest
  std::vector<std::byte> icon = {};    // written as icon.png beside the manifest
};

class BadManifest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadManifest, IsRefusedWithTheFieldAndTheReason) {
  restest::TempDir dir;
  // An empty vector writes no file, which is how the missing-file cases get their not-found
  // errors.
  if (!GetParam().bitmap.empty()) dir.write("picture.bmp", GetParam().bitmap);
  if (!GetParam().icon.empty()) dir.write("icon.png", GetParam().icon);
  dir.write("manifest.json", bytes(GetParam().manifest));
  std::string message;
  try {
    rescomp::compileManifestFile(dir.path() / "manifest.json", {});
    ADD_FAILURE() << "accepted";
  } catch (const rescomp::ManifestError& e) {
    message = e.what();
  }
  // Every message must name the manifest file as well as carry the case's field path and reason.
  EXPECT_NE(message.find("manifest.json: "), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
}

// Takes the data by value, so the shared constants it damages stay intact.
std::vector<std::byte> withByte(std::vector<std::byte> data, size_t at, int value) {
  data[at] = static_cast<std::byte>(value);
  return data;
}

// With a 40-byte header, bits per pixel sits at byte 28, compression at 30 and the pixel offset at
// 10; the bitmap cases below overwrite those bytes.
const std::vector<std::byte> kGoodBmp = bmpFile(40, kPixels, 3, 2);
constexpr const char* kBitmapManifest = R"({"bitmaps": [{"id": 1, "path": "picture.bmp"}]})";

const std::vector<std::byte> kGoodPng = restest::pngOf(3, 2);
constexpr const char* kIconManifest = R"({"icons": [{"id": 1, "path": "icon.png"}]})";

// The PNG with one byte changed: the IHDR chunk lies at 8, its type at 12 and its CRC at 29.
std::vector<std::byte> pngWithByte(size_t at, int value) {
  return withByte(kGoodPng, at, value);
}

// An icon manifest with one more field in the icon, e.g. a name.
std::string namedIcon(const std::string& name) {
  // name is spliced in as raw JSON, so callers pass a quoted string, or 5 to test a value that is
  // not a string.
  return R"({"icons": [{"id": 1, "path": "icon.png", "name": )" + name + "}]}";
}

// A menu manifest with the given title and entries.
std::string menu(const std::string& title, const std::string& entries) {
  // title and entries are raw JSON, and an empty entries string gives an empty list.
  return R"({"menus": [{"id": 700, "title": )" + title + R"(, "entries": [)" + entries + "]}]}";
}

std::string repeated(const std::string& text, int count, const std::string& separator = "") {
  std::string out;
  // The separator goes before every piece but the first, so repeated("x", 3, ",") gives x,x,x.
  for (int i = 0; i < count; ++i) out += (i ? separator : "") + text;
  return out;
}

// List 10 covers ids 10 to 12, so list 12 clashes with its third string, and a second string after
// id 2147483647 would need an id past the largest. 4294967296 is 2^32, and "PluginMain" has 10
// bytes against a size of 8. A pixel offset of 20 lies inside the 54 header bytes, and dropping 13
// bytes removes more than the 12-byte IEND chunk. 128 é characters make 256 UTF-8 bytes, and 1025
// entries are one over the limit.
INSTANTIATE_TEST_SUITE_P(
    Rescomp, BadManifest,
    ::testing::Values(
        BadInput{"NotJson", "{\"pipl\": ", "not valid JSON"},
        BadInput{"NotAnObject", "[]", "expected an object"},
        BadInput{"UnknownTopField", R"({"dialog": []})", "dialog: unknown field"},
        BadInput{"NoTrailingNulChoice", R"({"pipl": {"id": 1, "properties": []}})",
                 "pipl.trailingNul: missing"},
        BadInput{"TwoKindsOfData", R"({"pipl": {"id": 1, "trailingNul": true, "properties": [
                    {"vendor": "ADBE", "key": "kind", "id": 0, "fourcc": "SPEA", "int32": 1}]}})",
                 "pipl.properties[0]: needs exactly one of"},
        BadInput{"ShortFourcc", R"({"pipl": {"id": 1, "trailingNul": true, "properties": [
                    {"vendor": "ADBE", "key": "kind", "id": 0, "fourcc": "SPE"}]}})",
                 "pipl.properties[0].fourcc: expected four printable ASCII characters"},
        BadInput{"IntegerTooBig", R"({"pipl": {"id": 1, "trailingNul": true, "properties": [
                    {"vendor": "ADBE", "key": "ivrs", "id": 0, "int32": 4294967296}]}})",
                 "pipl.properties[0].int32: does not fit in 32 bits"},
        BadInput{"StringLongerThanSize", R"({"pipl": {"id": 1, "trailingNul": true,
                    "properties": [{"vendor": "ADBE", "key": "wx86", "id": 0,
                                    "string": "PluginMain", "size": 8}]}})",
                 "pipl.properties[0].size: must be at least the string's length 10"},
        BadInput{"NoCaption", R"({"dialogs": [{"id": 1, "font": {"name": "F", "size": 8},
                    "width": 1, "height": 1}]})",
                 "dialogs[0].caption: missing"},
        BadInput{"IdNotAnInteger", R"({"dialogs": [{"id": "1", "caption": "",
                    "font": {"name": "F", "size": 8}, "width": 1, "height": 1}]})",
                 "dialogs[0].id: expected an integer"},
        BadInput{"NoFontSize", R"({"dialogs": [{"id": 1, "caption": "",
                    "font": {"name": "F", "size": 0}, "width": 1, "height": 1}]})",
                 "dialogs[0].font.size: must be positive"},
        BadInput{"NegativeWidth", R"({"dialogs": [{"id": 1, "caption": "",
                    "font": {"name": "F", "size": 8}, "width": -1, "height": 1}]})",
                 "dialogs[0].width: must not be negative"},
        BadInput{"NotAnItemType", R"({"dialogs": [{"id": 1, "caption": "",
                    "font": {"name": "F", "size": 8}, "width": 1, "height": 1,
                    "items": [{"type": "Button", "rect": [0, 0, 1, 1]}]}]})",
                 "dialogs[0].items[0].type: \"Button\" is not an ADM item type name"},
        BadInput{"ShortRect", R"({"dialogs": [{"id": 1, "caption": "",
                    "font": {"name": "F", "size": 8}, "width": 1, "height": 1,
                    "items": [{"type": "ADM Text Static Type", "rect": [0, 0, 1]}]}]})",
                 "dialogs[0].items[0].rect: expected [x, y, width, height]"},
        BadInput{"TwoDefaults", R"({"dialogs": [{"id": 1, "caption": "",
                    "font": {"name": "F", "size": 8}, "width": 1, "height": 1, "items": [
                      {"type": "ADM Text Push Button Type", "rect": [0, 0, 1, 1], "default": true},
                      {"type": "ADM Text Push Button Type", "rect": [0, 0, 1, 1], "default": true}
                    ]}]})",
                 "dialogs[0].items[1].default: a dialog has at most one default item"},
        BadInput{"SameItemIdTwice", R"({"dialogs": [{"id": 1, "caption": "",
                    "font": {"name": "F", "size": 8}, "width": 1, "height": 1, "items": [
                      {"id": 2, "type": "ADM Text Static Type", "rect": [0, 0, 1, 1]},
                      {"id": 2, "type": "ADM Text Static Type", "rect": [0, 0, 1, 1]}]}]})",
                 "dialogs[0].items[1].id: item id used twice"},
        BadInput{"UnknownItemField", R"({"dialogs": [{"id": 1, "caption": "",
                    "font": {"name": "F", "size": 8}, "width": 1, "height": 1,
                    "items": [{"type": "ADM Text Static Type", "rect": [0, 0, 1, 1],
                               "txet": "typo"}]}]})",
                 "dialogs[0].items[0].txet: unknown field"},
        BadInput{"OverlappingStringLists", R"({"stringLists": [
                    {"id": 10, "strings": ["a", "b", "c"]}, {"id": 12, "strings": ["d"]}]})",
                 "'STR ' 12 is declared twice: by stringLists[0].strings[2] and by "
                 "stringLists[1].strings[0]"},
        BadInput{"NulInString", R"({"stringLists": [{"id": 1, "strings": ["a\u0000b"]}]})",
                 "stringLists[0].strings[0]: contains a NUL character"},
        BadInput{"ListPastLargestId",
                 R"({"stringLists": [{"id": 2147483647, "strings": ["a", "b"]}]})",
                 "stringLists[0].strings: the list runs past the largest resource id"},
        BadInput{"MissingBitmap", kBitmapManifest, "picture.bmp not found"},
        BadInput{"NotABitmap", kBitmapManifest, "not a bitmap file", withByte(kGoodBmp, 0, 'X')},
        BadInput{"PalettedBitmap", kBitmapManifest, "8 bits per pixel", withByte(kGoodBmp, 28, 8)},
        BadInput{"CompressedBitmap", kBitmapManifest, "compressed", withByte(kGoodBmp, 30, 1)},
        BadInput{"TruncatedBitmap", kBitmapManifest, "pixel data is truncated",
                 std::vector<std::byte>(kGoodBmp.begin(), kGoodBmp.end() - 1)},
        BadInput{"PixelsInsideHeaders", kBitmapManifest, "pixel data overlaps the headers",
                 withByte(kGoodBmp, 10, 20)},
        BadInput{"IconWithoutPath", R"({"icons": [{"id": 1, "name": "A"}]})",
                 "icons[0].path: missing"},
        BadInput{"MissingIcon", kIconManifest, "icons[0].path: icon.png not found"},
        BadInput{"IconNotAPng", kIconManifest, "icon.png: not a PNG file", {}, kGoodBmp},
        BadInput{"IconTruncated",
                 kIconManifest,
                 "truncated",
                 {},
                 std::vector<std::byte>(kGoodPng.begin(), kGoodPng.end() - 13)},
        BadInput{"IconAfterItsEnd",
                 kIconManifest,
                 "unexpected bytes after IEND",
                 {},
                 [] {
                   // Copies the good PNG and appends one byte after its IEND chunk.
                   auto png = kGoodPng;
                   png.push_back(std::byte{0});
                   return png;
                 }()},
        BadInput{"IconHeaderNotFirst",
                 kIconManifest,
                 "IHDR must be the first chunk",
                 {},
                 pngWithByte(12, 'i')},
        BadInput{"IconDamaged",
                 kIconManifest,
                 "the CRC of chunk IHDR does not match",
                 {},
                 pngWithByte(29, 0)},
        BadInput{"IconTooLarge",
                 kIconManifest,
                 "bad size 4097 x 1 (1 to 4096 pixels a side)",
                 {},
                 restest::pngOf(4097, 1)},
        BadInput{"SameIconIdTwice",
                 R"({"icons": [{"id": 1, "path": "icon.png"},
                    {"id": 1, "path": "icon.png"}]})",
                 "'ICON' 1 is declared twice: by icons[0] and by icons[1]",
                 {},
                 kGoodPng},
        BadInput{"SameIconNameTwice",
                 R"({"icons": [{"id": 1, "path": "icon.png", "name": "A"},
                    {"id": 2, "path": "icon.png", "name": "A"}]})",
                 "icons[1].name: \"A\" is already the name of icons[0]",
                 {},
                 kGoodPng},
        BadInput{"EmptyIconName",
                 namedIcon(R"("")"),
                 "icons[0].name: \"\" is not a name of 1 to 63 printable ASCII characters",
                 {},
                 kGoodPng},
        BadInput{"IconNameTooLong",
                 namedIcon('"' + repeated("N", 64) + '"'),
                 "is not a name of 1 to 63",
                 {},
                 kGoodPng},
        BadInput{"IconNameWithATab",
                 namedIcon(R"("TAB\tICON")"),
                 "is not a name of 1 to 63",
                 {},
                 kGoodPng},
        BadInput{"IconNameNotAscii",
                 namedIcon(R"("Ic\u00f4ne")"),
                 "is not a name of 1 to 63",
                 {},
                 kGoodPng},
        BadInput{
            "IconNameNotAString", namedIcon("5"), "icons[0].name: expected a string", {}, kGoodPng},
        BadInput{"UnknownIconField",
                 R"({"icons": [{"id": 1, "path": "icon.png", "size": 3}]})",
                 "icons[0].size: unknown field",
                 {},
                 kGoodPng},
        BadInput{"MenuWithoutEntries", R"({"menus": [{"id": 700, "title": "T"}]})",
                 "menus[0].entries: missing"},
        BadInput{"MenuTitleTooLong", menu('"' + repeated("t", 256) + '"', ""),
                 "menus[0].title: 256 bytes; at most 255 are allowed"},
        BadInput{"MenuTextTooLong",
                 menu(R"("T")", R"({"command": 0, "text": ")" + repeated(R"(\u00e9)", 128) + "\"}"),
                 "menus[0].entries[0].text: 256 bytes; at most 255 are allowed"},
        BadInput{"MenuEntryWithoutCommand", menu(R"("T")", R"({"text": "Show Clipped"})"),
                 "menus[0].entries[0].command: missing"},
        BadInput{"MenuCommandNotAnInteger", menu(R"("T")", R"({"command": 0.5, "text": ""})"),
                 "menus[0].entries[0].command: expected an integer"},
        BadInput{"MenuTooLong",
                 menu(R"("T")", repeated(R"({"command": 0, "text": ""})", 1025, ",")),
                 "menus[0].entries: 1025 entries; at most 1024 are allowed"},
        BadInput{"SameMenuTwice", R"({"menus": [{"id": 700, "title": "A", "entries": []},
                    {"id": 700, "title": "B", "entries": []}]})",
                 "'MENU' 700 is declared twice: by menus[0] and by menus[1]"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace refhost
