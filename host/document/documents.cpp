#include "host/document/documents.h"

#include <algorithm>

#include "host/core/host_error.h"
#include "host/document/art_tree.h"

namespace refhost {
namespace {

[[noreturn]] void refuse(HostErr code, const char* what) {
  throw HostError(code, what);
}

[[noreturn]] void stale(const char* what) {
  throw misuse(what);
}

constexpr const char* kNewSymbolName = "New Symbol";
constexpr size_t kSymbolNameMax = 63;
constexpr const char* kSymbolSetName = "Symbol Set";

}  // namespace

Documents::~Documents() {
  while (!documents_.empty()) close(*documents_.back());
}

Document& Documents::create(const std::string& name) {
  auto document = std::make_unique<Document>();
  document->name = name;
  document->handle = documentHandles_.add(document.get());
  document->dictionary = store_.createDictionary(nullptr);
  Document& created = *document;
  documents_.push_back(std::move(document));
  setCurrentLayer(addLayer(created, "Layer 1"));
  current_ = &created;
  return created;
}

void Documents::close(Document& document) {
  for (auto& layer : document.layers) {
    layerHandles_.remove(layer->handle);
    layer->group.reset();
  }
  for (auto& pattern : document.patterns) {
    patternHandles_.remove(pattern->handle);
    pattern->art.reset();
  }
  store_.destroyDictionary(*document.dictionary);
  documentHandles_.remove(document.handle);
  auto it = std::find_if(documents_.begin(), documents_.end(),
                         [&](const auto& entry) { return entry.get() == &document; });
  documents_.erase(it);
  if (current_ == &document) current_ = documents_.empty() ? nullptr : documents_.back().get();
}

Document& Documents::requireCurrent() const {
  if (current_ == nullptr) refuse(HOST_ERR_BAD_PARAMETER, "no document is open");
  return *current_;
}

Layer& Documents::addLayer(Document& document, const std::string& name) {
  auto layer = std::make_unique<Layer>();
  layer->document = &document;
  layer->name = name;
  layer->handle = layerHandles_.add(layer.get());
  layer->group = store_.create(ArtType::Group);
  layer->group->layer = layer.get();
  Layer& added = *layer;
  document.layers.insert(document.layers.begin(), std::move(layer));
  return added;
}

void Documents::setCurrentLayer(Layer& layer) {
  layer.document->currentLayer = &layer;
  layer.document->insertion = InsertionPoint{layer.group->handle, Placement::InsideOnTop};
}

Document& Documents::document(DocumentHandle handle) const {
  Document* found = documentHandles_.find(handle);
  if (found == nullptr) stale("stale document");
  return *found;
}

Layer& Documents::layer(LayerHandle handle) const {
  Layer* found = layerHandles_.find(handle);
  if (found == nullptr) stale("stale layer");
  return *found;
}

Art& Documents::art(ArtHandle handle) const {
  Art* found = store_.find(handle);
  if (found == nullptr) stale("stale art");
  return *found;
}

Dictionary& Documents::dictionary(DictionaryRef ref) const {
  Dictionary* found = store_.findDictionary(ref);
  if (found == nullptr) stale("stale dictionary");
  return *found;
}

Pattern& Documents::pattern(PatternHandle handle) const {
  Pattern* found = patternHandles_.find(handle);
  if (found == nullptr) stale("stale pattern");
  return *found;
}

Pattern& Documents::symbol(PatternHandle handle) const {
  Pattern& found = pattern(handle);
  if (!found.symbol) refuse(HOST_ERR_BAD_PARAMETER, "the pattern is not a symbol");
  return found;
}

Layer* Documents::layerOf(Art& art) const {
  return rootOf(art).layer;
}

Document* Documents::documentOf(Art& art) const {
  Layer* layer = layerOf(art);
  return layer != nullptr ? layer->document : nullptr;
}

void Documents::checkPlacement(const Art* moving, ArtType type, const Art& reference,
                               Placement placement) const {
  if (!canPlace(moving, type, reference, placement)) {
    refuse(HOST_ERR_BAD_PARAMETER, "bad placement");
  }
  Layer* target = layerOf(const_cast<Art&>(reference));
  if (target == nullptr) refuse(HOST_ERR_BAD_PARAMETER, "the reference is not in a document");
  if (!target->editable()) refuse(HOST_ERR_LAYER_LOCKED, "the layer is locked or hidden");
}

Art& Documents::newArt(ArtType type, Placement placement, Art& reference) {
  checkPlacement(nullptr, type, reference, placement);
  ArtPtr art = store_.create(type);
  Art& created = *art;
  place(std::move(art), reference, placement);
  return created;
}

void Documents::deleteArt(Art& art) {
  if (art.parent == nullptr || art.role != ArtRole::Child) {
    refuse(HOST_ERR_BAD_PARAMETER, "a root cannot be deleted");
  }
  unlink(art);  // the returned owner frees the subtree
}

Art& Documents::duplicateArt(const Art& art, Placement placement, Art& reference) {
  checkPlacement(nullptr, art.type, reference, placement);
  ArtPtr copy = store_.duplicate(art);
  Art& created = *copy;
  place(std::move(copy), reference, placement);
  return created;
}

void Documents::reorderArt(Art& art, Placement placement, Art& reference) {
  if (art.parent == nullptr || art.role != ArtRole::Child) {
    refuse(HOST_ERR_BAD_PARAMETER, "a root cannot be moved");
  }
  if (&art == &reference) refuse(HOST_ERR_BAD_PARAMETER, "art cannot move relative to itself");
  checkPlacement(&art, art.type, reference, placement);
  place(unlink(art), reference, placement);
}

void Documents::setAttributes(Art& art, uint32_t mask, uint32_t value) {
  mask &= kArtUserAttributes;
  art.attributes = (art.attributes & ~mask) | (value & mask);
}

void Documents::setName(Art& art, const std::string& name) {
  art.name = name;
}

std::string Documents::uniquePatternName(const Document& document, const std::string& base,
                                         size_t maxLength) const {
  auto taken = [&](const std::string& name) {
    for (const auto& pattern : document.patterns) {
      if (pattern->name == name) return true;
    }
    return false;
  };
  std::string name = base.substr(0, maxLength);
  for (int number = 2; taken(name); ++number) {
    const std::string suffix = " " + std::to_string(number);
    name = base.substr(0, maxLength > suffix.size() ? maxLength - suffix.size() : 0) + suffix;
  }
  return name;
}

Pattern& Documents::newSymbol(Document& document, const Art* art, bool listed) {
  auto symbol = std::make_unique<Pattern>();
  symbol->document = &document;
  symbol->symbol = true;
  symbol->listed = listed;
  symbol->name = uniquePatternName(document, kNewSymbolName, kSymbolNameMax);
  symbol->art = art != nullptr ? store_.duplicate(*art) : store_.create(ArtType::Group);
  symbol->handle = patternHandles_.add(symbol.get());
  document.patterns.push_back(std::move(symbol));
  return *document.patterns.back();
}

Art& Documents::newInstance(Pattern& symbol, HostPoint center, Placement placement,
                            Art& reference) {
  if (!symbol.symbol) refuse(HOST_ERR_BAD_PARAMETER, "the pattern is not a symbol");
  if (documentOf(reference) != symbol.document) {
    refuse(HOST_ERR_BAD_PARAMETER, "the symbol belongs to another document");
  }
  checkPlacement(nullptr, ArtType::SymbolInstance, reference, placement);
  ArtPtr instance = store_.create(ArtType::SymbolInstance);
  instance->symbol = symbol.handle;
  instance->matrix = HostMatrix{1, 0, 0, 1, center.h, center.v};
  Art& created = *instance;
  place(std::move(instance), reference, placement);
  return created;
}

Art& Documents::newSymbolSet(PluginClassHandle setClass, const std::vector<Pattern*>& symbols,
                             Placement placement, Art& reference) {
  checkPlacement(nullptr, ArtType::PluginArt, reference, placement);
  ArtPtr set = store_.create(ArtType::PluginArt);
  set->pluginClass = setClass;
  set->name = kSymbolSetName;
  for (Pattern* symbol : symbols) {
    if (symbol == nullptr || !symbol->symbol) {
      refuse(HOST_ERR_BAD_PARAMETER, "a symbol set holds symbols only");
    }
    ArtPtr instance = store_.create(ArtType::SymbolInstance);
    instance->symbol = symbol->handle;
    appendChild(*set->resultArt, std::move(instance));
  }
  set->dirty = false;  // the host keeps its own result art current
  Art& created = *set;
  place(std::move(set), reference, placement);
  return created;
}

void Documents::setClipped(Art& group, bool clipped) {
  group.clipped = clipped;
}

void Documents::deselectLayer(Layer& layer) {
  forEachInTree(
      *layer.group, [](Art& art) { art.attributes &= ~(kArtSelected | kArtFullySelected); }, true);
}

InsertionPoint Documents::insertionPoint(Document& document) const {
  Art* art = store_.find(document.insertion.art);
  if (art == nullptr || documentOf(*art) != &document) {
    return InsertionPoint{document.currentLayer->group->handle, Placement::InsideOnTop};
  }
  return document.insertion;
}

void Documents::setInsertionPoint(Document& document, Art& art, Placement placement) {
  if (documentOf(art) != &document) refuse(HOST_ERR_BAD_PARAMETER, "art of another document");
  const bool inside = placement == Placement::InsideOnTop || placement == Placement::InsideOnBottom;
  if (inside ? !isContainer(art.type) : art.parent == nullptr) {
    refuse(HOST_ERR_BAD_PARAMETER, "new art cannot go there");
  }
  document.insertion = InsertionPoint{art.handle, placement};
}

Dictionary& Documents::documentDictionary(Document& document) {
  return *document.dictionary;
}

}  // namespace refhost
