/*
 * Applies and undoes changes of a layer's name, visibility and lock, and of a document's current
 * layer, insertion point and last-made object. Each change swaps its held values with the live
 * ones, so one apply undoes it and the next redoes it. changesNothing tells whether the live
 * values already equal the held ones.
 */
#include "host/document/layout_changes.h"

#include "host/document/documents.h"
#include "host/document/selection_tracking.h"

namespace refhost {

// Swapping rather than assigning makes apply its own inverse: afterwards the change holds the
// values it replaced, ready for the next undo or redo.
void LayerFields::apply(Documents&) {
  std::swap(layer_->name, name_);
  std::swap(layer_->visible, visible_);
  std::swap(layer_->locked, locked_);
}

bool LayerFields::changesNothing() const {
  return layer_->name == name_ && layer_->visible == visible_ && layer_->locked == locked_;
}

// The held name's storage counts beside the change object itself.
size_t LayerFields::bytes() const {
  return heapBlockBytes(sizeof(LayerFields)) + stringBytes(name_);
}

namespace {

// Insertion points compare by their art and placement alone.
bool sameInsertion(const InsertionPoint& a, const InsertionPoint& b) {
  return a.art == b.art && a.placement == b.placement;
}

}  // namespace

// The flags are fixed here, from the document as it stands now; only fields that differed then are
// ever swapped, so a field moved later by someone else is left alone.
DocumentFields::DocumentFields(Document& document, const DocumentState& state)
    : document_(&document),
      state_(state),
      layerChanged_(document.currentLayer != state.currentLayer),
      insertionChanged_(!sameInsertion(document.insertion, state.insertion)),
      lastCreatedChanged_(document.lastCreated != state.lastCreated) {}

void DocumentFields::apply(Documents&) {
  if (layerChanged_) std::swap(document_->currentLayer, state_.currentLayer);
  if (insertionChanged_) std::swap(document_->insertion, state_.insertion);
  if (lastCreatedChanged_) std::swap(document_->lastCreated, state_.lastCreated);
}

// A field not flagged counts as unchanged whatever its values hold.
bool DocumentFields::changesNothing() const {
  return (!layerChanged_ || document_->currentLayer == state_.currentLayer) &&
         (!insertionChanged_ || sameInsertion(document_->insertion, state_.insertion)) &&
         (!lastCreatedChanged_ || document_->lastCreated == state_.lastCreated);
}

size_t DocumentFields::bytes() const {
  return heapBlockBytes(sizeof(DocumentFields));
}

}  // namespace refhost
