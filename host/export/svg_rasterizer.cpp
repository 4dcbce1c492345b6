/*
 * Turns SVG text into PNG bytes. It first checks the requested pixel size against the limits, then
 * parses the SVG from memory with librsvg and paints a white RGB24 cairo image surface. It renders
 * the document into a viewport of the exact, possibly fractional, pixel size and streams the
 * surface out as PNG into a string. The glib and librsvg objects are held by unique_ptr owners, so
 * a throw from any step still releases them. Failures from either library become
 * std::runtime_error carrying the library's reason.
 */
#include "host/export/svg_rasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "host/render/cairo_owners.h"

namespace refhost {
namespace {

// Owners of what glib and librsvg hand out; cairo's are the painting's.
struct GObjectRelease {
  void operator()(void* object) const { g_object_unref(object); }
};
struct GErrorRelease {
  void operator()(GError* error) const { g_error_free(error); }
};
using render::Context;
using render::Surface;
using Stream = std::unique_ptr<GInputStream, GObjectRelease>;
using Handle = std::unique_ptr<RsvgHandle, GObjectRelease>;
using Error = std::unique_ptr<GError, GErrorRelease>;

// Takes ownership of the GError, which may be null, so it is freed during unwinding after its
// message has been copied into the exception text.
[[noreturn]] void refused(const char* what, GError* raw) {
  const Error error(raw);
  throw std::runtime_error(std::string("librsvg refuses the picture (") + what +
                           "): " + (error ? error->message : "no reason given"));
}

void check(cairo_status_t status, const char* what) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("cairo cannot ") + what + ": " +
                             cairo_status_to_string(status));
  }
}

// Pixels that cover the extent; a hair under a whole number is that number, so that rounding
// in the product does not add a column.
int pixelsFor(double extent) {
  // Worked example: 100.0000003 becomes 99.9999993 after the subtraction and rounds up to 100,
  // while 100.5 rounds up to 101.
  return static_cast<int>(std::ceil(extent - 1e-6));
}

// This is cairo's write callback. It appends each chunk to the std::string passed as the closure
// and never reports failure itself.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string rasterizeSvg(const std::string& svg, double width, double height, double scale) {
  const double pixelWidth = width * scale;
  const double pixelHeight = height * scale;
  // The negated comparisons also refuse NaN, since every comparison with NaN is false.
  if (!(pixelWidth > 0) || !(pixelHeight > 0) || !std::isfinite(pixelWidth) ||
      !std::isfinite(pixelHeight)) {
    throw std::runtime_error("the picture has no area");
  }
  // Each side is checked and then the product. For example, 16384 by 16385 pixels passes the side
  // check, but its product of 268,451,840 exceeds 2^28 (268,435,456).
  if (pixelWidth > kMaxPictureSide || pixelHeight > kMaxPictureSide ||
      pixelWidth * pixelHeight > static_cast<double>(kMaxPicturePixels)) {
    throw std::runtime_error("a picture of " + std::to_string(std::lround(pixelWidth)) + " by " +
                             std::to_string(std::lround(pixelHeight)) +
                             " pixels is too large (at most " + std::to_string(kMaxPictureSide) +
                             " a side and " + std::to_string(kMaxPicturePixels) +
                             " in all): lower the dpi");
  }
  // The max with 1 keeps a tiny positive extent such as 0.0000005 from rounding to zero columns.
  const int columns = std::max(1, pixelsFor(pixelWidth));
  const int rows = std::max(1, pixelsFor(pixelHeight));

  // The SVG is the host's own, so the parser's limits on nesting depth, meant for files from
  // strangers, would only refuse deep documents.
  const Stream stream(
      g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr));
  GError* error = nullptr;
  const Handle handle(rsvg_handle_new_from_stream_sync(
      stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
  if (!handle) refused("reading", error);

  // RGB24 has no alpha channel, so with the white paint that follows, every pixel ends up opaque.
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns, rows));
  check(cairo_surface_status(surface.get()), "make the picture");
  const Context context(cairo_create(surface.get()));
  check(cairo_status(context.get()), "draw the picture");
  cairo_set_source_rgb(context.get(), 1, 1, 1);
  cairo_paint(context.get());
  // The viewport uses the fractional size rather than columns by rows. This keeps the scale exact,
  // so the last column or row may be only partly covered.
  const RsvgRectangle viewport{0, 0, pixelWidth, pixelHeight};
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
    refused("drawing", error);
  }
  // The context status is checked again because a cairo failure while drawing is recorded on the
  // context rather than returned by the render call.
  check(cairo_status(context.get()), "draw the picture");

  std::string png;
  check(cairo_surface_write_to_png_stream(surface.get(), appendBytes, &png), "write PNG");
  return png;
}

}  // namespace refhost
