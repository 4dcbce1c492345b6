// Bitmap resources: pixel order and padding of the formats a library may carry, and refusal of
// damaged pictures.
#include "host/plugins/bitmap_resource.h"

#include <functional>

#include "resource_test_support.h"

namespace refhost {
namespace {

using restest::putU32;

// A colour that differs for every pixel and channel, so misplaced bytes show.
std::array<uint8_t, 3> colourAt(int x, int y) {
  // Each channel follows its own rule, so pixel (2, 1) gives {21, 12, 103}; for the shapes used,
  // the largest width of 5 and height of 3 keep every value well under 256.
  return {static_cast<uint8_t>(10 * x + 1), static_cast<uint8_t>(10 * y + 2),
          static_cast<uint8_t>(100 + x + y)};
}

struct DibShape {
  const char* name;
  int32_t width;
  int32_t height;  // negative: rows stored top-down
  uint16_t bitsPerPixel;
  // A header longer than 40 bytes is filled out with 0xEE by makeDib, and coloursUsed adds four
  // 0xEE bytes per colour-table entry after it.
  uint32_t headerSize = 40;
  uint32_t coloursUsed = 0;
};

// A DIB as a library stores it; row padding and unused bytes are 0xEE so that reading them as
// pixels shows.
std::vector<std::byte> makeDib(const DibShape& s) {
  // Fields go in this order: header size at 0, width at 4, height at 8, planes at 12, bits at 14,
  // compression at 16, image size at 20, two resolutions, colours used at 32, important colours at
  // 36. The damage cases below write to these offsets.
  rescomp::ByteWriter out;
  out.u32(s.headerSize);
  out.i32(s.width);
  out.i32(s.height);
  out.u16(1);
  out.u16(s.bitsPerPixel);
  out.u32(0);
  out.u32(0);
  out.u32(2835);
  out.u32(2835);
  out.u32(s.coloursUsed);
  out.u32(0);
  while (out.size() < s.headerSize + 4 * s.coloursUsed) out.u8(0xee);
  int rows = s.height < 0 ? -s.height : s.height;
  for (int r = 0; r < rows; ++r) {
    // With a positive height the first stored row is the bottom one, so for height 2 the rows go
    // out as y = 1 and then y = 0.
    int y = s.height < 0 ? r : rows - 1 - r;
    for (int x = 0; x < s.width; ++x) {
      auto c = colourAt(x, y);
      // Bytes are stored blue, green, red, the reverse of colourAt's order.
      out.u8(c[2]);
      out.u8(c[1]);
      out.u8(c[0]);
      if (s.bitsPerPixel == 32) out.u8(0xee);
    }
    while (out.size() % 4 != 0) out.u8(0xee);
  }
  return std::move(out.bytes());
}

class BitmapShape : public ::testing::TestWithParam<DibShape> {};

TEST_P(BitmapShape, GivesTopDownRgbRows) {
  const DibShape& shape = GetParam();
  BitmapResource bitmap = parseBitmapResource(makeDib(shape));
  int rows = shape.height < 0 ? -shape.height : shape.height;
  EXPECT_EQ(bitmap.width, shape.width);
  EXPECT_EQ(bitmap.height, rows);
  EXPECT_EQ(bitmap.bitsPerPixel, shape.bitsPerPixel);
  // The reader gives three bytes per pixel even from 32-bit data, so ThirtyTwoBits expects 2 * 3 *
  // 3 = 18 bytes.
  ASSERT_EQ(bitmap.rgb.size(), static_cast<size_t>(shape.width * rows * 3));
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < shape.width; ++x)
      EXPECT_EQ(bitmap.pixel(x, y), colourAt(x, y)) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(BitmapResource, BitmapShape,
                         ::testing::Values(DibShape{"BottomUpPadded", 3, 2, 24},
                                           DibShape{"TopDown", 3, -2, 24},
                                           DibShape{"RowsOfFourBytes", 4, 3, 24},
                                           DibShape{"ThirtyTwoBits", 2, 3, 32},
                                           DibShape{"LongHeaderAndColourTable", 5, 3, 24, 124, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadBitmap {
  const char* name;
  std::function<void(std::vector<std::byte>&)> damage;
  const char* expected;
};

class DamagedBitmap : public ::testing::TestWithParam<BadBitmap> {};

TEST_P(DamagedBitmap, IsRefusedWithAReason) {
  // The undamaged picture is 40 header bytes plus 2 rows of 12 bytes each: 64 bytes.
  std::vector<std::byte> dib = makeDib({"", 3, 2, 24});
  GetParam().damage(dib);
  std::string message = restest::resourceErrorOf([&] { parseBitmapResource(dib); });
  EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
}

// 0xfffffffd read as a signed width is -3. 0x80000000 is the lowest int32 height, which has no
// positive counterpart. 0x80000001 is a top-down height of 2147483647 rows. In ColourTablePastEnd,
// 4 * 0x40000000 is 2^32. Each of these must end as a refusal that carries the given text.
INSTANTIATE_TEST_SUITE_P(
    BitmapResource, DamagedBitmap,
    ::testing::Values(
        BadBitmap{"Empty", [](auto& d) { d.clear(); }, "truncated"},
        BadBitmap{"TruncatedHeader", [](auto& d) { d.resize(39); }, "truncated"},
        BadBitmap{"TruncatedPixels", [](auto& d) { d.pop_back(); }, "pixel data is truncated"},
        BadBitmap{"CoreHeader", [](auto& d) { putU32(d, 0, 12); }, "header of 12 bytes"},
        BadBitmap{"HeaderPastEnd", [](auto& d) { putU32(d, 0, 0xffffffff); }, "truncated"},
        BadBitmap{"NoWidth", [](auto& d) { putU32(d, 4, 0); }, "bad size 0 x 2"},
        BadBitmap{"NegativeWidth", [](auto& d) { putU32(d, 4, 0xfffffffd); }, "bad size -3"},
        BadBitmap{"NoHeight", [](auto& d) { putU32(d, 8, 0); }, "bad size 3 x 0"},
        BadBitmap{"LowestHeight", [](auto& d) { putU32(d, 8, 0x80000000); }, "bad size"},
        BadBitmap{"HugeSize",
                  [](auto& d) {
                    // Both dimensions at their largest must end as truncated pixel data.
                    putU32(d, 4, 0x7fffffff);
                    putU32(d, 8, 0x7fffffff);
                  },
                  "pixel data is truncated"},
        BadBitmap{"HugeTopDownSize", [](auto& d) { putU32(d, 8, 0x80000001); },
                  "pixel data is truncated"},
        BadBitmap{"TwoPlanes", [](auto& d) { d[12] = std::byte{2}; }, "plane count"},
        BadBitmap{"Palette", [](auto& d) { d[14] = std::byte{8}; }, "8 bits per pixel"},
        BadBitmap{"Compressed", [](auto& d) { putU32(d, 16, 1); }, "compressed"},
        BadBitmap{"ColourTablePastEnd", [](auto& d) { putU32(d, 32, 0x40000000); },
                  "colour table"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace refhost
