#include "host/document/layout_changes.h"

#include "host/document/documents.h"

namespace refhost {

void LayerSlot::apply(Documents& documents) {
  auto& layers = document_->layers;
  if (held_) {
    documents.revive(*held_);
    layers.insert(layers.begin() + static_cast<ptrdiff_t>(index_), std::move(held_));
  } else {
    held_ = std::move(layers[index_]);
    layers.erase(layers.begin() + static_cast<ptrdiff_t>(index_));
    documents.retire(*held_);
  }
}

void LayerFields::apply(Documents&) {
  std::swap(layer_->name, name_);
  std::swap(layer_->visible, visible_);
  std::swap(layer_->locked, locked_);
}

bool LayerFields::changesNothing() const {
  return layer_->name == name_ && layer_->visible == visible_ && layer_->locked == locked_;
}

void DocumentFields::apply(Documents&) {
  std::swap(document_->currentLayer, state_.currentLayer);
  std::swap(document_->insertion, state_.insertion);
  std::swap(document_->lastCreated, state_.lastCreated);
}

bool DocumentFields::changesNothing() const {
  return document_->currentLayer == state_.currentLayer &&
         document_->insertion.art == state_.insertion.art &&
         document_->insertion.placement == state_.insertion.placement &&
         document_->lastCreated == state_.lastCreated;
}

}  // namespace refhost
