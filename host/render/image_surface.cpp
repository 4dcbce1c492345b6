/*
 * Copies pictures into and out of cairo image surfaces one row at a time, because a surface's
 * stride may pad each row beyond width × 4 bytes while Image packs its rows tightly. Flushing
 * before touching the data, and marking the surface dirty after writing, keep cairo's view of the
 * pixels in step with direct access.
 */
#include "host/render/image_surface.h"

#include <cstring>

namespace refhost::render {

Surface surfaceOf(const Image& image) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
  checkStatus(cairo_surface_status(surface.get()), "make a picture");
  cairo_surface_flush(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  // Four bytes per ARGB32 pixel: a 10-pixel row copies 40 bytes, even when the stride is larger.
  const size_t rowBytes = static_cast<size_t>(image.width) * sizeof(uint32_t);
  for (int32_t y = 0; y < image.height; ++y) {
    std::memcpy(data + static_cast<size_t>(y) * static_cast<size_t>(stride),
                image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width),
                rowBytes);
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

Image imageOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Image image;
  image.width = cairo_image_surface_get_width(surface);
  image.height = cairo_image_surface_get_height(surface);
  // The top byte of an RGB24 pixel is not alpha, so it is forced to 0xFF to make each pixel
  // opaque; ARGB32 pixels are copied as they are, still premultiplied.
  const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
  for (int32_t y = 0; y < image.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) *
                                                                   static_cast<size_t>(stride));
    for (int32_t x = 0; x < image.width; ++x) {
      const uint32_t pixel = row[x];
      image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                   static_cast<size_t>(x)] = opaque ? (pixel | 0xFF000000u) : pixel;
    }
  }
  return image;
}

}  // namespace refhost::render
