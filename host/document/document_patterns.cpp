// Patterns and symbols of a document: their art, names, instances, and the symbol sets that
// show them.
#include <algorithm>

#include "host/core/character_boundary.h"
#include "host/core/host_error.h"
#include "host/document/art_geometry.h"
#include "host/document/art_tree.h"
#include "host/document/definition_changes.h"
#include "host/document/documents.h"
#include "host/document/geometry.h"
#include "host/document/list_slot.h"
#include "host/document/paint.h"
#include "host/document/selection_tracking.h"

namespace refhost {
namespace {

// Bases that uniquePatternName numbers when they are taken. The symbol set's name is used
// unchanged.
constexpr const char* kNewSymbolName = "New Symbol";
constexpr const char* kNewPatternName = "New Pattern";
constexpr const char* kSymbolSetName = "Symbol Set";

[[noreturn]] void refuse(HostErr code, const char* what) {
  throw HostError(code, what);
}

// True when forEachBelow reaches any node whose type is not a container. The flag short-circuits
// the test, but the walk still visits every node.
bool holdsLeaf(const Art& root) {
  bool found = false;
  forEachBelow(root, [&](const Art& art) { found = found || !isContainer(art.type); });
  return found;
}

// At most length bytes of text, never ending inside a UTF-8 character.
std::string characterPrefix(const std::string& text, size_t length) {
  return text.substr(0, characterBoundary(text, length));
}

// A closed path of four anchors that are the corners of their own bounds.
bool isRectanglePath(const Art& art) {
  // Only the anchors p are tested. Anchors (0,0), (10,0), (10,5) and (0,5) give bounds 0..10 by
  // 0..5, and each anchor lies on a vertical and a horizontal edge, so the path passes. An anchor
  // at (5,0) fails.
  if (art.type != ArtType::Path || !art.closed || art.segments.size() != 4) return false;
  geometry::BoundsBuilder corners;
  for (const auto& segment : art.segments) corners.add(segment.p);
  const HostRect r = corners.result();
  for (const auto& segment : art.segments) {
    const bool h = segment.p.h == r.left || segment.p.h == r.right;
    const bool v = segment.p.v == r.bottom || segment.p.v == r.top;
    if (!h || !v) return false;
  }
  return true;
}

}  // namespace

// Length counts bytes, so 63 is a byte limit. Bytes from 0x80 up pass, which lets UTF-8 text
// through, while C0 controls and DEL are refused.
bool Documents::isValidPatternName(std::string_view name) {
  if (name.empty() || name.size() > kPatternNameMax) return false;
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// A linear search that returns the first pattern with exactly this name in one naming space,
// either symbols or plain patterns.
Pattern* Documents::findPatternNamed(const Document& document, std::string_view name,
                                     bool symbols) const {
  for (const auto& pattern : document.patterns) {
    if (pattern->symbol == symbols && pattern->name == name) return pattern.get();
  }
  return nullptr;
}

// Worked case: with base "New Symbol" and maxLength 11, if "New Symbol" is taken, each numbered
// try cuts the base to 9 bytes before the suffix, giving "New Symbo 2", then "New Symbo 3" if that
// is taken too.
std::string Documents::uniquePatternName(const Document& document, const std::string& base,
                                         size_t maxLength, bool symbols) const {
  std::string name = characterPrefix(base, maxLength);
  for (int number = 2; findPatternNamed(document, name, symbols) != nullptr; ++number) {
    const std::string suffix = " " + std::to_string(number);
    // When maxLength is no longer than the suffix, the prefix is empty and the name is the suffix
    // alone.
    name =
        characterPrefix(base, maxLength > suffix.size() ? maxLength - suffix.size() : 0) + suffix;
  }
  return name;
}

// The pattern's own current name is accepted, so renaming a pattern to the name it already has is
// not refused.
void Documents::renamePattern(Pattern& pattern, const std::string& name) {
  if (!isValidPatternName(name)) refuse(HOST_ERR_BAD_PARAMETER, "not a name a pattern can have");
  const Pattern* holder = findPatternNamed(*pattern.document, name, pattern.symbol);
  if (holder != nullptr && holder != &pattern) {
    refuse(pattern.symbol ? HOST_ERR_SYMBOL_NAME_IN_USE : HOST_ERR_NAME_IN_USE, "name in use");
  }
  setPatternName(pattern, name);
}

// The change goes through perform, so undo brings back the old name. The listed flag is carried
// over as it was.
void Documents::setPatternName(Pattern& pattern, const std::string& name) {
  perform(pattern.document, std::make_unique<PatternFields>(pattern, name, pattern.listed));
}

// The symbol is fully built, with its handle registered, before perform hands ownership to the
// document's list at its end. made is taken first because symbol is empty after the move.
Pattern& Documents::newSymbol(Document& document, const Art* art, bool listed) {
  auto symbol = std::make_unique<Pattern>();
  symbol->document = &document;
  symbol->symbol = true;
  symbol->listed = listed;
  symbol->name = uniquePatternName(document, kNewSymbolName, kPatternNameMax, true);
  // A null art gives an empty group as the definition. Otherwise the definition is a duplicate,
  // and the caller's art stays where it is.
  symbol->art = art != nullptr ? store_.duplicate(*art) : store_.create(ArtType::Group);
  // Copied art may carry selected attributes, which the definition must not keep.
  clearSelection(*symbol->art);
  // This back pointer lets owningDocument climb from any node of the definition to the symbol's
  // document.
  symbol->art->patternOf = symbol.get();
  symbol->handle = patternHandles_.add(symbol.get());
  Pattern& made = *symbol;
  perform(&document, std::make_unique<PatternSlot>(handleSpace_, document.patterns,
                                                   document.patterns.size(), std::move(symbol)));
  return made;
}

HostRect Documents::bounds(const Art& art) const {
  return artBounds(art, *this);
}

Art& Documents::newInstance(Pattern& symbol, HostPoint center, Placement placement,
                            Art& reference) {
  if (!symbol.symbol) refuse(HOST_ERR_BAD_PARAMETER, "the pattern is not a symbol");
  // documentOf is null for a reference outside every layer tree, so such a reference is refused
  // here as well.
  if (documentOf(reference) != symbol.document) {
    refuse(HOST_ERR_BAD_PARAMETER, "the symbol belongs to another document");
  }
  // Checked with no moving object because the instance is new. This call refuses before any art is
  // created, although insertDetached checks again.
  checkPlacement(nullptr, ArtType::SymbolInstance, reference, placement);
  return insertDetached(detachedInstance(symbol, center), placement, reference);
}

ArtPtr Documents::detachedInstance(Pattern& symbol, HostPoint center) {
  if (!symbol.symbol) refuse(HOST_ERR_BAD_PARAMETER, "the pattern is not a symbol");
  ArtPtr instance = store_.create(ArtType::SymbolInstance);
  instance->symbol = symbol.handle;
  // The definition's centre lands on the point.
  const HostRect definition = artBounds(*symbol.art, *this);
  // Worked example: definition bounds left 0, right 20, top 10, bottom 0 and center (100, 50) give
  // a translation of (90, 45).
  instance->matrix = geometry::translation(center.h - (definition.left + definition.right) / 2,
                                           center.v - (definition.top + definition.bottom) / 2);
  return instance;
}

Art& Documents::newSymbolSet(PluginClassHandle setClass, const std::vector<Pattern*>& symbols,
                             Placement placement, Art& reference) {
  // Placement is checked before anything is made. A bad entry in symbols throws in the middle of
  // the loop, and the set, still unplaced, is dropped with its local pointer, so the document is
  // untouched.
  checkPlacement(nullptr, ArtType::PluginArt, reference, placement);
  ArtPtr set = store_.create(ArtType::PluginArt);
  set->pluginClass = setClass;
  set->name = kSymbolSetName;
  for (Pattern* symbol : symbols) {
    if (symbol == nullptr || !symbol->symbol) {
      refuse(HOST_ERR_BAD_PARAMETER, "a symbol set holds symbols only");
    }
    // One instance for each entry, in the order given, each showing its symbol by handle. A symbol
    // listed twice gives two instances.
    ArtPtr instance = store_.create(ArtType::SymbolInstance);
    instance->symbol = symbol->handle;
    appendChild(*set->resultArt, std::move(instance));
  }
  // insertArt queues plug-in art that is still dirty; with the flag cleared here, the new set is
  // not queued for an update.
  set->dirty = false;  // the host keeps its own result art current
  return insertDetached(std::move(set), placement, reference);
}
// The same steps as newSymbol, except that the art is always an empty group and the name only has
// to be unique among plain patterns.
Pattern& Documents::newPattern(Document& document) {
  auto pattern = std::make_unique<Pattern>();
  pattern->document = &document;
  pattern->name = uniquePatternName(document, kNewPatternName, kPatternNameMax, false);
  pattern->art = store_.create(ArtType::Group);
  pattern->art->patternOf = pattern.get();
  pattern->handle = patternHandles_.add(pattern.get());
  Pattern& made = *pattern;
  perform(&document, std::make_unique<PatternSlot>(handleSpace_, document.patterns,
                                                   document.patterns.size(), std::move(pattern)));
  return made;
}

void Documents::deletePattern(Pattern& pattern) {
  auto& patterns = pattern.document->patterns;
  // The pattern is found by address in its document's list. The slot built without a pattern takes
  // the entry at that index out of the list.
  auto it = std::find_if(patterns.begin(), patterns.end(),
                         [&](const auto& entry) { return entry.get() == &pattern; });
  // Kept by the journal while a step can bring it back, with its handle.
  perform(pattern.document,
          std::make_unique<PatternSlot>(handleSpace_, patterns,
                                        static_cast<size_t>(it - patterns.begin())));
}

// Depth first over definitions, using an explicit stack. Example: root holds an instance of A, and
// A's definition holds one of B. Asking for B scans root, then A's definition, finds the instance,
// and the outer loop stops. A handle with no pattern can still match the symbol asked for, but it
// adds no definition.
bool Documents::holdsInstanceOf(const Art& root, PatternHandle symbol) const {
  bool found = false;
  std::vector<const Art*> definitions{&root};
  // Each definition once: a damaged document could make them refer to each other.
  std::vector<PatternHandle> seen;
  while (!found && !definitions.empty()) {
    const Art* next = definitions.back();
    definitions.pop_back();
    forEachBelow(*next, [&](const Art& art) {
      if (art.type != ArtType::SymbolInstance) return;
      if (art.symbol == symbol) found = true;
      const Pattern* shown = findPattern(art.symbol);
      if (shown != nullptr && std::find(seen.begin(), seen.end(), art.symbol) == seen.end()) {
        seen.push_back(art.symbol);
        definitions.push_back(shown->art.get());
      }
    });
  }
  return found;
}

void Documents::setPatternArt(Pattern& pattern, const Art& art) {
  // A pattern cannot repeat a pattern; a symbol's definition may show one, as any art may.
  bool painted = false;
  // The checks run in the order pattern paint, nothing to tile, then self instance, so art that
  // fails several gets the first code. Nothing is copied until every check passes.
  if (!pattern.symbol) {
    forEachBelow(art, [&](const Art& node) { painted = painted || paintsPattern(node); });
  }
  if (painted) refuse(HOST_ERR_PATTERN_IN_PATTERN, "art painted with a pattern");
  if (!holdsLeaf(art)) refuse(HOST_ERR_CANNOT_TILE, "nothing to tile");
  if (pattern.symbol && holdsInstanceOf(art, pattern.handle)) {
    refuse(HOST_ERR_RECURSIVE_SYMBOL, "a symbol cannot hold itself");
  }
  ArtPtr copy = store_.duplicate(art);
  // The copy's root attributes are zeroed and its tree deselected before the change takes it over;
  // the caller's art keeps its own.
  writeAttributes(*copy, 0);
  clearSelection(*copy);
  perform(pattern.document, std::make_unique<PatternArt>(pattern, std::move(copy)));
}

HostRect Documents::tileOf(const Pattern& pattern) const {
  const Art* back = pattern.art->lastChild;
  // When the last child is a rectangle path with neither fill nor stroke paint, its bounds alone
  // are the tile. Otherwise the tile is the bounds of all the pattern's art.
  if (back != nullptr && isRectanglePath(*back) && !back->style.fillPaint &&
      !back->style.strokePaint) {
    return artBounds(*back, *this);
  }
  return artBounds(*pattern.art, *this);
}

Art& Documents::insertPatternArt(Pattern& pattern, Document& document) {
  // insertionPoint falls back to the current layer's group when the stored art has gone, so the
  // reference can be resolved here.
  const InsertionPoint point = insertionPoint(document);
  Art& reference = art(point.art);
  checkPlacement(nullptr, pattern.art->type, reference, point.placement);
  ArtPtr copy = store_.duplicate(*pattern.art);
  if (!pattern.symbol) {
    // Tile space runs downwards: the top of the tile becomes the bottom of the copy.
    const HostReal top = tileOf(pattern).top;
    // Mirrors v about the line v = top. With top 100, a point at v 40 lands at 160. A symbol's
    // definition is inserted without flipping.
    transformArt(*copy, HostMatrix{1, 0, 0, -1, 0, 2 * top});
  }
  return insertDetached(std::move(copy), point.placement, reference);
}

}  // namespace refhost
