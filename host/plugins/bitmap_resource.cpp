/*
 * Decodes a headerless Windows DIB into top-down RGB bytes. ByteReader walks the header fields in
 * order and throws on any overrun. The fields are then checked and the colour table is skipped.
 * Each padded row is copied with its blue and red bytes swapped, and the rows are flipped when the
 * picture is bottom-up.
 */
#include "host/plugins/bitmap_resource.h"

#include <limits>

#include "host/plugins/byte_reader.h"

namespace refhost {
namespace {

constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kUncompressed = 0;

}  // namespace

BitmapResource parseBitmapResource(std::span<const std::byte> data) {
  ByteReader in(data, "bitmap");
  uint32_t headerSize = in.u32();
  if (headerSize < kInfoHeaderSize) in.fail("header of " + std::to_string(headerSize) + " bytes");
  int32_t width = in.i32();
  int32_t height = in.i32();
  uint16_t planes = in.u16();
  uint16_t bitsPerPixel = in.u16();
  uint32_t compression = in.u32();
  in.bytes(12);  // image size (may be 0), horizontal and vertical resolution
  uint32_t coloursUsed = in.u32();
  in.bytes(4);  // important colours
  // The extra fields of longer header versions are skipped, so only the 40-byte layout is read.
  in.bytes(headerSize - kInfoHeaderSize);

  // INT32_MIN is refused because negating it to get the top-down row count would overflow.
  if (width <= 0 || height == 0 || height == std::numeric_limits<int32_t>::min()) {
    in.fail("bad size " + std::to_string(width) + " x " + std::to_string(height));
  }
  if (planes != 1) in.fail("bad plane count " + std::to_string(planes));
  if (bitsPerPixel != 24 && bitsPerPixel != 32) {
    in.fail(std::to_string(bitsPerPixel) + " bits per pixel are not supported");
  }
  if (compression != kUncompressed) in.fail("compressed bitmaps are not supported");
  // Dividing the remaining bytes by 4 checks the table's size without multiplying a possibly huge
  // count.
  if (coloursUsed > in.remaining() / 4) in.fail("colour table is truncated");
  in.bytes(static_cast<size_t>(coloursUsed) * 4);  // unused by direct-colour pictures

  const bool bottomUp = height > 0;
  const size_t rows = bottomUp ? static_cast<size_t>(height) : static_cast<size_t>(-height);
  const size_t bytesPerPixel = bitsPerPixel / 8;
  // Rows are padded to whole 32-bit words. A 3-pixel 24-bit row is 72 bits, rounded up to 96, so
  // it takes 12 bytes, of which 9 hold pixels.
  const uint64_t rowBytes = (static_cast<uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
  // Divide rather than multiply, so that huge sizes cannot wrap around.
  if (rowBytes > in.remaining() / rows) in.fail("pixel data is truncated");

  BitmapResource bitmap;
  bitmap.width = width;
  bitmap.height = static_cast<int32_t>(rows);
  bitmap.bitsPerPixel = bitsPerPixel;
  bitmap.rgb.resize(static_cast<size_t>(width) * rows * 3);
  for (size_t r = 0; r < rows; ++r) {
    auto source = in.bytes(static_cast<size_t>(rowBytes));
    // For bottom-up data, the first stored row becomes the last row of the output.
    uint8_t* target = bitmap.rgb.data() + (bottomUp ? rows - 1 - r : r) * width * 3;
    for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
      // A 32-bit pixel's fourth byte is passed over, since only the first three bytes are read.
      const std::byte* bgr = source.data() + x * bytesPerPixel;
      target[x * 3] = static_cast<uint8_t>(bgr[2]);
      target[x * 3 + 1] = static_cast<uint8_t>(bgr[1]);
      target[x * 3 + 2] = static_cast<uint8_t>(bgr[0]);
    }
  }
  return bitmap;
}

BitmapResource loadBitmapResource(const ResourceFile& file, int32_t id) {
  return file.parse(kBitmapResource, id, parseBitmapResource);
}

}  // namespace refhost
