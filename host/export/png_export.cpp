/*
 * Draws the PNG by rasterizing the document's own SVG export, so both pictures show the same art.
 */
#include "host/export/png_export.h"

#include <stdexcept>
#include <string>

#include "host/document/document.h"
#include "host/export/picture_file.h"
#include "host/export/svg_export.h"
#include "host/export/svg_rasterizer.h"

namespace refhost {

void exportPng(Host& host, const Document& document, const std::filesystem::path& path,
               double dpi) {
  // The negated comparison refuses NaN too, since NaN fails dpi > 0.
  if (!(dpi > 0) || dpi > kMaxPictureDpi) {
    throw std::runtime_error("the dpi must be a number above 0 and at most " +
                             std::to_string(static_cast<int>(kMaxPictureDpi)));
  }
  // The scale is pixels per point. At 144 dpi a point becomes two pixels.
  const std::string png =
      rasterizeSvg(exportSvg(host, document), document.width, document.height, dpi / 72);
  writePictureFile(path, png);
}

}  // namespace refhost
