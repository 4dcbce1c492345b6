// A PNG picture read back with cairo, as a person's tools read it, for tests that look at its
// pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

namespace refhost::testing {

class PngPicture {
 public:
  explicit PngPicture(const std::filesystem::path& path)
      : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
  ~PngPicture() { cairo_surface_destroy(surface_); }
  PngPicture(const PngPicture&) = delete;
  PngPicture& operator=(const PngPicture&) = delete;

  bool readable() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_); }
  int height() const { return cairo_image_surface_get_height(surface_); }
  // 0xRRGGBB of a pixel, counted from the top left.
  uint32_t pixel(int column, int row) const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    uint32_t value = 0;
    std::memcpy(&value, data + row * stride + column * 4, 4);
    return value & 0xFFFFFF;
  }

 private:
  cairo_surface_t* surface_;
};

}  // namespace refhost::testing
