// A host built without pictures (no cairo, librsvg or fontconfig for its platform): the commands
// that make pictures say so, and icons and the host's own pictures keep their sizes without
// pixels. Everything else is the same as with pictures.
#include <memory>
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

ImagePtr hostPicture(int32_t id) {
  static const ImagePtr blank =
      std::make_shared<const Image>(Image{kHostPictureSide, kHostPictureSide, {}});
  return id == kNewItemPicture || id == kNewItemPictureDisabled ? blank : nullptr;
}

namespace render {

std::string palettePng(const Dialog&, double) {
  noPictures();
}

}  // namespace render
}  // namespace refhost
