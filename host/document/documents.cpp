/*
 * Keeps the host's open documents and carries out every change made to them: creating and closing
 * documents, looking up handles, inserting, moving and deleting art, editing its fields, labels
 * and the insertion point. Each undoable change is applied and then handed to the journal through
 * perform. Direct field edits call touch first, so the journal keeps the object's content before
 * its first change in a step, and noteEdited, so enclosing plug-in art becomes dirty. Lookups
 * translate handles through the handle tables and throw on stale ones. The current layer,
 * insertion point and newest object change together as one DocumentState snapshot through
 * changeState.
 */
#include "host/document/documents.h"

#include <algorithm>

#include "host/core/host_error.h"
#include "host/document/art_changes.h"
#include "host/document/art_tree.h"
#include "host/document/layout_changes.h"
#include "host/document/list_slot.h"
#include "host/document/paint.h"
#include "host/document/selection_tracking.h"

namespace refhost {
namespace {

[[noreturn]] void refuse(HostErr code, const char* what) {
  throw HostError(code, what);
}

[[noreturn]] void stale(const char* what) {
  throw misuse(what);
}

// A copy of the three per-document fields that changeState edits and DocumentFields applies, so
// undo can restore the earlier snapshot.
DocumentState stateOf(const Document& document) {
  return DocumentState{document.currentLayer, document.insertion, document.lastCreated};
}

}  // namespace

Documents::~Documents() {
  while (!documents_.empty()) close(*documents_.back());
}

Document& Documents::create(const std::string& name) {
  // A new document has no history: its first layer is not a step to undo.
  Journal::Suspension building(journal_);
  auto document = std::make_unique<Document>();
  document->name = name;
  document->handle = documentHandles_.add(document.get());
  document->dictionary = store_.createDictionary(nullptr);
  document->dictionary->document = document.get();
  Document& created = *document;
  // The document is in documents_ before addLayer runs, and its handle and dictionary already
  // exist.
  documents_.push_back(std::move(document));
  setCurrentLayer(addLayer(created, "Layer 1"));
  makeCurrent(created);
  return created;
}

void Documents::close(Document& document) {
  // The document's steps are dropped first, before the handles of the objects they could hold go
  // out of use below.
  journal_.forget(document);
  for (auto& layer : document.layers) {
    layerHandles_.remove(layer->handle);
    // Releasing each layer's tree and each pattern's art here, while the handle tables are
    // updated, frees the art before the Document itself is erased.
    layer->group.reset();
  }
  for (auto& pattern : document.patterns) {
    patternHandles_.remove(pattern->handle);
    pattern->art.reset();
  }
  for (auto& swatch : document.swatches) swatchHandles_.remove(swatch->handle);
  store_.destroyDictionary(*document.dictionary);
  documentHandles_.remove(document.handle);
  auto it = std::find_if(documents_.begin(), documents_.end(),
                         [&](const auto& entry) { return entry.get() == &document; });
  documents_.erase(it);
  // When the closed document was current, the last document still open becomes current, or none.
  // The version is bumped because the plug-ins now see another selection.
  if (current_ == &document) {
    current_ = documents_.empty() ? nullptr : documents_.back().get();
    ++selectionVersion_;
  }
}

Document& Documents::requireCurrent() const {
  if (current_ == nullptr) refuse(HOST_ERR_BAD_PARAMETER, "no document is open");
  return *current_;
}

void Documents::perform(Document* document, std::unique_ptr<Change> change) {
  // The change is applied before it is recorded. If apply throws, nothing reaches the journal.
  change->apply(*this);
  journal_.record(document, std::move(change));
}

void Documents::touch(Art& art) {
  Document* document = owningDocument(art);
  // Only the first change to an object within a step stores an ArtContent snapshot; later changes
  // in the same step rely on it.
  if (journal_.firstChangeOf(document, art.handle)) {
    journal_.record(document, std::make_unique<ArtContent>(art));
  }
}

template <typename Edit>
void Documents::changeState(Document& document, Edit&& edit) {
  // The edit works on a copy of the current state. DocumentFields then applies the whole edited
  // state and records it as one change.
  DocumentState state = stateOf(document);
  edit(state);
  perform(&document, std::make_unique<DocumentFields>(document, state));
}

Layer& Documents::addLayer(Document& document, const std::string& name) {
  auto layer = std::make_unique<Layer>();
  layer->document = &document;
  layer->name = name;
  layer->handle = layerHandles_.add(layer.get());
  layer->group = store_.create(ArtType::Group);
  layer->group->layer = layer.get();
  Layer& added = *layer;
  // Index 0 puts the new layer in front. The back pointer set above lets rootOf and layerOf find
  // the layer from any art in its group.
  perform(&document,
          std::make_unique<LayerSlot>(handleSpace_, document.layers, 0, std::move(layer)));
  return added;
}

void Documents::setCurrentLayer(Layer& layer) {
  changeState(*layer.document, [&](DocumentState& state) {
    state.currentLayer = &layer;
    // Making a layer current also moves the insertion point to the top of that layer's group, in
    // the same change.
    state.insertion = InsertionPoint{layer.group->handle, Placement::InsideOnTop};
  });
}

void Documents::setLayerLocked(Layer& layer, bool locked) {
  // Name and visibility are passed as they are, so only the locked flag changes. setLayerVisible
  // does the same for visibility.
  perform(layer.document, std::make_unique<LayerFields>(layer, layer.name, layer.visible, locked));
}

void Documents::setLayerVisible(Layer& layer, bool visible) {
  perform(layer.document, std::make_unique<LayerFields>(layer, layer.name, visible, layer.locked));
}

Document& Documents::document(DocumentHandle handle) const {
  Document* found = documentHandles_.find(handle);
  // Every handle lookup below throws what misuse builds when the table no longer has the handle.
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
  // A live pattern that is not a symbol is refused with a HostError rather than a misuse.
  if (!found.symbol) refuse(HOST_ERR_BAD_PARAMETER, "the pattern is not a symbol");
  return found;
}

Layer* Documents::layerOf(Art& art) const {
  // Null when the tree's root is not a layer's group, for example a pattern's art or an entry in a
  // dictionary.
  return rootOf(art).layer;
}

Document* Documents::documentOf(Art& art) const {
  Layer* layer = layerOf(art);
  return layer != nullptr ? layer->document : nullptr;
}

Document* Documents::owningDocument(const Art& art) const {
  const Art* node = &art;
  for (;;) {
    while (node->parent != nullptr) node = node->parent;
    if (node->layer != nullptr) return node->layer->document;
    if (node->patternOf != nullptr) return node->patternOf->document;
    if (node->heldBy == nullptr) return nullptr;
    if (node->heldBy->owner == nullptr) return node->heldBy->document;
    node = node->heldBy->owner;
  }
}

Document* Documents::owningDocument(const Dictionary& dictionary) const {
  return dictionary.owner != nullptr ? owningDocument(*dictionary.owner) : dictionary.document;
}

void Documents::checkPlacement(const Art* moving, ArtType type, const Art& reference,
                               Placement placement) const {
  // The refusals come in this order: the shape of the placement, a reference outside every layer,
  // a locked or hidden layer ('NESS'), and a move across documents.
  if (!canPlace(moving, type, reference, placement)) {
    refuse(HOST_ERR_BAD_PARAMETER, "bad placement");
  }
  Layer* target = layerOf(const_cast<Art&>(reference));
  if (target == nullptr) refuse(HOST_ERR_BAD_PARAMETER, "the reference is not in a document");
  if (!target->editable()) refuse(HOST_ERR_LAYER_LOCKED, "the layer is locked or hidden");
  if (moving != nullptr && owningDocument(*moving) != target->document) {
    refuse(HOST_ERR_BAD_PARAMETER, "art cannot move to another document");
  }
}

void Documents::insertArt(ArtPtr art, Art& reference, Placement placement) {
  // The position is worked out before linking. Its parent's document is where the change and the
  // fresh handles are recorded.
  const ArtPosition position = positionFor(nullptr, reference, placement);
  Document* document = owningDocument(*position.parent);
  // What is drawn for plug-in art is no one's to select: a copy of selected art arrives there
  // unselected, and the selection neither grows nor shrinks with the owner's rebuilding.
  const bool drawnForPluginArt = withinResultArt(*position.parent);
  bool selected = false;
  forEachInTree(
      *art,
      [&](Art& node) {
        if (drawnForPluginArt) {
          writeAttributes(node, node.attributes & ~(kArtSelected | kArtFullySelected));
        } else {
          selected = selected || (node.attributes & kArtSelected) != 0;
        }
        // Marking every node as fresh lets deleteArt drop it for good if it is deleted within the
        // same step.
        journal_.noteFresh(document, node.handle);
        // New plug-in art, or a copy of art still waiting, waits for its update here.
        if (node.type == ArtType::PluginArt && node.dirty) enqueueUpdate(node.handle);
      },
      true);
  Art& inserted = *art;
  perform(document, std::make_unique<ArtLink>(std::move(art), position, true));
  // The version is bumped only when selected art lands outside result art, since art drawn for
  // plug-in art was deselected above.
  if (selected) ++selectionVersion_;
  // Dirties plug-in art that now encloses the new art.
  noteEdited(inserted);
}

Art& Documents::newArt(ArtType type, Placement placement, Art& reference) {
  // This check refuses before the art is created; insertDetached repeats it for callers that build
  // detached art themselves.
  checkPlacement(nullptr, type, reference, placement);
  return insertDetached(detachedArt(type), placement, reference);
}

ArtPtr Documents::detachedArt(ArtType type) {
  // New plug-in art comes dirty: it waits for its first update.
  return store_.create(type);
}

ArtPtr Documents::detachedCopy(const Art& art) {
  return store_.duplicate(art);
}

void Documents::checkInsertion(ArtType type, const Art& reference, Placement placement) const {
  checkPlacement(nullptr, type, reference, placement);
}

Art& Documents::insertDetached(ArtPtr art, Placement placement, Art& reference) {
  checkPlacement(nullptr, art->type, reference, placement);
  // The reference is taken before the move. created.parent is set once insertArt has linked the
  // art.
  Art& created = *art;
  insertArt(std::move(art), reference, placement);
  // What an owner draws for its plug-in art is no object of the document's own.
  if (!withinResultArt(*created.parent)) noteCreated(created);
  return created;
}

void Documents::noteCreated(Art& art) {
  // Only art in a layer tree becomes the newest object, and the change is undoable through
  // changeState.
  if (Document* document = documentOf(art)) {
    changeState(*document, [&](DocumentState& state) { state.lastCreated = art.handle; });
  }
}

void Documents::setLabel(Art& art, const std::string& label) {
  // Labels belong to the session, not to the document's history: no step records them, and an
  // object keeps its label through every undo and redo.
  Art* previous = findLabelled(label);
  // Example: with "a" on X, setLabel(Y, "a") clears X's label, removes Y's old label from the map,
  // and maps "a" to Y. An empty label only removes the old one.
  if (previous != nullptr && previous != &art) previous->label.clear();
  if (!art.label.empty()) labels_.erase(art.label);
  art.label = label;
  if (!label.empty()) labels_[label] = art.handle;
}

void Documents::relabel(Art& art) {
  // Used when undo or redo brings art back: it takes its label back from whatever object holds it
  // now.
  if (art.label.empty()) return;
  Art* holder = findLabelled(art.label);
  if (holder != nullptr && holder != &art) holder->label.clear();
  labels_[art.label] = art.handle;
}

Art* Documents::findLabelled(const std::string& label) const {
  auto it = labels_.find(label);
  if (it == labels_.end()) return nullptr;
  Art* art = store_.find(it->second);
  // The map can outlive an object or a cleared label, so the entry counts only while the art
  // exists and still carries the label.
  return art != nullptr && art->label == label ? art : nullptr;
}

void Documents::deleteArt(Art& art) {
  // Edit art and result art hang from plug-in art in a role other than Child, and they are refused
  // like roots.
  if (art.parent == nullptr || art.role != ArtRole::Child) {
    refuse(HOST_ERR_BAD_PARAMETER, "a root cannot be deleted");
  }
  // Called before unlinking, while the parent chain still reaches the enclosing plug-in art.
  noteEdited(art);
  Document* document = owningDocument(art);
  if (journal_.forgetFresh(document, art)) {
    // Made and deleted within the step: no undo or redo brings it back, so it goes for good.
    retire(art);
    // The handles go out of use first; gone then destroys the tree when the function returns.
    ArtPtr gone = unlink(art);
    return;
  }
  // Kept by the journal while a step can bring it back; freed at once otherwise.
  perform(document, std::make_unique<ArtLink>(art));
}

Art& Documents::duplicateArt(const Art& art, Placement placement, Art& reference) {
  checkPlacement(nullptr, art.type, reference, placement);
  return insertDetached(detachedCopy(art), placement, reference);
}

void Documents::reorderArt(Art& art, Placement placement, Art& reference) {
  if (art.parent == nullptr || art.role != ArtRole::Child) {
    refuse(HOST_ERR_BAD_PARAMETER, "a root cannot be moved");
  }
  if (&art == &reference) refuse(HOST_ERR_BAD_PARAMETER, "art cannot move relative to itself");
  checkPlacement(&art, art.type, reference, placement);
  // Called both before and after the move, so plug-in art enclosing the old place and plug-in art
  // enclosing the new place both become dirty.
  noteEdited(art);
  perform(owningDocument(art),
          std::make_unique<ArtMove>(art, positionFor(&art, reference, placement)));
  noteEdited(art);
}

void Documents::setAttributes(Art& art, uint32_t mask, uint32_t value) {
  // Bits outside the user attributes are dropped from the mask.
  mask &= kArtUserAttributes;
  const uint32_t after = (art.attributes & ~mask) | (value & mask);
  // An unchanged result returns before touch, so it records nothing and leaves the selection
  // version alone.
  if (after == art.attributes) return;
  touch(art);
  const uint32_t before = art.attributes;
  writeAttributes(art, after);
  constexpr uint32_t kSelection = kArtSelected | kArtFullySelected;
  // Example: selecting unselected art changes only the selection bits, so the version rises while
  // noteEdited is skipped.
  if (((before ^ after) & kSelection) != 0) ++selectionVersion_;
  // Selecting is no edit: a selection tool leaves plug-in art as it is.
  if (((before ^ after) & ~kSelection) != 0) noteEdited(art);
}

void Documents::setName(Art& art, const std::string& name) {
  touch(art);
  noteEdited(art);
  art.name = name;
}

void Documents::setSegmentCount(Art& path, size_t count) {
  touch(path);
  noteEdited(path);
  // Added segments are corners at the origin; a smaller count cuts segments off the end.
  path.segments.resize(count, HostPathSegment{{}, {}, {}, 1});
}

void Documents::setSegments(Art& path, size_t first, const std::vector<HostPathSegment>& segments) {
  touch(path);
  noteEdited(path);
  // Segments are overwritten in place from first, and the path's length stays the same.
  std::copy(segments.begin(), segments.end(),
            path.segments.begin() + static_cast<ptrdiff_t>(first));
}

void Documents::setClosed(Art& path, bool closed) {
  touch(path);
  noteEdited(path);
  path.closed = closed;
}

HostPathStyle Documents::styleOf(const Art& art) const {
  HostPathStyle style = art.style;
  // The stored style keeps the dead pattern references; only this read replaces them.
  style.fill.color = colorAsShown(style.fill.color);
  style.stroke.color = colorAsShown(style.stroke.color);
  return style;
}

void Documents::setStyle(Art& art, const HostPathStyle& style) {
  touch(art);
  noteEdited(art);
  art.style = style;
}

void Documents::setClipped(Art& group, bool clipped) {
  touch(group);
  noteEdited(group);
  group.clipped = clipped;
}

void Documents::setPluginClass(Art& art, PluginClassHandle pluginClass) {
  touch(art);
  noteEdited(art);
  art.pluginClass = pluginClass;
}

void Documents::setDirty(Art& art, bool dirty) {
  // Setting the same value records nothing. Neither this flag nor updateFailed calls noteEdited,
  // so changing them dirties no enclosing art.
  if (art.dirty == dirty) return;
  touch(art);
  art.dirty = dirty;
}

void Documents::setUpdateFailed(Art& art, bool failed) {
  if (art.updateFailed == failed) return;
  touch(art);
  art.updateFailed = failed;
}

void Documents::setPluginData(Art& art, std::vector<uint8_t> data) {
  touch(art);
  noteEdited(art);
  art.pluginData = std::move(data);
}

InsertionPoint Documents::insertionPoint(Document& document) const {
  Art* art = store_.find(document.insertion.art);
  // The stored art can be gone, or have left the document's layer trees (into a pattern or
  // dictionary); either way the current layer's top is used.
  if (art == nullptr || documentOf(*art) != &document) {
    return InsertionPoint{document.currentLayer->group->handle, Placement::InsideOnTop};
  }
  return document.insertion;
}

void Documents::setInsertionPoint(Document& document, Art& art, Placement placement) {
  if (documentOf(art) != &document) refuse(HOST_ERR_BAD_PARAMETER, "art of another document");
  const bool inside = placement == Placement::InsideOnTop || placement == Placement::InsideOnBottom;
  // Inside placements need a container; before and after need a parent, so a layer's root group
  // can only take inside placements.
  if (inside ? !isContainer(art.type) : art.parent == nullptr) {
    refuse(HOST_ERR_BAD_PARAMETER, "new art cannot go there");
  }
  changeState(document, [&](DocumentState& state) {
    // Recorded through changeState, so undo restores the previous insertion point.
    state.insertion = InsertionPoint{art.handle, placement};
  });
}

Dictionary& Documents::documentDictionary(Document& document) {
  return *document.dictionary;
}

}  // namespace refhost
