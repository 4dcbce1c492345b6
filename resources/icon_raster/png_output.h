// PNG files written whole or not at all, so that a failed build step leaves no half icon behind.
#ifndef RESOURCES_ICON_RASTER_PNG_OUTPUT_H
#define RESOURCES_ICON_RASTER_PNG_OUTPUT_H

#include <cairo.h>

#include <filesystem>

namespace iconraster {

// Throws std::runtime_error naming the file.
void writePng(cairo_surface_t* surface, const std::filesystem::path& path);

}  // namespace iconraster

#endif  // RESOURCES_ICON_RASTER_PNG_OUTPUT_H
