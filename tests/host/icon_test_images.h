// Pictures for the icon tests: pixels that survive a PNG file unchanged, written as PNG bytes by
// cairo, the way the icon tool writes them.
#ifndef TESTS_HOST_ICON_TEST_IMAGES_H
#define TESTS_HOST_ICON_TEST_IMAGES_H

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace restest {

// Premultiplied ARGB32 pixels, all different, transparent, half covered or opaque by turns.
// Half-covered channels are 0 or full, so that unpremultiplying for the file loses nothing.
inline std::vector<uint32_t> iconPixels(int width, int height, bool opaque = false) {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t r = static_cast<uint32_t>(x * 23 + 7) & 0xff;
      uint32_t g = static_cast<uint32_t>(y * 31 + 3) & 0xff;
      uint32_t b = static_cast<uint32_t>(x * 5 + y * 11) & 0xff;
      int kind = opaque ? 2 : (x + y) % 3;
      if (kind == 0) {
        pixels.push_back(0);
      } else if (kind == 1) {
        pixels.push_back(0x80000000u | ((r & 1) ? 0x800000u : 0) | ((g & 1) ? 0x8000u : 0) |
                         ((b & 1) ? 0x80u : 0));
      } else {
        pixels.push_back(0xff000000u | r << 16 | g << 8 | b);
      }
    }
  }
  return pixels;
}

// The pixels as a PNG file: RGBA, or RGB when format is CAIRO_FORMAT_RGB24.
inline std::vector<std::byte> pngOf(const std::vector<uint32_t>& pixels, int width, int height,
                                    cairo_format_t format = CAIRO_FORMAT_ARGB32) {
  cairo_surface_t* surface = cairo_image_surface_create(format, width, height);
  cairo_surface_flush(surface);
  unsigned char* rows = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    std::memcpy(rows + y * stride, pixels.data() + y * width, static_cast<size_t>(width) * 4);
  }
  cairo_surface_mark_dirty(surface);
  std::string png;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  cairo_surface_destroy(surface);
  std::vector<std::byte> out(png.size());
  std::memcpy(out.data(), png.data(), png.size());
  return out;
}

inline std::vector<std::byte> pngOf(int width, int height) {
  return pngOf(iconPixels(width, height), width, height);
}

}  // namespace restest

#endif  // TESTS_HOST_ICON_TEST_IMAGES_H
