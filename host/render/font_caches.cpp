/*
 * Registers, on the first call only, an atexit handler that frees cairo's static data and
 * fontconfig's caches.
 */
#include "host/render/font_caches.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace refhost::render {
namespace {

void releaseFontCaches() {
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace

void releaseFontCachesAtExit() {
  static const bool registered = std::atexit(releaseFontCaches) == 0;
  (void)registered;
}

}  // namespace refhost::render
