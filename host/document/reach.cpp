#include "host/document/reach.h"

#include "host/document/dictionary.h"

namespace refhost {

ReachCount& ReachCount::nameOwnerOf(const Dictionary& dictionary) {
  if (dictionary.owner != nullptr) return name(dictionary.owner);
  ++named_;  // a document's dictionary lies outside every subtree of art
  return *this;
}

ReachCount::Place ReachCount::place(const Art& art) const {
  const Art* node = &art;
  for (;;) {
    if (node == &root_) return Place::Inside;
    if (node->parent != nullptr) {
      node = node->parent;
    } else if (node->heldBy != nullptr && node->heldBy->owner != nullptr) {
      node = node->heldBy->owner;
    } else {
      // A layer's, a definition's or a document dictionary's art, or art out of every tree.
      const bool rooted =
          node->layer != nullptr || node->patternOf != nullptr || node->heldBy != nullptr;
      return rooted ? Place::Outside : Place::Unknown;
    }
  }
}

}  // namespace refhost
