#include "host/document/documents.h"

#include <algorithm>

#include "host/core/host_error.h"
#include "host/document/art_tree.h"
#include "host/document/paint.h"

namespace refhost {
namespace {

[[noreturn]] void refuse(HostErr code, const char* what) {
  throw HostError(code, what);
}

[[noreturn]] void stale(const char* what) {
  throw misuse(what);
}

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
  noteCreated(created);
  return created;
}

void Documents::noteCreated(Art& art) {
  if (Document* document = documentOf(art)) document->lastCreated = art.handle;
}

void Documents::setLabel(Art& art, const std::string& label) {
  if (!art.label.empty()) labels_.erase(art.label);
  if (Art* previous = findLabelled(label)) previous->label.clear();
  art.label = label;
  if (!label.empty()) labels_[label] = art.handle;
}

Art* Documents::findLabelled(const std::string& label) const {
  auto it = labels_.find(label);
  if (it == labels_.end()) return nullptr;
  Art* art = store_.find(it->second);
  return art != nullptr && art->label == label ? art : nullptr;
}

void Documents::deleteArt(Art& art) {
  if (art.parent == nullptr || art.role != ArtRole::Child) {
    refuse(HOST_ERR_BAD_PARAMETER, "a root cannot be deleted");
  }
  bool selected = false;
  forEachInTree(
      art, [&](Art& inside) { selected |= (inside.attributes & kArtSelected) != 0; }, true);
  if (selected) ++selectionVersion_;
  unlink(art);  // the returned owner frees the subtree
}

Art& Documents::duplicateArt(const Art& art, Placement placement, Art& reference) {
  checkPlacement(nullptr, art.type, reference, placement);
  ArtPtr copy = store_.duplicate(art);
  Art& created = *copy;
  place(std::move(copy), reference, placement);
  noteCreated(created);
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
  const uint32_t before = art.attributes;
  art.attributes = (art.attributes & ~mask) | (value & mask);
  if (((before ^ art.attributes) & (kArtSelected | kArtFullySelected)) != 0) ++selectionVersion_;
}

void Documents::setName(Art& art, const std::string& name) {
  art.name = name;
}

void Documents::setSegmentCount(Art& path, size_t count) {
  path.segments.resize(count, HostPathSegment{{}, {}, {}, 1});
}

void Documents::setSegments(Art& path, size_t first, const std::vector<HostPathSegment>& segments) {
  std::copy(segments.begin(), segments.end(),
            path.segments.begin() + static_cast<ptrdiff_t>(first));
}

void Documents::setClosed(Art& path, bool closed) {
  path.closed = closed;
}

HostPathStyle Documents::styleOf(const Art& art) const {
  HostPathStyle style = art.style;
  style.fill.color = colorAsShown(style.fill.color);
  style.stroke.color = colorAsShown(style.stroke.color);
  return style;
}

void Documents::setStyle(Art& art, const HostPathStyle& style) {
  art.style = style;
}

void Documents::setClipped(Art& group, bool clipped) {
  group.clipped = clipped;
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
