// An icon drawn from its SVG source at the pixel size the SVG declares, on a transparent
// background.
#ifndef RESOURCES_ICON_RASTER_SVG_ICON_H
#define RESOURCES_ICON_RASTER_SVG_ICON_H

#include <filesystem>

#include "resources/icon_raster/cairo_owners.h"

namespace iconraster {

// The SVG's width and height must be whole pixels (e.g. width="15" height="24"), at most 4096.
// Throws std::runtime_error naming the file and the problem.
Surface drawSvgIcon(const std::filesystem::path& svg);

}  // namespace iconraster

#endif  // RESOURCES_ICON_RASTER_SVG_ICON_H
