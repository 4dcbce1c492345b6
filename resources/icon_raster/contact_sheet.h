// A contact sheet of icons, so that people can judge the artwork without building the palette:
// each icon enlarged four times and at its real size on the palette's grey, with its id and name.
#ifndef RESOURCES_ICON_RASTER_CONTACT_SHEET_H
#define RESOURCES_ICON_RASTER_CONTACT_SHEET_H

#include <vector>

#include "resources/icon_raster/manifest_icons.h"

namespace iconraster {

Surface drawContactSheet(const std::vector<ManifestIcon>& icons);

}  // namespace iconraster

#endif  // RESOURCES_ICON_RASTER_CONTACT_SHEET_H
