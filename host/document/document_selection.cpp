// What is selected, as the selection tools make it. Only real changes count in the selection
// version, so that plug-ins hear of a changed selection and of nothing else.
#include "host/document/documents.h"

namespace refhost {
namespace {

constexpr uint32_t kSelection = kArtSelected | kArtFullySelected;

bool isContainer(const Art& art) {
  return art.type == ArtType::Group || art.type == ArtType::CompoundPath ||
         art.type == ArtType::PluginArt;
}

// Whether anything the tools can select below art (its children, and for plug-in art its edit
// art's contents) is selected.
bool holdsSelection(const Art& art) {
  std::vector<const Art*> pending;
  auto pushContents = [&](const Art& container) {
    if (container.editArt) pending.push_back(container.editArt.get());
    for (const Art* child = container.firstChild; child != nullptr; child = child->next) {
      pending.push_back(child);
    }
  };
  pushContents(art);
  while (!pending.empty()) {
    const Art& inside = *pending.back();
    pending.pop_back();
    if ((inside.attributes & kArtSelected) != 0) return true;
    pushContents(inside);
  }
  return false;
}

}  // namespace

uint32_t Documents::userAttributes(const Art& art) const {
  if ((art.attributes & kArtSelected) != 0 || !isContainer(art) || art.parent == nullptr ||
      !holdsSelection(art)) {
    return art.attributes;
  }
  return art.attributes | kArtSelected;
}

std::unordered_set<const Art*> Documents::partlySelected(Document& document) {
  std::unordered_set<const Art*> containers;
  forEachInDocument(document, [&](Art& art) {
    if ((art.attributes & kArtSelected) == 0) return;
    // Up to the layer's group, which is no object of the user's; the edit art is passed
    // through to its plug-in art.
    for (const Art* above = art.parent; above != nullptr && above->parent != nullptr;
         above = above->parent) {
      if (above->role == ArtRole::EditArt) continue;
      if (!containers.insert(above).second) break;
    }
  });
  return containers;
}

// The edit art of plug-in art is the host's container, never an object of its own: it is never
// selected.

void Documents::deselectLayer(Layer& layer) {
  forEachInTree(
      *layer.group,
      [&](Art& art) {
        if (art.role != ArtRole::EditArt) setAttributes(art, kSelection, 0);
      },
      true);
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
  for (const auto& layer : document.layers) deselectLayer(*layer);
}

void Documents::selectAll(Document& document) {
  for (const auto& layer : document.layers) {
    if (!layer->editable()) continue;
    for (Art* art = layer->group->firstChild; art != nullptr; art = art->next) selectWhole(*art);
  }
}

}  // namespace refhost
