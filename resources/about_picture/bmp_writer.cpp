/*
 * Serializes an Image into a BMP held in memory, then writes it to the file in one go. The
 * little-endian helpers build the 14-byte file header and the 40-byte info header, and the pixel
 * loop turns the top-down rows into bottom-up order.
 */
#include "resources/about_picture/bmp_writer.h"

#include <fstream>
#include <string>

namespace {

// Low byte first, since BMP header fields are little-endian.
void put16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}

void put32(std::string& out, uint32_t v) {
  put16(out, static_cast<uint16_t>(v & 0xffff));
  put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

bool writeBmp(const Image& image, const std::filesystem::path& path) {
  // Each row is rounded up to a multiple of 4 bytes; e.g. width 293 gives 879 bytes, padded to
  // 880.
  const uint32_t rowBytes = (static_cast<uint32_t>(image.width) * 3 + 3) / 4 * 4;
  const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(image.height);
  const uint32_t headersSize = 14 + 40;

  std::string out;
  out += "BM";
  put32(out, headersSize + pixelBytes);
  put32(out, 0);  // reserved
  put32(out, headersSize);
  put32(out, 40);
  put32(out, static_cast<uint32_t>(image.width));
  put32(out, static_cast<uint32_t>(image.height));  // positive: bottom-up rows
  put16(out, 1);                                    // planes
  put16(out, 24);
  put32(out, 0);  // uncompressed
  put32(out, pixelBytes);
  put32(out, 3780);  // 96 dots per inch
  put32(out, 3780);
  put32(out, 0);
  put32(out, 0);

  // Starts from the last top-down row so that the first stored row is the picture's bottom.
  for (int y = image.height - 1; y >= 0; --y) {
    const uint8_t* row = image.rgb.data() + static_cast<size_t>(y) * image.width * 3;
    for (int x = 0; x < image.width; ++x) {
      // BMP stores each pixel as blue, green, red.
      out += static_cast<char>(row[x * 3 + 2]);
      out += static_cast<char>(row[x * 3 + 1]);
      out += static_cast<char>(row[x * 3]);
    }
    out.append(rowBytes - static_cast<uint32_t>(image.width) * 3, '\0');
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file.flush());
}
