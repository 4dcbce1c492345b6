#include "host/document/list_slot.h"

#include "host/document/documents.h"
#include "host/document/selection_tracking.h"

namespace refhost {
namespace {

HandleKind kindOf(const Layer&) {
  return HandleKind::Layer;
}
HandleKind kindOf(const Pattern&) {
  return HandleKind::Pattern;
}
HandleKind kindOf(const Swatch&) {
  return HandleKind::Swatch;
}

// A layer's selected art joins or leaves its document's selection with it; patterns and swatches
// hold no selected art.
void noteJoined(Layer& layer) {
  noteLayerJoined(layer);
}
void noteJoined(Pattern&) {}
void noteJoined(Swatch&) {}
void noteLeaving(Layer& layer) {
  noteLayerLeaving(layer);
}
void noteLeaving(Pattern&) {}
void noteLeaving(Swatch&) {}

size_t heldBytes(const Layer& layer) {
  return layerBytes(layer);
}
size_t heldBytes(const Pattern& pattern) {
  return patternBytes(pattern);
}
size_t heldBytes(const Swatch& swatch) {
  return swatchBytes(swatch);
}

}  // namespace

template <typename T>
ListSlot<T>::~ListSlot() {
  // What the object holds (a layer's or a pattern's art) gives its handles back as it goes.
  if (held_) handles_->release(held_->handle, kindOf(*held_));
}

template <typename T>
void ListSlot<T>::apply(Documents& documents) {
  const auto place = list_->begin() + static_cast<ptrdiff_t>(index_);
  if (held_) {
    documents.revive(*held_);
    T& object = **list_->insert(place, std::move(held_));
    noteJoined(object);
  } else {
    noteLeaving(**place);
    held_ = std::move(*place);
    list_->erase(place);
    documents.retire(*held_);
  }
  measured_.swapped();
}

template <typename T>
size_t ListSlot<T>::bytes() const {
  return heapBlockBytes(sizeof(ListSlot<T>)) +
         measured_.get([this] { return held_ ? heldBytes(*held_) : 0; });
}

template class ListSlot<Layer>;
template class ListSlot<Pattern>;
template class ListSlot<Swatch>;

}  // namespace refhost
