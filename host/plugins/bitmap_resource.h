// Bitmap resources ("BMP "), stored as Windows stores them: a device-independent bitmap without
// the file header, that is a BITMAPINFOHEADER (40 bytes or longer), an optional colour table and
// the pixel rows, bottom-up unless the height is negative, each padded to 4 bytes. Uncompressed
// 24-bit (BGR) and 32-bit (BGRX) pictures are supported.
#ifndef HOST_PLUGINS_BITMAP_RESOURCE_H
#define HOST_PLUGINS_BITMAP_RESOURCE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "host/plugins/resource_file.h"

namespace refhost {

struct BitmapResource {
  int32_t width = 0;
  int32_t height = 0;
  int bitsPerPixel = 0;      // as stored: 24 or 32
  std::vector<uint8_t> rgb;  // top-down rows of width pixels, 3 bytes (R, G, B) each, no padding

  std::array<uint8_t, 3> pixel(int32_t x, int32_t y) const {
    size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
  }
};

// Throws ResourceError for damaged headers, unsupported formats or truncated pixel data.
BitmapResource parseBitmapResource(std::span<const std::byte> data);
BitmapResource loadBitmapResource(const ResourceFile& file, int32_t id);

}  // namespace refhost

#endif  // HOST_PLUGINS_BITMAP_RESOURCE_H
