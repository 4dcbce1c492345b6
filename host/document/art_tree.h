// Linking art objects into and out of the tree. Each operation on one object costs the same
// whatever the size of the tree.
#pragma once

#include <vector>

#include "host/document/art.h"

namespace refhost {

// Links a detached object into parent's children just in front of before (at the back when
// before is null).
void insertBefore(Art& parent, ArtPtr art, Art* before);
// Makes a detached object the backmost child of parent.
void appendChild(Art& parent, ArtPtr child);
// Places a detached object relative to a reference. The caller has checked that the placement
// suits the reference (see canPlace).
void place(ArtPtr art, Art& reference, Placement placement);
// Takes an object out of its parent; it becomes a detached root.
ArtPtr unlink(Art& art);

// Whether art of the type may be placed there: inside needs a container, above and below need
// a parent, a compound path holds only paths, and an object being moved (null for a new one)
// may not go into its own subtree.
bool canPlace(const Art* moving, ArtType type, const Art& reference, Placement placement);

// True when art is ancestor or lies below it. Costs the depth of art.
bool isWithin(const Art& art, const Art& ancestor);
// The root above art (art itself when it has no parent).
Art& rootOf(Art& art);
// Whether art is a result art of plug-in art or lies in one. Costs the depth of art.
bool withinResultArt(const Art& art);
// The innermost plug-in art whose edit art holds art, or is art (art itself not counted when it
// is plug-in art); null when there is none or a result art comes first: what is drawn for
// plug-in art is its owner's. Costs the depth of art.
Art* pluginArtHolding(Art& art);
// Clears the selection attributes of art and everything below it (art that no selection tool
// reaches: definitions, drawn result art).
void clearSelection(Art& root);

// Calls visit on art and every object below it, front to back, depth first; with intoEditArt
// also on the edit art of plug-in art and what lies in it (never on result art).
template <typename Visit>
void forEachInTree(Art& art, Visit&& visit, bool intoEditArt = false) {
  Art* node = &art;
  while (node != nullptr) {
    visit(*node);
    if (intoEditArt && node->editArt) {
      node = node->editArt.get();  // its next is null, so the walk climbs back to the owner
      continue;
    }
    if (node->firstChild != nullptr) {
      node = node->firstChild;
      continue;
    }
    while (node != &art && node->next == nullptr) node = node->parent;
    node = node == &art ? nullptr : node->next;
  }
}

// Calls visit on art and everything below it, the edit and result art of plug-in art included
// (not the art of dictionary entries). Order: not document order; iterative, for deep trees.
template <typename Visit>
void forEachBelow(const Art& root, Visit&& visit) {
  std::vector<const Art*> pending{&root};
  while (!pending.empty()) {
    const Art& art = *pending.back();
    pending.pop_back();
    visit(art);
    if (art.editArt) pending.push_back(art.editArt.get());
    if (art.resultArt) pending.push_back(art.resultArt.get());
    for (const Art* child = art.firstChild; child != nullptr; child = child->next) {
      pending.push_back(child);
    }
  }
}

}  // namespace refhost
