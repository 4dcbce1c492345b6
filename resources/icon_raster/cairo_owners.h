// Owners of what glib, librsvg and cairo hand out; cairo's are the host's own.
#ifndef RESOURCES_ICON_RASTER_CAIRO_OWNERS_H
#define RESOURCES_ICON_RASTER_CAIRO_OWNERS_H

#include <cairo.h>
#include <glib-object.h>

#include <memory>

#include "host/render/cairo_owners.h"

namespace iconraster {

struct GObjectRelease {
  void operator()(void* object) const { g_object_unref(object); }
};
struct GErrorRelease {
  void operator()(GError* error) const { g_error_free(error); }
};
using Error = std::unique_ptr<GError, GErrorRelease>;
// The host's owners of cairo objects, shared.
using refhost::render::Context;
using refhost::render::Surface;

}  // namespace iconraster

#endif  // RESOURCES_ICON_RASTER_CAIRO_OWNERS_H
