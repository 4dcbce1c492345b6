// Icon resources: PNG files compiled by the resource compiler decode to the pixels drawn, named
// icons are found by name, and damaged or hostile images are refused.
#include "host/plugins/icon_resource.h"

#include <algorithm>
#include <functional>

#include "icon_test_images.h"
#include "resource_test_support.h"
#include "tools/rescomp/resource_table.h"

namespace refhost {
namespace {

// One round-trip case: the test name, the image size, and the cairo format, which is ARGB32 unless
// a case gives another.
struct IconShape {
  const char* name;
  int32_t width;
  int32_t height;
  cairo_format_t format = CAIRO_FORMAT_ARGB32;
};

class IconRoundTrip : public ::testing::TestWithParam<IconShape> {};

// Draws the pixels, writes them as a PNG, compiles that file as icon 5043, loads the icon back and
// compares every pixel with what was drawn.
TEST_P(IconRoundTrip, DecodesToThePixelsDrawn) {
  const IconShape& shape = GetParam();
  // RGB24 files carry no alpha, so the pixels are drawn fully opaque and must load back with full
  // alpha.
  const bool opaque = shape.format == CAIRO_FORMAT_RGB24;
  const std::vector<uint32_t> drawn = restest::iconPixels(shape.width, shape.height, opaque);
  restest::TempDir dir;
  dir.write("icon.png", restest::pngOf(drawn, shape.width, shape.height, shape.format));
  ResourceFile file = ResourceFile::fromBlob(
      restest::compile(R"({"icons": [{"id": 5043, "path": "icon.png"}]})", dir.path()));

  IconImage icon = loadIconResource(file, 5043);
  EXPECT_EQ(icon.width, shape.width);
  EXPECT_EQ(icon.height, shape.height);
  ASSERT_EQ(icon.pixels.size(), drawn.size());
  for (int32_t y = 0; y < shape.height; ++y) {
    for (int32_t x = 0; x < shape.width; ++x) {
      // Pixels are stored row by row, so (x, y) is drawn[y * width + x]; ASSERT leaves the test at
      // the first mismatch, so a bad 4096-pixel image reports once.
      ASSERT_EQ(icon.pixel(x, y), drawn[y * shape.width + x]) << x << "," << y;
    }
  }
}

// The shapes cover a single pixel and 4096 in each direction, the largest accepted size, since the
// TooWide case refuses 4097.
INSTANTIATE_TEST_SUITE_P(
    IconResource, IconRoundTrip,
    ::testing::Values(IconShape{"Translucent", 5, 3},
                      IconShape{"OpaqueGetsFullAlpha", 4, 2, CAIRO_FORMAT_RGB24},
                      IconShape{"OnePixel", 1, 1}, IconShape{"LargestWidth", 4096, 1},
                      IconShape{"LargestHeight", 1, 4096}),
    [](const auto& info) { return std::string(info.param.name); });

// Lookup matches the whole name exactly: a prefix, a different case, a trailing space, the empty
// string and the numeric id written as text all find nothing.
TEST(IconResource, NamedIconsAreFoundByTheirWholeName) {
  restest::TempDir dir;
  dir.write("a.png", restest::pngOf(2, 2));
  ResourceFile file = ResourceFile::fromBlob(restest::compile(R"({"icons": [
      {"id": 5100, "name": "ID_DIALOG_ICON", "path": "a.png"},
      {"id": 5101, "name": "ID_DIALOG_ICON_ROLLOVER", "path": "a.png"},
      {"id": 7, "path": "a.png"}]})",
                                                              dir.path()));
  EXPECT_EQ(findIconByName(file, "ID_DIALOG_ICON"), 5100);
  EXPECT_EQ(findIconByName(file, "ID_DIALOG_ICON_ROLLOVER"), 5101);
  for (const char* other : {"ID_DIALOG", "id_dialog_icon", "ID_DIALOG_ICON ", "", "7"}) {
    EXPECT_EQ(findIconByName(file, other), std::nullopt) << other;
  }
}

// The name sits at id 9 but the only icon is at id 10, and the lookup returns nothing rather than
// some other icon.
TEST(IconResource, ANameWithoutItsIconFindsNothing) {
  ResourceFile file = ResourceFile::fromBlob(
      rescomp::buildResourceTable({{rescomp::kIconNameType, 9, restest::bytes("LOST"), "test"},
                                   {rescomp::kIconType, 10, restest::pngOf(1, 1), "test"}}));
  EXPECT_EQ(findIconByName(file, "LOST"), std::nullopt);
}

// Every prefix of a valid PNG, from 0 bytes up to one byte short, must throw ResourceError instead
// of decoding.
TEST(IconResource, EveryTruncationIsRefused) {
  const std::vector<std::byte> png = restest::pngOf(3, 2);
  for (size_t size = 0; size < png.size(); ++size) {
    EXPECT_THROW(parseIconResource(std::span(png.data(), size)), ResourceError) << size;
  }
}

// PNG numbers are big-endian.
void putBigEndian(std::vector<std::byte>& data, size_t at, uint32_t value) {
  // The most significant byte goes first: byte i takes bits 31 - 8i down to 24 - 8i.
  for (int i = 0; i < 4; ++i) data[at + i] = static_cast<std::byte>(value >> (24 - 8 * i));
}

// Where the first chunk of a type starts (its length field).
size_t chunkAt(const std::vector<std::byte>& png, std::string_view type) {
  // A chunk starts with its 4-byte length and then its 4-byte type, so stepping back 4 from the
  // type's first byte gives the length field.
  std::vector<std::byte> name = restest::bytes(type);
  auto it = std::search(png.begin(), png.end(), name.begin(), name.end());
  return static_cast<size_t>(it - png.begin()) - 4;
}

// Offsets in a PNG file: the signature, then the IHDR chunk at 8 with the width at 16, the
// height at 20 and its CRC at 29.
struct BadIcon {
  const char* name;
  // Edits a valid PNG in place to produce one kind of damage.
  std::function<void(std::vector<std::byte>&)> damage;
  const char* expected;
};

class DamagedIcon : public ::testing::TestWithParam<BadIcon> {};

// Damages a valid 3 x 2 PNG and checks that the ResourceError message contains the expected
// reason.
TEST_P(DamagedIcon, IsRefusedWithAReason) {
  std::vector<std::byte> png = restest::pngOf(3, 2);
  GetParam().damage(png);
  std::string message = restest::resourceErrorOf([&] { parseIconResource(png); });
  EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
}

// Byte 12 is the first letter of the first chunk's type (8 signature bytes plus a 4-byte length).
// Each size edit leaves the other dimension intact, hence "0 x 2", and 0xffffffff prints unsigned
// as 4294967295. The header CRC at 29 comes after 8 signature, 4 length, 4 type and 13 data bytes.
// Flipping a CRC bit, scrambling image data or claiming a 1 << 30 byte IDAT all give "cannot be
// read".
INSTANTIATE_TEST_SUITE_P(
    IconResource, DamagedIcon,
    ::testing::Values(
        BadIcon{"Empty", [](auto& d) { d.clear(); }, "not a PNG image"},
        BadIcon{"HeaderCut", [](auto& d) { d.resize(20); }, "truncated"},
        BadIcon{"NotAPng", [](auto& d) { d = restest::bytes("BM a bitmap, not a PNG"); },
                "not a PNG image"},
        BadIcon{"HeaderNotFirst", [](auto& d) { d[12] = std::byte{'i'}; },
                "does not start with its header"},
        BadIcon{"ZeroWidth", [](auto& d) { putBigEndian(d, 16, 0); }, "bad size 0 x 2"},
        BadIcon{"ZeroHeight", [](auto& d) { putBigEndian(d, 20, 0); }, "bad size 3 x 0"},
        BadIcon{"TooWide", [](auto& d) { putBigEndian(d, 16, 4097); }, "bad size 4097 x 2"},
        BadIcon{"HugeHeight", [](auto& d) { putBigEndian(d, 20, 0xffffffff); },
                "bad size 3 x 4294967295"},
        BadIcon{"HeaderCrc", [](auto& d) { d[29] ^= std::byte{1}; }, "cannot be read"},
        BadIcon{"ImageData", [](auto& d) { d[chunkAt(d, "IDAT") + 10] ^= std::byte{0x55}; },
                "cannot be read"},
        BadIcon{"ImageDataPastEnd", [](auto& d) { putBigEndian(d, chunkAt(d, "IDAT"), 1 << 30); },
                "cannot be read"}),
    [](const auto& info) { return std::string(info.param.name); });

// The message names the file given to fromBlob, the quoted resource type and the id, then the
// reader and its reason; a missing id is reported in the same form.
TEST(IconResource, DamageIsReportedWithFileAndResource) {
  ResourceFile file = ResourceFile::fromBlob(
      rescomp::buildResourceTable({{rescomp::kIconType, 7, restest::bytes("GIF89a"), "test"}}),
      "libp.so");
  std::string message = restest::resourceErrorOf([&] { loadIconResource(file, 7); });
  EXPECT_NE(message.find("libp.so: 'ICON' 7: icon: not a PNG image"), std::string::npos) << message;
  message = restest::resourceErrorOf([&] { loadIconResource(file, 8); });
  EXPECT_NE(message.find("libp.so: 'ICON' 8: no such resource"), std::string::npos) << message;
}

}  // namespace
}  // namespace refhost
