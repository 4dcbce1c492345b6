// Art held by dictionary entries: outside every document tree until it is moved out again.
#include "host/core/host_error.h"
#include "host/document/art_tree.h"
#include "host/document/documents.h"

namespace refhost {

Art& Documents::newArtEntry(Dictionary& dictionary, const std::string& key, ArtType type) {
  if (type == ArtType::SymbolInstance) {
    throw HostError(HOST_ERR_BAD_PARAMETER, "instances come from the symbol suite");
  }
  ArtPtr art = store_.create(type);
  Art& created = *art;
  dictionary.entries.insert_or_assign(key, std::move(art));
  return created;
}

void Documents::moveArtToEntry(Dictionary& dictionary, const std::string& key, Art& art) {
  if (art.parent == nullptr || art.role != ArtRole::Child) {
    throw HostError(HOST_ERR_BAD_PARAMETER, "only art in a document tree can be moved");
  }
  Layer* layer = layerOf(art);
  if (layer == nullptr) throw HostError(HOST_ERR_BAD_PARAMETER, "the art is in no document");
  if (!layer->editable()) throw HostError(HOST_ERR_LAYER_LOCKED, "the layer is locked or hidden");
  // The dictionary would own the art that owns the dictionary.
  if (dictionary.owner != nullptr && isWithin(*dictionary.owner, art)) {
    throw HostError(HOST_ERR_BAD_PARAMETER, "art cannot go into its own dictionary");
  }
  ArtPtr moved = unlink(art);
  // Art outside the document is not selected; a selection that loses it has changed.
  bool selected = false;
  forEachInTree(
      *moved,
      [&](Art& inside) {
        selected |= (inside.attributes & kArtSelected) != 0;
        inside.attributes &= ~(kArtSelected | kArtFullySelected);
      },
      true);
  if (selected) ++selectionVersion_;
  dictionary.entries.insert_or_assign(key, std::move(moved));
}

Art& Documents::moveEntryToArt(Dictionary& dictionary, const std::string& key, Placement placement,
                               Art& reference) {
  auto it = dictionary.entries.find(key);
  ArtPtr* held = it != dictionary.entries.end() ? std::get_if<ArtPtr>(&it->second) : nullptr;
  if (held == nullptr || !*held) throw HostError(HOST_ERR_BAD_PARAMETER, "no art entry");
  checkPlacement(nullptr, (*held)->type, reference, placement);
  // The reference may lie inside the entry's own art, which is outside the document: refused
  // above, since such a reference is in no document.
  ArtPtr art = std::move(*held);
  dictionary.entries.erase(it);
  Art& placed = *art;
  place(std::move(art), reference, placement);
  return placed;
}

}  // namespace refhost
