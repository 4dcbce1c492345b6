// The one place where the selected attribute is written and where objects join and leave the
// trees: it keeps, for each container, the count of selected objects below it, and for each
// document the index of its selected objects, so that selection queries cost what is selected.
// Only art in a layer's tree, outside result art, is a document's: the art of dictionary
// entries, of definitions and drawn result art never is.
#pragma once

#include <cstdint>
#include <vector>

#include "host/document/art.h"

namespace refhost {

struct Document;
struct Layer;

// Writes art's attributes (all of them), keeping counts and index up to date.
void writeAttributes(Art& art, uint32_t attributes);
// Art, with what it holds, has just been linked under its parent (as a child, edit or result art).
void noteLinked(Art& art);
// Art, with what it holds, is about to leave its parent.
void noteUnlinking(Art& art);
// A layer joins its document's list of layers, or is about to leave it.
void noteLayerJoined(Layer& layer);
void noteLayerLeaving(Layer& layer);
// Builds the document's index anew from its layers (a document put together outside the
// tracking, as a file is read).
void rebuildSelectionIndex(Document& document);

// Whether art carries the selected attribute.
bool carriesSelection(const Art& art);
// The document whose selection art counts in, or null.
Document* selectionDocumentOf(const Art& art);

// Calls visit on every selected object in root's tree (root included, into edit art, never into
// result art), passing by what holds no selection.
template <typename Visit>
void forEachSelectedIn(Art& root, Visit&& visit) {
  auto holds = [](const Art& art) { return carriesSelection(art) || art.selectedBelow > 0; };
  if (!holds(root)) return;
  std::vector<Art*> pending{&root};
  while (!pending.empty()) {
    Art& art = *pending.back();
    pending.pop_back();
    if (carriesSelection(art)) visit(art);
    if (art.selectedBelow == 0) continue;
    if (art.editArt && holds(*art.editArt)) pending.push_back(art.editArt.get());
    for (Art* child = art.firstChild; child != nullptr; child = child->next) {
      if (holds(*child)) pending.push_back(child);
    }
  }
}

}  // namespace refhost
