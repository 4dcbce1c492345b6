// Definitions of patterns and symbols, written once each on first use and referred to by ids
// that follow the document's list, so that two exports of one document are equal.
#include <cmath>

#include "host/document/art_geometry.h"
#include "host/document/documents.h"
#include "host/document/geometry.h"
#include "host/export/svg_numbers.h"
#include "host/export/svg_writer.h"

namespace refhost::svg {

const Pattern* SvgWriter::ownPattern(PatternHandle handle, size_t& index) const {
  const Pattern* pattern = documents_.findPattern(handle);
  if (pattern == nullptr) return nullptr;
  // A pattern of another document shows nothing here, as a saved file drops it.
  const auto found = patternIndex_.find(pattern);
  if (found == patternIndex_.end()) return nullptr;
  index = found->second;
  return pattern;
}

const SvgWriter::Definition* SvgWriter::define(const Pattern& pattern, Key key) {
  if (const auto found = definitions_.find(key); found != definitions_.end()) {
    // Unfinished: a reference back into a definition being written would draw it inside
    // itself without end.
    const Definition& definition = found->second;
    return definition.finished && !definition.id.empty() ? &definition : nullptr;
  }
  // Like bounds, definitions inside definitions are followed only so deep.
  if (nesting_ >= kMaxSymbolNesting) return nullptr;
  Definition& definition = definitions_[key];  // map nodes stay put while others are added
  ++nesting_;
  if (key.second == Use::AsSymbol) {
    definition.id = "symbol-" + std::to_string(key.first);
    writeSymbolDefinition(pattern, definition);
  } else {
    definition.id = "pattern-" + std::to_string(key.first);
    writePatternDefinition(pattern, definition);
  }
  --nesting_;
  definition.finished = true;
  return definition.id.empty() ? nullptr : &definition;
}

std::string SvgWriter::symbolId(PatternHandle handle) {
  size_t index = 0;
  const Pattern* symbol = ownPattern(handle, index);
  if (symbol == nullptr || !symbol->symbol) return {};
  const Definition* definition = define(*symbol, {index, Use::AsSymbol});
  return definition != nullptr ? definition->id : std::string();
}

std::string SvgWriter::patternId(PatternHandle handle, const HostMatrix& placement) {
  size_t index = 0;
  const Pattern* pattern = ownPattern(handle, index);
  if (pattern == nullptr || !isDrawable(placement)) return {};
  const Definition* found = define(*pattern, {index, Use::AsPattern});
  if (found == nullptr) return {};
  if (geometry::isIdentity(placement)) return found->id;
  // Each placement is a pattern of its own that takes the tile and art of the definition and
  // adds its matrix, so the art is written once however many ways it is placed.
  Definition& definition = definitions_.at({index, Use::AsPattern});
  std::string matrix;
  appendMatrix(matrix, placement);
  for (const auto& [text, id] : definition.placements) {
    if (text == matrix) return id;
  }
  const std::string id = definition.id + "-" + std::to_string(definition.placements.size() + 1);
  definition.placements.emplace_back(matrix, id);
  return id;
}

void SvgWriter::writePatternDefinition(const Pattern& pattern, Definition& definition) {
  const HostRect tile = documents_.tileOf(pattern);
  const HostReal width = tile.right - tile.left;
  const HostReal height = tile.top - tile.bottom;
  if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) {
    definition.id.clear();  // an empty tile shows nothing
    return;
  }
  // Tile space runs downwards: the art is reflected across the top of the tile, as a copy
  // placed on the page is, which turns the tile into (left, top)-(right, top + height). A
  // symbol painting as a pattern keeps its page coordinates.
  const HostReal tileY = pattern.symbol ? tile.bottom : tile.top;
  std::string& out = definition.text;
  out += "<pattern id=\"" + definition.id + "\" patternUnits=\"userSpaceOnUse\" x=\"";
  appendNumber(out, tile.left);
  out += "\" y=\"";
  appendNumber(out, tileY);
  out += "\" width=\"";
  appendNumber(out, width);
  out += "\" height=\"";
  appendNumber(out, height);
  out += "\">\n";
  std::string art;
  writeArt(*pattern.art, art);
  // A pattern's contents are drawn from the tile's corner (x, y), not from the page's origin.
  out += "<g transform=\"";
  if (pattern.symbol) {
    appendMatrix(out, HostMatrix{1, 0, 0, 1, -tile.left, -tileY});
  } else {
    appendMatrix(out, HostMatrix{1, 0, 0, -1, -tile.left, 2 * tile.top - tileY});
  }
  out += "\">\n" + art + "</g>\n";
  out += "</pattern>\n";
}

void SvgWriter::writeSymbolDefinition(const Pattern& symbol, Definition& definition) {
  std::string art;
  writeArt(*symbol.art, art);
  // Visible overflow: the definition is drawn where it lies, not cut to a viewport.
  definition.text =
      "<symbol id=\"" + definition.id + "\" overflow=\"visible\">\n" + art + "</symbol>\n";
}

std::vector<std::pair<std::string, std::string>> SvgWriter::definitionList() const {
  std::vector<std::pair<std::string, std::string>> list = clipPaths_;
  for (const auto& [key, definition] : definitions_) {
    if (definition.id.empty()) continue;
    list.emplace_back(definition.id, definition.text);
    for (const auto& [matrix, id] : definition.placements) {
      list.emplace_back(id, "<pattern id=\"" + id + "\" xlink:href=\"#" + definition.id +
                                "\" patternTransform=\"" + matrix + "\"/>\n");
    }
  }
  return list;
}

std::string SvgWriter::definitions() const {
  std::string out;
  for (const auto& [id, text] : definitionList()) out += text;
  return out;
}

}  // namespace refhost::svg
