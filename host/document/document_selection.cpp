// What is selected, as the selection tools make it. Only real changes count in the selection
// version, so that plug-ins hear of a changed selection and of nothing else.
#include "host/document/documents.h"

namespace refhost {
namespace {

constexpr uint32_t kSelection = kArtSelected | kArtFullySelected;

// Sets or clears the selection bits of one object; answers whether they changed. The edit art
// of plug-in art is the host's container, never an object of its own.
bool markSelected(Art& art, bool selected) {
  if (art.role == ArtRole::EditArt) return false;
  const uint32_t before = art.attributes;
  art.attributes = selected ? (before | kSelection) : (before & ~kSelection);
  return art.attributes != before;
}

}  // namespace

void Documents::deselectLayer(Layer& layer) {
  bool changed = false;
  forEachInTree(
      *layer.group, [&](Art& art) { changed |= markSelected(art, false); }, true);
  if (changed) ++selectionVersion_;
}

void Documents::selectWhole(Art& art) {
  bool changed = false;
  forEachInTree(
      art, [&](Art& inside) { changed |= markSelected(inside, true); }, true);
  if (changed) ++selectionVersion_;
}

void Documents::selectSingle(Art& art) {
  if (markSelected(art, true)) ++selectionVersion_;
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
