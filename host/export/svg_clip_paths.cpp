// Clip groups: a <clipPath> made of the outlines of the group's masks. The union of the masks
// clips, as bounds count them all; a clipped group without masks clips nothing, as its bounds
// are those of its contents.
#include "host/document/art_geometry.h"
#include "host/document/documents.h"
#include "host/document/geometry.h"
#include "host/export/svg_numbers.h"
#include "host/export/svg_path_data.h"
#include "host/export/svg_writer.h"

namespace refhost::svg {
namespace {

struct Outline {
  const Art* art;
  HostMatrix matrix;  // through the instances above it
  int symbolDepth;
};

void appendOutline(std::string& out, const Outline& outline) {
  const bool compound = outline.art->type == ArtType::CompoundPath;
  const std::string data = compound ? compoundPathData(*outline.art) : pathData(*outline.art);
  if (data.empty()) return;
  out += "<path d=\"" + data + '"';
  if (!geometry::isIdentity(outline.matrix)) {
    out += " transform=\"";
    appendMatrix(out, outline.matrix);
    out += '"';
  }
  if (compound) out += " clip-rule=\"evenodd\"";
  out += "/>\n";
}

bool hasMasks(const Art& group) {
  for (const Art* child = group.firstChild; child != nullptr; child = child->next) {
    if ((child->attributes & kArtClipMask) != 0) return true;
  }
  return false;
}

}  // namespace

std::string SvgWriter::clipPathId(const Art& group) {
  if (!group.clipped || !hasMasks(group)) return {};
  const std::string id = "clip-" + std::to_string(++clipCount_);
  std::string out = "<clipPath id=\"" + id + "\">\n";
  // A clip path holds shapes only, so groups, plug-in art and instances inside a mask give
  // their paths, each through the matrices above it. Front ones are pushed first, so the
  // outlines come back to front like everything else.
  std::vector<Outline> pending;
  for (const Art* child = group.firstChild; child != nullptr; child = child->next) {
    if ((child->attributes & kArtClipMask) != 0) {
      pending.push_back({child, geometry::identity(), 0});
    }
  }
  while (!pending.empty()) {
    const Outline outline = pending.back();
    pending.pop_back();
    const Art& art = *outline.art;
    switch (art.type) {
      case ArtType::Path:
      case ArtType::CompoundPath:
        appendOutline(out, outline);
        break;
      case ArtType::Group:
        for (const Art* child = art.firstChild; child != nullptr; child = child->next) {
          pending.push_back({child, outline.matrix, outline.symbolDepth});
        }
        break;
      case ArtType::PluginArt:
        if (art.resultArt)
          pending.push_back({art.resultArt.get(), outline.matrix, outline.symbolDepth});
        break;
      case ArtType::SymbolInstance: {
        const Pattern* symbol = documents_.findPattern(art.symbol);
        if (symbol != nullptr && symbol->symbol && symbol->document == &document_ &&
            outline.symbolDepth < kMaxSymbolNesting && isDrawable(art.matrix)) {
          pending.push_back({symbol->art.get(), geometry::concat(art.matrix, outline.matrix),
                             outline.symbolDepth + 1});
        }
        break;
      }
      default:
        break;
    }
  }
  out += "</clipPath>\n";
  clipPaths_.emplace_back(id, std::move(out));
  return id;
}

}  // namespace refhost::svg
