/*
 * Writes the PNG to the path with ".tmp" appended, then renames it onto the target. The temporary
 * is removed after either failure, so the target changes only by the rename.
 */
#include "resources/icon_raster/png_output.h"

#include <stdexcept>
#include <string>
#include <system_error>

namespace iconraster {

void writePng(cairo_surface_t* surface, const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  cairo_status_t status = cairo_surface_write_to_png(surface, temporary.c_str());
  std::error_code error;
  if (status != CAIRO_STATUS_SUCCESS) {
    // The error_code overload keeps this cleanup from throwing over the real error.
    std::filesystem::remove(temporary, error);
    throw std::runtime_error(path.string() +
                             ": cannot be written: " + cairo_status_to_string(status));
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    throw std::runtime_error(path.string() + ": cannot be written: " + error.message());
  }
}

}  // namespace iconraster
