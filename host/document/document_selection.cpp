// What is selected, as the selection tools make it. Only real changes count in the selection
// version, so that plug-ins hear of a changed selection and of nothing else.
#include "host/document/documents.h"

namespace refhost {
namespace {

constexpr uint32_t kSelection = kArtSelected | kArtFullySelected;

}  // namespace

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
