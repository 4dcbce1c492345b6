// Owners of the cairo objects the host's painting makes.
#pragma once

#include <cairo.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace refhost::render {

// Deleters for the unique_ptr owners below, so that a surface or context is destroyed even when a
// later checkStatus throws.
struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

// Throws runtime_error as "cairo cannot <what>: <cairo's message>"; success does nothing.
inline void checkStatus(cairo_status_t status, const char* what) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("cairo cannot ") + what + ": " +
                             cairo_status_to_string(status));
  }
}

}  // namespace refhost::render
