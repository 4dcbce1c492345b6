// A host built without pictures (no cairo, librsvg or fontconfig for its platform): the commands
// that make pictures say so, icons keep their sizes without pixels, and items show none of the
// host's own pictures. Everything else is the same as with pictures.
#include <stdexcept>

#include "host/export/svg_rasterizer.h"
#include "host/plugins/icon_resource.h"
#include "host/render/host_pictures.h"
#include "host/render/palette_renderer.h"

namespace refhost {
namespace {

[[noreturn]] void noPictures() {
  throw std::runtime_error(
      "this host is built without pictures: PNG pictures need cairo and "
      "librsvg, which this platform's build does not have");
}

}  // namespace

std::string rasterizeSvg(const std::string&, double, double, double) {
  noPictures();
}

void decodeIconPixels(std::span<const std::byte>, IconImage&) {}

ImagePtr hostPicture(int32_t) {
  return nullptr;
}

namespace render {

std::string palettePng(const Dialog&, double) {
  noPictures();
}

}  // namespace render
}  // namespace refhost
