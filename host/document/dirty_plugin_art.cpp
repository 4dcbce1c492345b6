// Which plug-in art waits for its owner's update, and in what order it became so.
#include "host/document/art_tree.h"
#include "host/document/documents.h"

namespace refhost {

void Documents::noteEdited(const Art& art) {
  const Art* node = &art;
  while (node != nullptr) {
    if (node->parent == nullptr) {
      // Art in a dictionary entry: its holder's dictionary changed.
      node = node->heldBy != nullptr ? node->heldBy->owner : nullptr;
      continue;
    }
    // The result art is the owner's own; only what holds the owner hears of it.
    if (node->role == ArtRole::EditArt) markEditedPluginArt(*node->parent);
    node = node->parent;
  }
}

void Documents::noteDirtyInside(Art& art) {
  forEachInTree(
      art,
      [&](Art& node) {
        if (node.type == ArtType::PluginArt && node.dirty) enqueueUpdate(node.handle);
      },
      true);
}

void Documents::markEditedPluginArt(Art& art) {
  if (isRebuilding(art)) return;
  setDirty(art, true);
  enqueueUpdate(art.handle);
}

bool Documents::isRebuilding(const Art& art) const {
  for (const Art* rebuilt : rebuilding_) {
    if (rebuilt == &art) return true;
  }
  return false;
}

std::vector<ArtHandle> Documents::takePendingUpdates() {
  // A fresh set: clearing (`= {}` too) would walk every bucket the largest update ever needed.
  pending_ = std::unordered_set<ArtHandle>();
  return std::exchange(pendingUpdates_, {});
}

void Documents::enqueueUpdate(ArtHandle art) {
  if (pending_.insert(art).second) pendingUpdates_.push_back(art);
}

}  // namespace refhost
