/*
 * Keeps two records in step with the selected attribute: each container's selectedBelow count of
 * selected objects beneath it, and each document's selection index. writeAttributes handles one
 * object's flag flipping. noteLinked and noteUnlinking move a whole subtree's count up or down its
 * parents, and the layer functions add or remove a layer tree's selected art in the index.
 * Counting stops at result art, and art under result art or outside a layer belongs to no
 * document's index.
 */
#include "host/document/selection_tracking.h"

#include "host/document/document.h"

namespace refhost {
namespace {

// Adds to the counts of the containers above art (up to a result art, whose selection, were it
// any, is not its plug-in art's).
void countAbove(Art& art, uint32_t added) {
  // The climb stops at result art, so the result art's own selection never adds to its plug-in
  // art's count.
  for (Art* node = &art; node->parent != nullptr && node->role != ArtRole::ResultArt;
       node = node->parent) {
    node->parent->selectedBelow += added;
  }
}

void uncountAbove(Art& art, uint32_t removed) {
  for (Art* node = &art; node->parent != nullptr && node->role != ArtRole::ResultArt;
       node = node->parent) {
    node->parent->selectedBelow -= removed;
  }
}

// Selected objects in art's subtree, art itself included: a selected group with two selected
// children gives 3.
uint32_t selectedIn(const Art& art) {
  return art.selectedBelow + (carriesSelection(art) ? 1 : 0);
}

}  // namespace

bool carriesSelection(const Art& art) {
  return (art.attributes & kArtSelected) != 0;
}

Document* selectionDocumentOf(const Art& art) {
  const Art* node = &art;
  // Any result art on the way up means the art's selection counts in no document.
  for (; node->parent != nullptr; node = node->parent) {
    if (node->role == ArtRole::ResultArt) return nullptr;
  }
  return node->layer != nullptr ? node->layer->document : nullptr;
}

void writeAttributes(Art& art, uint32_t attributes) {
  const bool was = carriesSelection(art);
  art.attributes = attributes;
  const bool now = carriesSelection(art);
  // An unchanged selection bit leaves counts and index as they are.
  if (was == now) return;
  if (now) {
    countAbove(art, 1);
  } else {
    uncountAbove(art, 1);
  }
  if (Document* document = selectionDocumentOf(art)) {
    if (now) {
      document->selection.add(art);
    } else {
      document->selection.remove(art);
    }
  }
}

void noteLinked(Art& art) {
  // Runs after linking, so the subtree's count climbs from its new parent.
  const uint32_t selected = selectedIn(art);
  if (selected == 0) return;
  countAbove(art, selected);
  if (Document* document = selectionDocumentOf(art)) {
    forEachSelectedIn(art, [&](Art& node) { document->selection.add(node); });
  }
}

void noteUnlinking(Art& art) {
  const uint32_t selected = selectedIn(art);
  if (selected == 0) return;
  // Called before unlinking, while the parents still lead to the layer that names the document.
  if (Document* document = selectionDocumentOf(art)) {
    forEachSelectedIn(art, [&](Art& node) { document->selection.remove(node); });
  }
  uncountAbove(art, selected);
}

void noteLayerJoined(Layer& layer) {
  forEachSelectedIn(*layer.group, [&](Art& node) { layer.document->selection.add(node); });
}

void noteLayerLeaving(Layer& layer) {
  forEachSelectedIn(*layer.group, [&](Art& node) { layer.document->selection.remove(node); });
}

void rebuildSelectionIndex(Document& document) {
  // Old members' slots are reset first, then every layer's selected art is added afresh.
  document.selection.clear();
  for (const auto& layer : document.layers) noteLayerJoined(*layer);
}

}  // namespace refhost
