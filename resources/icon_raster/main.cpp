// icon_raster icon.svg icon.png
//   Draws an icon from its SVG source at the pixel size the SVG declares, transparent around it.
// icon_raster --sheet sheet.png manifest.json [search dir]...
//   Draws a contact sheet of the manifest's icons, for people to look at the artwork.
#include <cairo.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "resources/icon_raster/contact_sheet.h"
#include "resources/icon_raster/manifest_icons.h"
#include "resources/icon_raster/png_output.h"
#include "resources/icon_raster/svg_icon.h"

namespace {

constexpr std::string_view kUsage =
    "usage: icon_raster icon.svg icon.png\n"
    "       icon_raster --sheet sheet.png manifest.json [search dir]...\n";

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const bool sheet = argc >= 4 && std::string_view(argv[1]) == "--sheet";
  if (!sheet && (argc != 3 || std::string_view(argv[1]).starts_with("-"))) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    if (sheet) {
      std::vector<fs::path> searchDirs(argv + 4, argv + argc);
      {
        auto icons = iconraster::readManifestIcons(argv[3], searchDirs);
        iconraster::writePng(iconraster::drawContactSheet(icons).get(), argv[2]);
      }
      // The labels' fonts stay cached in cairo until told otherwise; leak checkers would
      // report them.
      cairo_debug_reset_static_data();
    } else {
      iconraster::writePng(iconraster::drawSvgIcon(argv[1]).get(), argv[2]);
    }
  } catch (const std::exception& e) {
    std::cerr << "icon_raster: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
