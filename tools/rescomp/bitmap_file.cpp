/*
 * Turns the bytes of a .bmp file into a device-independent bitmap. dibFromBitmapFile checks the
 * 14-byte file header and the info header after it, and accepts only one plane, 24 or 32 bits per
 * pixel and no compression. It then copies the first 40 info header bytes and exactly the expected
 * pixel bytes into a new buffer. readBitmapFile reads the file through readFileBytes and prefixes
 * conversion errors with its path. The little-endian helpers below do no bounds checks, so every
 * caller checks sizes first.
 */
#include "tools/rescomp/bitmap_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "tools/rescomp/file_bytes.h"
#include "tools/rescomp/manifest_error.h"

namespace rescomp {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;

uint32_t readU32(std::span<const std::byte> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t readU16(std::span<const std::byte> b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint16_t>(b[at]) | static_cast<uint16_t>(b[at + 1])
                                                                  << 8);
}

void writeU32(std::vector<std::byte>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::byte>(v >> (8 * i));
}

[[noreturn]] void bad(const std::string& problem) {
  throw ManifestError(problem);
}

}  // namespace

std::vector<std::byte> dibFromBitmapFile(std::span<const std::byte> file) {
  if (file.size() < kFileHeaderSize + kInfoHeaderSize) bad("too short for a bitmap file");
  if (file[0] != std::byte{'B'} || file[1] != std::byte{'M'}) bad("not a bitmap file (no \"BM\")");
  // The file header keeps the pixel data's offset at byte 10; it is held in 64 bits so that later
  // sums with header sizes cannot wrap.
  uint64_t pixelOffset = readU32(file, 10);

  std::span<const std::byte> info = file.subspan(kFileHeaderSize);
  uint32_t infoSize = readU32(info, 0);
  // A larger info header is accepted: only its first 40 bytes are copied, while the overlap check
  // below uses the full infoSize.
  if (infoSize < kInfoHeaderSize || infoSize > info.size()) {
    bad("bad info header size " + std::to_string(infoSize));
  }
  // Both fields are signed 32-bit values; a negative height marks top-down rows.
  int64_t width = static_cast<int32_t>(readU32(info, 4));
  int64_t height = static_cast<int32_t>(readU32(info, 8));
  uint16_t planes = readU16(info, 12);
  uint16_t bitsPerPixel = readU16(info, 14);
  uint32_t compression = readU32(info, 16);
  if (width <= 0 || height == 0 || height == std::numeric_limits<int32_t>::min()) {
    bad("bad size " + std::to_string(width) + " x " + std::to_string(height));
  }
  if (planes != 1) bad("bad plane count " + std::to_string(planes));
  if (bitsPerPixel != 24 && bitsPerPixel != 32) {
    bad(std::to_string(bitsPerPixel) + " bits per pixel; only 24 and 32 are supported");
  }
  if (compression != 0) bad("compressed bitmaps are not supported");

  // Rows are padded to a multiple of 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12
  // bytes, 9 of pixels and 3 of padding.
  uint64_t rowBytes = (static_cast<uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
  uint64_t rows = static_cast<uint64_t>(height < 0 ? -height : height);
  if (pixelOffset < kFileHeaderSize + infoSize) bad("pixel data overlaps the headers");
  if (pixelOffset > file.size()) bad("pixel data starts past the end of the file");
  // Divide rather than multiply: rows times row size can exceed 64 bits.
  if (rowBytes > (file.size() - pixelOffset) / rows) {
    bad("pixel data is truncated: " + std::to_string(rows) + " rows of " +
        std::to_string(rowBytes) + " bytes expected");
  }
  // rows is at least 1 because height 0 was refused, and the truncation check bounds this product
  // by the bytes after pixelOffset, so it cannot overflow.
  uint64_t pixelBytes = rowBytes * rows;

  // Sized once up front: growing the vector by insertion trips a false bounds warning of gcc 12.
  std::vector<std::byte> dib(kInfoHeaderSize + pixelBytes);
  std::copy(info.begin(), info.begin() + kInfoHeaderSize, dib.begin());
  // The copied header states a size of 40 whatever infoSize was, and its image size is rewritten
  // to the exact pixel byte count.
  writeU32(dib, 0, kInfoHeaderSize);
  writeU32(dib, 20, static_cast<uint32_t>(pixelBytes));  // image size
  writeU32(dib, 32, 0);                                  // colours used: no colour table
  writeU32(dib, 36, 0);                                  // colours important
  // Any bytes in the file past the expected rows are dropped.
  auto pixels = file.subspan(pixelOffset, pixelBytes);
  std::copy(pixels.begin(), pixels.end(), dib.begin() + kInfoHeaderSize);
  return dib;
}

// Errors raised by readFileBytes already name the path and pass through unchanged; only conversion
// errors get the path prefix here.
std::vector<std::byte> readBitmapFile(const std::filesystem::path& path) {
  std::vector<std::byte> file = readFileBytes(path);
  try {
    return dibFromBitmapFile(file);
  } catch (const ManifestError& e) {
    throw ManifestError(path.string() + ": " + e.what());
  }
}

}  // namespace rescomp
