/*
 * Reads a JSON manifest's "icons" array. Each entry's path is resolved to a file and loaded as a
 * PNG surface, then kept with its id and optional name. The result is sorted by id. JSON errors
 * are rethrown as runtime_error prefixed with the manifest's path.
 */
#include "resources/icon_raster/manifest_icons.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace iconraster {
namespace {

namespace fs = std::filesystem;

fs::path locate(const fs::path& name, const fs::path& manifest,
                const std::vector<fs::path>& searchDirs) {
  // The manifest's own directory comes first, and the first directory holding the file wins.
  std::vector<fs::path> dirs{manifest.parent_path()};
  dirs.insert(dirs.end(), searchDirs.begin(), searchDirs.end());
  for (const fs::path& dir : dirs) {
    if (fs::exists(dir / name)) return dir / name;
  }
  throw std::runtime_error(manifest.string() + ": icon file " + name.string() + " not found");
}

Surface readPng(const fs::path& file) {
  Surface image(cairo_image_surface_create_from_png(file.c_str()));
  // An unreadable file yields a surface in an error state, so the status is checked rather than
  // the pointer.
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(file.string() + ": cannot be read as PNG: " +
                             cairo_status_to_string(cairo_surface_status(image.get())));
  }
  return image;
}

}  // namespace

std::vector<ManifestIcon> readManifestIcons(const fs::path& manifest,
                                            const std::vector<fs::path>& searchDirs) {
  std::ifstream in(manifest);
  if (!in) throw std::runtime_error(manifest.string() + ": cannot be read");
  std::vector<ManifestIcon> icons;
  try {
    const nlohmann::json json = nlohmann::json::parse(in);
    // A missing "icons" key gives an empty list. A missing "path" or "id" throws a json exception,
    // which is caught below.
    for (const nlohmann::json& icon : json.value("icons", nlohmann::json::array())) {
      fs::path file = locate(icon.at("path").get<std::string>(), manifest, searchDirs);
      icons.push_back(
          ManifestIcon{icon.at("id").get<int32_t>(), icon.value("name", ""), readPng(file)});
    }
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(manifest.string() + ": " + e.what());
  }
  // std::sort is not stable, so icons sharing an id keep no set order.
  std::sort(icons.begin(), icons.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  return icons;
}

}  // namespace iconraster
