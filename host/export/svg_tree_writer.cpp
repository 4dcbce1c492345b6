// The art tree as SVG elements: paths, compound paths, groups (clipped or not), the result art
// of plug-in art and symbol instances.
#include <iterator>

#include "host/document/documents.h"
#include "host/export/svg_numbers.h"
#include "host/export/svg_path_data.h"
#include "host/export/svg_writer.h"

namespace refhost::svg {

SvgWriter::SvgWriter(const Documents& documents, const Document& document)
    : documents_(documents), document_(document) {
  for (size_t i = 0; i < document.patterns.size(); ++i) {
    patternIndex_.emplace(document.patterns[i].get(), i);
  }
}

namespace {

// Stands in the queue for the end of a plug-in object's result art.
const Art kEndOfResult{};

}  // namespace

void SvgWriter::writeArt(const Art& root, std::string& out) {
  // Iterative, as trees may be deeper than the stack; null stands for the end of a group.
  std::vector<const Art*> pending{&root};
  while (!pending.empty()) {
    const Art* art = pending.back();
    pending.pop_back();
    if (art == nullptr) {
      out += "</g>\n";
      continue;
    }
    if (art == &kEndOfResult) {
      --insideResult_;
      continue;
    }
    if ((art->attributes & kArtHidden) != 0) continue;
    switch (art->type) {
      case ArtType::Path:
        writePath(*art, out);
        break;
      case ArtType::CompoundPath:
        writeCompoundPath(*art, out);
        break;
      case ArtType::Group:
        openGroup(*art, out, pending);
        break;
      case ArtType::PluginArt:
        // What the plug-in drew, never what the user edits.
        if (!art->resultArt) break;
        if (markObjects_ && nesting_ == 0 && insideResult_ == 0) {
          out += "<g";
          appendMark(*art, out);
          out += " data-plugin=\"1\">\n";
          pending.push_back(nullptr);
        }
        // What the result art holds is drawn for the plug-in object and named by its mark
        // alone: nobody picks it.
        pending.push_back(&kEndOfResult);
        ++insideResult_;
        pending.push_back(art->resultArt.get());
        break;
      case ArtType::SymbolInstance:
        writeInstance(*art, out);
        break;
      default:
        break;  // placed, raster, mesh and text art carry nothing this host can draw
    }
  }
}

void SvgWriter::appendMark(const Art& art, std::string& out) const {
  if (!markObjects_ || nesting_ != 0 || insideResult_ != 0) return;
  out += " data-h=\"" + std::to_string(art.handle) + '"';
}

bool SvgWriter::openContainer(const Art& group, std::string& open,
                              std::vector<const Art*>& children) {
  if ((group.attributes & kArtHidden) != 0) return false;
  std::vector<const Art*> pending;
  openGroup(group, open, pending);
  // openGroup queues the group's end first and its children front to back: back to front is
  // the queue read from its end.
  children.assign(pending.rbegin(), std::prev(pending.rend()));
  return true;
}

void SvgWriter::openGroup(const Art& group, std::string& out, std::vector<const Art*>& pending) {
  const std::string clip = clipPathId(group);
  out += "<g";
  appendMark(group, out);
  if (!clip.empty()) out += " clip-path=\"url(#" + clip + ")\"";
  out += ">\n";
  pending.push_back(nullptr);
  // The first child is the front-most: pushed first, it is written last.
  for (const Art* child = group.firstChild; child != nullptr; child = child->next) {
    // Masks clip; they are not painted.
    if (!clip.empty() && (child->attributes & kArtClipMask) != 0) continue;
    pending.push_back(child);
  }
}

void SvgWriter::writePath(const Art& path, std::string& out) {
  const std::string data = pathData(path);
  if (data.empty()) return;
  out += "<path";
  appendMark(path, out);
  out += " d=\"" + data + '"';
  appendPaint(out, path);
  out += "/>\n";
}

void SvgWriter::writeCompoundPath(const Art& compoundPath, std::string& out) {
  const std::string data = compoundPathData(compoundPath);
  if (data.empty()) return;
  out += "<path";
  appendMark(compoundPath, out);
  out += " d=\"" + data + '"';
  appendPaint(out, compoundPath);
  out += "/>\n";
}

void SvgWriter::writeInstance(const Art& instance, std::string& out) {
  if (!isDrawable(instance.matrix)) return;
  const std::string id = symbolId(instance.symbol);
  if (id.empty()) return;
  out += "<use";
  appendMark(instance, out);
  out += " xlink:href=\"#" + id + "\" transform=\"";
  appendMatrix(out, instance.matrix);
  out += "\"/>\n";
}

}  // namespace refhost::svg
