// The icons a resource manifest declares, read back from the PNG files it names.
#ifndef RESOURCES_ICON_RASTER_MANIFEST_ICONS_H
#define RESOURCES_ICON_RASTER_MANIFEST_ICONS_H

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/icon_raster/cairo_owners.h"

namespace iconraster {

struct ManifestIcon {
  int32_t id = 0;
  std::string name;  // empty for icons known by id alone
  Surface image;
};

// The icons in id order. Files are looked up beside the manifest, then in searchDirs, as rescomp
// does. Throws std::runtime_error naming the manifest or the file.
std::vector<ManifestIcon> readManifestIcons(const std::filesystem::path& manifest,
                                            const std::vector<std::filesystem::path>& searchDirs);

}  // namespace iconraster

#endif  // RESOURCES_ICON_RASTER_MANIFEST_ICONS_H
