/*
 * Builds a page's SVG in pieces with one writer. It draws each visible layer as a container of
 * per-object pieces, then the optional on-top group, then gathers the definitions those writes
 * needed, and last builds the frame. text joins them in the frame's order. exportSvg and
 * exportSvgFile only join and write that result.
 */
#include "host/export/svg_export.h"

#include <cmath>
#include <stdexcept>

#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/export/picture_file.h"
#include "host/export/svg_numbers.h"
#include "host/export/svg_writer.h"

namespace refhost {

SvgPage exportSvgPage(Host& host, const Document& document, const SvgPageOptions& options) {
  const HostReal width = document.width;
  const HostReal height = document.height;
  // The negated comparisons refuse NaN sizes, and isfinite refuses infinities.
  if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) {
    throw std::runtime_error("the page has no area to draw");
  }
  SvgPage page;
  svg::SvgWriter writer(host.documents(), document);
  writer.markObjects(options.markObjects);
  // An object drawn as a piece of its own, when it draws anything.
  const auto writePiece = [&writer](const Art& art, std::vector<SvgPiece>& pieces) {
    std::string text;
    writer.writeArt(art, text);
    // Keyed by the object's handle value so a viewer can match each piece to its object. Art that
    // writes no text gets no piece.
    if (!text.empty()) pieces.push_back({std::to_string(art.handle), std::move(text)});
  };
  // Layers front to back in the document: the back one is drawn first.
  for (auto layer = document.layers.rbegin(); layer != document.layers.rend(); ++layer) {
    if (!(*layer)->visible) continue;
    const Art& group = *(*layer)->group;
    std::string open;
    std::vector<const Art*> children;
    // When openContainer returns false, the layer gets no container and its children are not
    // drawn.
    if (!writer.openContainer(group, open, children)) continue;
    SvgContainer& container = page.containers.emplace_back();
    container.key = std::to_string(group.handle);
    container.open = std::move(open);
    for (const Art* child : children) writePiece(*child, container.pieces);
  }
  if (options.onTop != nullptr) {
    SvgContainer& top = page.containers.emplace_back();
    top.key = "top";
    top.open = "<g data-isolated=\"1\">\n";
    writePiece(*options.onTop, top.pieces);
  }
  // Gathered only after all art is written, because writing art is what defines the patterns,
  // symbols and clip paths it refers to.
  for (auto& [id, text] : writer.definitionList())
    page.definitions.push_back({id, std::move(text)});

  std::string& out = page.frameStart;
  out =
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
  out += "\">\n<defs>\n";
  // The document's vertical axis runs up, SVG's down: one flip for the whole page keeps every
  // coordinate below it as the document has it.
  page.frameMiddle = "</defs>\n<g transform=\"";
  // matrix(1 0 0 -1 0 height) maps (x, y) to (x, height - y). With a height of 792, document y 0
  // lands at SVG y 792, the bottom edge.
  svg::appendMatrix(page.frameMiddle, HostMatrix{1, 0, 0, -1, 0, height});
  page.frameMiddle += "\">\n";
  page.frameEnd = "</g>\n</svg>\n";
  return page;
}

std::string SvgPage::text() const {
  std::string out = frameStart;
  for (const SvgPiece& definition : definitions) out += definition.text;
  out += frameMiddle;
  for (const SvgContainer& container : containers) {
    out += container.open;
    for (const SvgPiece& piece : container.pieces) out += piece.text;
    // Closes each container's opening tag, whichever of the layer or top groups it is.
    out += "</g>\n";
  }
  return out + frameEnd;
}

std::string exportSvg(Host& host, const Document& document, const SvgPageOptions& options) {
  return exportSvgPage(host, document, options).text();
}

void exportSvgFile(Host& host, const Document& document, const std::filesystem::path& path) {
  writePictureFile(path, exportSvg(host, document));
}

}  // namespace refhost
