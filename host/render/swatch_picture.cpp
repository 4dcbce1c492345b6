/*
 * Builds SVG text for a colour swatch: a root svg of the requested size with a matching viewBox, a
 * white or RGB background, and over it either a red diagonal for no colour or a pattern's art in a
 * nested svg. The nested svg's viewBox is the art's bounds or its tile, and preserveAspectRatio
 * meet scales that box to fit, centred. SvgWriter writes the pattern's art, and its definitions go
 * into a defs block inside the nested svg.
 */
#include "host/render/swatch_picture.h"

#include <cmath>

#include "host/document/documents.h"
#include "host/export/svg_numbers.h"
#include "host/export/svg_writer.h"

namespace refhost::render {
namespace {

// Four space-separated numbers in viewBox order: left, top, width, height.
void appendBox(std::string& out, double left, double top, double width, double height) {
  svg::appendNumber(out, static_cast<HostReal>(left));
  out += ' ';
  svg::appendNumber(out, static_cast<HostReal>(top));
  out += ' ';
  svg::appendNumber(out, static_cast<HostReal>(width));
  out += ' ';
  svg::appendNumber(out, static_cast<HostReal>(height));
}

bool hasArea(HostReal width, HostReal height) {
  // Rejects zero, negative, infinite and NaN extents, so no degenerate viewBox is written;
  // patternPicture then returns empty and only the white background shows.
  return width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height);
}

// The pattern's art in a picture of its own, fitted into the swatch. Tile space runs down as
// the picture does, so tile art needs no flip; a symbol's definition lies on the page, whose
// axis runs up.
std::string patternPicture(const Documents& documents, const Pattern& pattern) {
  svg::SvgWriter writer(documents, *pattern.document);
  std::string art;
  writer.writeArt(*pattern.art, art);

  std::string box;
  std::string content;
  if (pattern.symbol) {
    const HostRect bounds = documents.bounds(*pattern.art);
    // In symbol bounds the top lies above the bottom, so the height is top − bottom. The viewBox
    // starts at −top because the flip below maps y to −y: bounds from 10 to 50 land at −50 to −10.
    if (!hasArea(bounds.right - bounds.left, bounds.top - bounds.bottom)) return {};
    appendBox(box, bounds.left, -bounds.top, bounds.right - bounds.left,
              bounds.top - bounds.bottom);
    content = "<g transform=\"matrix(1 0 0 -1 0 0)\">\n" + art + "</g>\n";
  } else {
    const HostRect tile = documents.tileOf(pattern);
    if (!hasArea(tile.right - tile.left, tile.top - tile.bottom)) return {};
    // The tile's bottom is its smaller coordinate, so it starts the viewBox; the clip path below
    // uses the same rectangle to cut the art to one tile.
    appendBox(box, tile.left, tile.bottom, tile.right - tile.left, tile.top - tile.bottom);
    content = "<clipPath id=\"swatch-tile\"><rect x=\"";
    svg::appendNumber(content, tile.left);
    content += "\" y=\"";
    svg::appendNumber(content, tile.bottom);
    content += "\" width=\"";
    svg::appendNumber(content, tile.right - tile.left);
    content += "\" height=\"";
    svg::appendNumber(content, tile.top - tile.bottom);
    content += "\"/></clipPath>\n<g clip-path=\"url(#swatch-tile)\">\n" + art + "</g>\n";
  }
  return "<svg x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" viewBox=\"" + box +
         "\" preserveAspectRatio=\"xMidYMid meet\">\n<defs>\n" + writer.definitions() +
         "</defs>\n" + content + "</svg>\n";
}

}  // namespace

std::string swatchSvg(const Documents& documents, const HostColor& color, double width,
                      double height) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "version=\"1.1\" width=\"";
  svg::appendNumber(out, static_cast<HostReal>(width));
  out += "\" height=\"";
  svg::appendNumber(out, static_cast<HostReal>(height));
  out += "\" viewBox=\"";
  appendBox(out, 0, 0, width, height);
  out += "\">\n";
  // Only the RGB kind fills with its own colour; every other kind starts from white.
  if (color.kind == HOST_COLOR_RGB) {
    out += "<rect width=\"100%\" height=\"100%\" fill=\"";
    svg::appendRgb(out, color.red, color.green, color.blue);
    out += "\"/>\n";
  } else {
    out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    if (color.kind == HOST_COLOR_PATTERN) {
      // A pattern colour whose pattern is not found shows plain white.
      if (const Pattern* pattern = documents.findPattern(color.pattern)) {
        out += patternPicture(documents, *pattern);
      }
    } else {
      // No paint: the host's mark, a red line from corner to corner.
      out += "<line x1=\"0\" y1=\"";
      // The line runs from (0, height) to (width, 0) in the root viewBox, from bottom left to top
      // right.
      svg::appendNumber(out, static_cast<HostReal>(height));
      out += "\" x2=\"";
      svg::appendNumber(out, static_cast<HostReal>(width));
      out += "\" y2=\"0\" stroke=\"#ff0000\" stroke-width=\"1.5\"/>\n";
    }
  }
  out += "</svg>\n";
  return out;
}

}  // namespace refhost::render
