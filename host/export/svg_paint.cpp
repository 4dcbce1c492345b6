// Fill and stroke of path art, as its style shows: RGB colours, nothing, or a pattern.
#include <cmath>

#include "host/document/documents.h"
#include "host/export/svg_numbers.h"
#include "host/export/svg_writer.h"

namespace refhost::svg {

void SvgWriter::appendColor(std::string& out, bool painted, const HostColor& color) {
  if (painted && color.kind == HOST_COLOR_RGB) {
    appendRgb(out, color.red, color.green, color.blue);
    return;
  }
  if (painted && color.kind == HOST_COLOR_PATTERN) {
    const std::string id = patternId(color.pattern, color.transform);
    if (!id.empty()) {
      out += "url(#" + id + ')';
      return;
    }
  }
  out += "none";
}

void SvgWriter::appendPaint(std::string& out, const Art& art) {
  const HostPathStyle style = documents_.styleOf(art);
  out += " fill=\"";
  appendColor(out, style.fillPaint != 0, style.fill.color);
  out += '"';
  // Sub-paths inside other sub-paths are holes, as in the application.
  if (art.type == ArtType::CompoundPath) out += " fill-rule=\"evenodd\"";

  const HostReal width = style.stroke.width;
  if (style.strokePaint == 0 || !(width > 0) || !std::isfinite(width)) return;
  std::string stroke;
  appendColor(stroke, true, style.stroke.color);
  if (stroke == "none") return;
  out += " stroke=\"" + stroke + "\" stroke-width=\"";
  appendNumber(out, width);
  out += '"';
}

}  // namespace refhost::svg
