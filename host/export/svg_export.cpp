#include "host/export/svg_export.h"

#include <cmath>
#include <stdexcept>

#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/export/picture_file.h"
#include "host/export/svg_numbers.h"
#include "host/export/svg_writer.h"

namespace refhost {

std::string exportSvg(Host& host, const Document& document, const SvgPageOptions& options) {
  const HostReal width = document.width;
  const HostReal height = document.height;
  if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) {
    throw std::runtime_error("the page has no area to draw");
  }
  svg::SvgWriter writer(host.documents(), document);
  writer.markObjects(options.markObjects);
  // Layers front to back in the document: the back one is drawn first.
  std::string layers;
  for (auto layer = document.layers.rbegin(); layer != document.layers.rend(); ++layer) {
    if ((*layer)->visible) writer.writeArt(*(*layer)->group, layers);
  }
  if (options.onTop != nullptr) {
    layers += "<g data-isolated=\"1\">\n";
    writer.writeArt(*options.onTop, layers);
    layers += "</g>\n";
  }

  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "version=\"1.1\" width=\"";
  svg::appendNumber(out, width);
  out += "\" height=\"";
  svg::appendNumber(out, height);
  out += "\" viewBox=\"0 0 ";
  svg::appendNumber(out, width);
  out += ' ';
  svg::appendNumber(out, height);
  out += "\">\n<defs>\n" + writer.definitions() + "</defs>\n";
  // The document's vertical axis runs up, SVG's down: one flip for the whole page keeps every
  // coordinate below it as the document has it.
  out += "<g transform=\"";
  svg::appendMatrix(out, HostMatrix{1, 0, 0, -1, 0, height});
  out += "\">\n" + layers + "</g>\n</svg>\n";
  return out;
}

void exportSvgFile(Host& host, const Document& document, const std::filesystem::path& path) {
  writePictureFile(path, exportSvg(host, document));
}

}  // namespace refhost
