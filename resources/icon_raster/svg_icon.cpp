/*
 * Loads an SVG with librsvg, checks its declared pixel size, and renders the whole document into a
 * transparent ARGB surface of exactly that size. Each failure throws runtime_error through refuse.
 * The GError overload takes ownership of the error first, so it is freed when the exception
 * leaves.
 */
#include "resources/icon_raster/svg_icon.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace iconraster {
namespace {

using Handle = std::unique_ptr<RsvgHandle, GObjectRelease>;

constexpr double kMaxSide = 4096;

[[noreturn]] void refuse(const std::filesystem::path& svg, const std::string& problem) {
  throw std::runtime_error(svg.string() + ": " + problem);
}

[[noreturn]] void refuse(const std::filesystem::path& svg, const char* what, GError* raw) {
  const Error error(raw);
  refuse(svg, std::string(what) + ": " + (error ? error->message : "no reason given"));
}

int wholePixels(const std::filesystem::path& svg, double extent, const char* name) {
  // The negated range test also rejects NaN. E.g. 0, 15.5 and 5000 are refused, while 24 passes.
  if (!(extent >= 1 && extent <= kMaxSide) || extent != std::floor(extent)) {
    refuse(svg, std::string("the ") + name + " must be a whole number of pixels from 1 to " +
                    std::to_string(static_cast<int>(kMaxSide)));
  }
  return static_cast<int>(extent);
}

}  // namespace

Surface drawSvgIcon(const std::filesystem::path& svg) {
  GError* error = nullptr;
  const Handle handle(rsvg_handle_new_from_file(svg.c_str(), &error));
  // refuse also copes with a null error, saying that no reason was given.
  if (!handle) refuse(svg, "librsvg cannot read it", error);

  double width = 0;
  double height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
    refuse(svg, "the svg element needs a width and height in pixels");
  }
  const int columns = wholePixels(svg, width, "width");
  const int rows = wholePixels(svg, height, "height");

  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows));
  const Context context(cairo_create(surface.get()));
  // Checked before drawing so that a surface or context that could not be made is reported apart
  // from a drawing failure.
  if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) refuse(svg, "cairo has no room");
  // The viewport matches the surface, so the document fills it at one SVG pixel per surface pixel.
  const RsvgRectangle viewport{0, 0, width, height};
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
    refuse(svg, "librsvg cannot draw it", error);
  }
  if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) {
    refuse(svg, std::string("cairo cannot draw it: ") +
                    cairo_status_to_string(cairo_status(context.get())));
  }
  // Finishes pending drawing before callers read the pixels.
  cairo_surface_flush(surface.get());
  return surface;
}

}  // namespace iconraster
