/*
 * Keeps the doubly linked child lists of art. linkBefore is the one splice behind insertBefore,
 * appendChild and place, and unlink undoes it; both keep the parent's firstChild and lastChild in
 * step. The other functions climb parent pointers to say where a node lies, and clearSelection
 * walks a whole subtree.
 */
#include "host/document/art_tree.h"

#include "host/document/selection_tracking.h"
#include "host/document/sibling_order.h"

namespace refhost {
namespace {

// Links a detached node into parent's child list just in front of before (at the back when
// before is null).
void linkBefore(Art& parent, Art* node, Art* before) {
  node->parent = &parent;
  node->next = before;
  // With a null before, the node follows the current last child; otherwise it takes before's old
  // predecessor, which is null when before was first.
  node->previous = before != nullptr ? before->previous : parent.lastChild;
  if (node->previous != nullptr) {
    node->previous->next = node;
  } else {
    parent.firstChild = node;
  }
  if (before != nullptr) {
    before->previous = node;
  } else {
    parent.lastChild = node;
  }
  // Numbering and tracking run only after all four links are set, so they see the node in its
  // final place.
  numberAmongSiblings(*node);
  noteLinked(*node);
}

}  // namespace

void insertBefore(Art& parent, ArtPtr art, Art* before) {
  linkBefore(parent, art.release(), before);
}

void appendChild(Art& parent, ArtPtr child) {
  linkBefore(parent, child.release(), nullptr);
}

void place(ArtPtr art, Art& reference, Placement placement) {
  Art* node = art.release();
  switch (placement) {
    case Placement::Above:
      linkBefore(*reference.parent, node, &reference);
      break;
    case Placement::Below:
      // Placing Below the last child passes a null before, which appends.
      linkBefore(*reference.parent, node, reference.next);
      break;
    case Placement::InsideOnTop:
      linkBefore(reference, node, reference.firstChild);
      break;
    case Placement::InsideOnBottom:
      linkBefore(reference, node, nullptr);
      break;
  }
}

ArtPtr unlink(Art& art) {
  // Only a child may be unlinked: a root already has an owner.
  Art* parent = art.parent;
  if (parent != nullptr) {
    // Tracking hears of the removal while the node still has its parent and siblings.
    noteUnlinking(art);
    if (art.previous != nullptr) {
      art.previous->next = art.next;
    } else {
      parent->firstChild = art.next;
    }
    if (art.next != nullptr) {
      art.next->previous = art.previous;
    } else {
      parent->lastChild = art.previous;
    }
  }
  // Clearing all three links leaves a detached node that linkBefore can splice in again.
  art.parent = art.previous = art.next = nullptr;
  return ArtPtr(&art);
}

bool isWithin(const Art& art, const Art& ancestor) {
  for (const Art* node = &art; node != nullptr; node = node->parent) {
    if (node == &ancestor) return true;
  }
  return false;
}

Art& rootOf(Art& art) {
  Art* node = &art;
  while (node->parent != nullptr) node = node->parent;
  return *node;
}

bool canPlace(const Art* moving, ArtType type, const Art& reference, Placement placement) {
  // isWithin counts a node as within itself, so placing relative to the moving object itself is
  // refused too.
  if (moving != nullptr && isWithin(reference, *moving)) return false;
  const Art* parent = nullptr;
  switch (placement) {
    case Placement::Above:
    case Placement::Below:
      // Art whose role is not Child has no siblings to be placed among, so above and below are
      // refused for it.
      if (reference.parent == nullptr || reference.role != ArtRole::Child) return false;
      parent = reference.parent;
      break;
    case Placement::InsideOnTop:
    case Placement::InsideOnBottom:
      if (!isContainer(reference.type)) return false;
      parent = &reference;
      break;
  }
  // Example: a Group going InsideOnTop of a CompoundPath fails and a Path passes; other containers
  // take any type.
  return parent != nullptr && (parent->type != ArtType::CompoundPath || type == ArtType::Path);
}

bool withinResultArt(const Art& art) {
  for (const Art* node = &art; node->parent != nullptr; node = node->parent) {
    if (node->role == ArtRole::ResultArt) return true;
  }
  return false;
}

Art* pluginArtHolding(Art& art) {
  for (Art* node = &art; node->parent != nullptr; node = node->parent) {
    // The parent returned is the plug-in art owning this edit art; meeting result art first ends
    // the search with null.
    if (node->role == ArtRole::EditArt) return node->parent;
    if (node->role == ArtRole::ResultArt) return nullptr;
  }
  return nullptr;
}

void clearSelection(Art& root) {
  forEachBelow(root, [](const Art& node) {
    // forEachBelow hands out const references; the cast lets writeAttributes update the node.
    Art& art = const_cast<Art&>(node);
    writeAttributes(art, art.attributes & ~(kArtSelected | kArtFullySelected));
  });
}

}  // namespace refhost
