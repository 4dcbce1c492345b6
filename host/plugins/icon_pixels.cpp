// Icons' pixels through cairo's PNG reader, in hosts built with pictures.
#include <cairo.h>

#include <cstring>
#include <memory>
#include <string>

#include "host/plugins/icon_resource.h"

namespace refhost {
namespace {

// Lets Surface call cairo_surface_destroy when it goes out of scope, on every path out of
// decodeIconPixels, including the throw.
struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// Holds the PNG bytes and how many of them cairo has read so far.
struct Source {
  std::span<const std::byte> data;
  size_t position = 0;
};

// cairo calls this for each chunk it wants. A chunk that would run past the end of the data gives
// a read error, which then becomes the surface's status.
cairo_status_t readFrom(void* closure, unsigned char* out, unsigned int length) {
  auto* source = static_cast<Source*>(closure);
  // The subtraction cannot wrap, because position only grows by lengths that fitted.
  if (length > source->data.size() - source->position) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, source->data.data() + source->position, length);
  source->position += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void decodeIconPixels(std::span<const std::byte> data, IconImage& icon) {
  Source source{data};
  // On failure, cairo returns an error surface rather than nothing, so its status is checked
  // below.
  Surface surface(cairo_image_surface_create_from_png_stream(readFrom, &source));
  cairo_status_t status = cairo_surface_status(surface.get());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw ResourceError(std::string("icon: the PNG image cannot be read: ") +
                        cairo_status_to_string(status));
  }
  // cairo must flush before its pixel memory is read directly.
  cairo_surface_flush(surface.get());

  icon.width = cairo_image_surface_get_width(surface.get());
  icon.height = cairo_image_surface_get_height(surface.get());
  // Opaque pictures come as RGB24, whose top byte is undefined: it becomes full alpha.
  const bool opaque = cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_RGB24;
  const unsigned char* rows = cairo_image_surface_get_data(surface.get());
  // Rows can be padded, so the stride may exceed width * 4. That is why each row is copied on its
  // own rather than all at once.
  const size_t stride = static_cast<size_t>(cairo_image_surface_get_stride(surface.get()));
  icon.pixels.resize(static_cast<size_t>(icon.width) * static_cast<size_t>(icon.height));
  for (int32_t y = 0; y < icon.height; ++y) {
    uint32_t* target = icon.pixels.data() + static_cast<size_t>(y) * icon.width;
    std::memcpy(target, rows + y * stride, static_cast<size_t>(icon.width) * 4);
    if (opaque) {
      // Setting the top byte to 0xff makes each pixel fully opaque in native-endian ARGB32.
      for (int32_t x = 0; x < icon.width; ++x) target[x] |= 0xff000000u;
    }
  }
}

}  // namespace refhost
