// Owners of what glib, librsvg and cairo hand out.
#ifndef RESOURCES_ICON_RASTER_CAIRO_OWNERS_H
#define RESOURCES_ICON_RASTER_CAIRO_OWNERS_H

#include <cairo.h>
#include <glib-object.h>

#include <memory>

namespace iconraster {

struct GObjectRelease {
  void operator()(void* object) const { g_object_unref(object); }
};
struct GErrorRelease {
  void operator()(GError* error) const { g_error_free(error); }
};
struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Error = std::unique_ptr<GError, GErrorRelease>;
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

}  // namespace iconraster

#endif  // RESOURCES_ICON_RASTER_CAIRO_OWNERS_H
