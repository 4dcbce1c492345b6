// Dictionary entries, and the art they hold: outside every document tree until it is moved out
// again.
#include "host/core/host_error.h"
#include "host/document/art_changes.h"
#include "host/document/art_tree.h"
#include "host/document/dictionary_changes.h"
#include "host/document/documents.h"

namespace refhost {

void Documents::setEntry(Dictionary& dictionary, const std::string& key, DictionaryValue value) {
  perform(owningDocument(dictionary),
          std::make_unique<EntryChange>(dictionary, key, std::move(value)));
  if (dictionary.owner != nullptr) noteEdited(*dictionary.owner);
}

void Documents::removeEntry(Dictionary& dictionary, const std::string& key) {
  perform(owningDocument(dictionary), std::make_unique<EntryChange>(dictionary, key, std::nullopt));
  if (dictionary.owner != nullptr) noteEdited(*dictionary.owner);
}

Art& Documents::newArtEntry(Dictionary& dictionary, const std::string& key, ArtType type) {
  if (type == ArtType::SymbolInstance) {
    throw HostError(HOST_ERR_BAD_PARAMETER, "instances come from the symbol suite");
  }
  ArtPtr art = store_.create(type);
  Art& created = *art;
  setEntry(dictionary, key, std::move(art));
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
  if (owningDocument(dictionary) != layer->document) {
    throw HostError(HOST_ERR_BAD_PARAMETER, "art cannot move to another document");
  }
  // Art outside the document is not selected; a selection that loses it has changed.
  forEachInTree(
      art, [&](Art& inside) { setAttributes(inside, kArtSelected | kArtFullySelected, 0); }, true);
  if (dictionary.knows(key)) removeEntry(dictionary, key);
  noteEdited(art);
  perform(layer->document,
          std::make_unique<EntryArtMove>(art, ArtPosition{art.parent, art.next}, dictionary, key));
}

Art& Documents::moveEntryToArt(Dictionary& dictionary, const std::string& key, Placement placement,
                               Art& reference) {
  auto it = dictionary.entries.find(key);
  ArtPtr* held = it != dictionary.entries.end() ? std::get_if<ArtPtr>(&it->second) : nullptr;
  if (held == nullptr || !*held) throw HostError(HOST_ERR_BAD_PARAMETER, "no art entry");
  Art& art = **held;
  // The reference may lie inside the entry's own art, which is outside the document: refused
  // here, since such a reference is in no document.
  checkPlacement(nullptr, art.type, reference, placement);
  Document* document = owningDocument(reference);
  if (owningDocument(dictionary) != document) {
    throw HostError(HOST_ERR_BAD_PARAMETER, "art cannot move to another document");
  }
  perform(document, std::make_unique<EntryArtMove>(art, positionFor(nullptr, reference, placement),
                                                   dictionary, key));
  noteEdited(art);
  noteDirtyInside(art);
  return art;
}

}  // namespace refhost
