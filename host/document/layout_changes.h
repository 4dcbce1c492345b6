// Changes of a document's layers and of what the document keeps beside its art: the current
// layer, the insertion point and the object made last.
#pragma once

#include <memory>
#include <string>

#include "host/document/change.h"
#include "host/document/document.h"
#include "host/document/footprint.h"

namespace refhost {

class LayerFields : public Change {
 public:
  LayerFields(Layer& layer, std::string name, bool visible, bool locked)
      : layer_(&layer), name_(std::move(name)), visible_(visible), locked_(locked) {}
  void apply(Documents& documents) override;
  bool changesNothing() const override;
  size_t bytes() const override;
  // Names no art of a tree: values, definitions, lists.
  Reach reach(const Art&) const override { return Reach::Outside; }

 private:
  Layer* layer_;
  std::string name_;
  bool visible_;
  bool locked_;
};

// The state a document keeps beside its art and definitions.
struct DocumentState {
  Layer* currentLayer = nullptr;
  InsertionPoint insertion;
  ArtHandle lastCreated = 0;
};

// Sets the fields of state that differ from the document's, and on undo gives back those alone:
// a step that only names the object made last must not also bring back the insertion point it
// found, which a plug-in may have moved since, while hearing of an undo.
class DocumentFields : public Change {
 public:
  DocumentFields(Document& document, const DocumentState& state);
  void apply(Documents& documents) override;
  bool changesNothing() const override;
  size_t bytes() const override;
  // Names no art of a tree: values, definitions, lists.
  Reach reach(const Art&) const override { return Reach::Outside; }

 private:
  Document* document_;
  DocumentState state_;
  bool layerChanged_;
  bool insertionChanged_;
  bool lastCreatedChanged_;
};

}  // namespace refhost
