// What is selected, as the selection tools make it. Only real changes count in the selection
// version, so that plug-ins hear of a changed selection and of nothing else. Every query starts
// from the document's index of selected objects and the counts of selected objects below each
// container, so that it costs what is selected, not the document's size.
#include "host/document/documents.h"
#include "host/document/selection_tracking.h"
#include "host/document/stacking_order.h"

namespace refhost {
namespace {

constexpr uint32_t kSelection = kArtSelected | kArtFullySelected;

bool isContainer(const Art& art) {
  return art.type == ArtType::Group || art.type == ArtType::CompoundPath ||
         art.type == ArtType::PluginArt;
}

}  // namespace

uint32_t Documents::userAttributes(const Art& art) const {
  // The count takes in the children and, for plug-in art, the edit art's contents: what the
  // tools can select below it.
  if ((art.attributes & kArtSelected) != 0 || !isContainer(art) || art.parent == nullptr ||
      art.selectedBelow == 0) {
    return art.attributes;
  }
  return art.attributes | kArtSelected;
}

std::unordered_set<const Art*> Documents::partlySelected(Document& document) {
  std::unordered_set<const Art*> containers;
  for (const Art* art : document.selection.members()) {
    // Up to the layer's group, which is no object of the user's; the edit art is passed
    // through to its plug-in art.
    for (const Art* above = art->parent; above != nullptr && above->parent != nullptr;
         above = above->parent) {
      if (above->role == ArtRole::EditArt) continue;
      if (!containers.insert(above).second) break;
    }
  }
  return containers;
}

std::vector<Art*> Documents::selectedArt(Document& document) {
  return inStackingOrder(document.selection.members());
}

std::vector<Art*> Documents::selectionAsRead(Document& document) {
  std::vector<Art*> found = document.selection.members();
  for (const Art* container : partlySelected(document)) {
    if ((container->attributes & kArtSelected) == 0) found.push_back(const_cast<Art*>(container));
  }
  return inStackingOrder(found);
}

// The edit art of plug-in art is the host's container, never an object of its own: it is never
// selected.

void Documents::deselectLayer(Layer& layer) {
  std::vector<Art*> selected;
  for (Art* art : layer.document->selection.members()) {
    if (&rootOf(*art) == layer.group.get()) selected.push_back(art);
  }
  for (Art* art : selected) setAttributes(*art, kSelection, 0);
}

void Documents::selectWhole(Art& art) {
  forEachInTree(
      art,
      [&](Art& inside) {
        if (inside.role != ArtRole::EditArt) setAttributes(inside, kSelection, kSelection);
      },
      true);
}

void Documents::selectSingle(Art& art) {
  if (art.role != ArtRole::EditArt) setAttributes(art, kSelection, kSelection);
}

void Documents::deselectAll(Document& document) {
  // A copy: each deselected object leaves the index.
  const std::vector<Art*> selected = document.selection.members();
  for (Art* art : selected) setAttributes(*art, kSelection, 0);
}

void Documents::selectAll(Document& document) {
  for (const auto& layer : document.layers) {
    if (!layer->editable()) continue;
    for (Art* art = layer->group->firstChild; art != nullptr; art = art->next) selectWhole(*art);
  }
}

}  // namespace refhost
