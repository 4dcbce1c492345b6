// An object put into one of a document's lists (layers, patterns and symbols, swatches) at a
// place, or taken out of it. While it is out the change holds it, its handle held so that undo
// brings the very same handle back; when the change goes (the step is dropped or cut, or the
// document closed) the object goes with it and its handle value back to the space.
#pragma once

#include <memory>
#include <vector>

#include "host/core/handle_space.h"
#include "host/document/change.h"
#include "host/document/document.h"
#include "host/document/footprint.h"

namespace refhost {

template <typename T>
class ListSlot : public Change {
 public:
  using List = std::vector<std::unique_ptr<T>>;

  // Adds the object at the place.
  ListSlot(HandleSpace& handles, List& list, size_t index, std::unique_ptr<T> object)
      : handles_(&handles), list_(&list), index_(index), held_(std::move(object)) {}
  // Takes out the object at the place.
  ListSlot(HandleSpace& handles, List& list, size_t index)
      : handles_(&handles), list_(&list), index_(index) {}
  ~ListSlot() override;
  void apply(Documents& documents) override;
  size_t bytes() const override;
  // Names no art of a tree: values, definitions, lists.
  Reach reach(const Art&) const override { return Reach::Outside; }

 private:
  HandleSpace* handles_;
  List* list_;
  size_t index_;
  std::unique_ptr<T> held_;
  HeldBytes measured_;
};

using LayerSlot = ListSlot<Layer>;
using PatternSlot = ListSlot<Pattern>;
using SwatchSlot = ListSlot<Swatch>;

extern template class ListSlot<Layer>;
extern template class ListSlot<Pattern>;
extern template class ListSlot<Swatch>;

}  // namespace refhost
