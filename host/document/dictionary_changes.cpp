/*
 * EntryChange swaps its held value with the entry's current one on each apply: the current value
 * or its absence is taken out, the held one is put in, and the taken one is kept for the next
 * apply.
 */
#include "host/document/dictionary_changes.h"

#include "host/document/documents.h"
#include "host/document/reach.h"

namespace refhost {

void EntryChange::apply(Documents& documents) {
  std::optional<DictionaryValue> current;
  auto entry = dictionary_->entries.find(key_);
  if (entry != dictionary_->entries.end()) {
    current = std::move(entry->second);
    dictionary_->entries.erase(entry);
  }
  if (value_) {
    // Incoming art learns its dictionary and gets its handles back before it is placed in the map.
    if (auto* art = std::get_if<ArtPtr>(&*value_); art != nullptr && *art) {
      (*art)->heldBy = dictionary_;
      documents.revive(**art);
    }
    dictionary_->entries.emplace(key_, std::move(*value_));
  }
  if (current) {
    if (auto* art = std::get_if<ArtPtr>(&*current); art != nullptr && *art) {
      // Outgoing art stays owned by the change, with its handles retired.
      documents.retire(**art);
    }
  }
  value_ = std::move(current);
  measured_.swapped();
}

size_t EntryChange::bytes() const {
  return heapBlockBytes(sizeof(EntryChange)) + stringBytes(key_) +
         measured_.get([this] { return value_ ? valueBytes(*value_) : 0; });
}

Reach EntryChange::reach(const Art& root) const {
  // The value held here goes with its dictionary, and that with its owner.
  return ReachCount(root).nameOwnerOf(*dictionary_).reach();
}

bool EntryChange::changesNothing() const {
  const DictionaryValue* now = dictionary_->find(key_);
  // Both absent means no change; just one absent means a change.
  if (now == nullptr || !value_) return now == nullptr && !value_;
  // Art entries always count as changed, since comparing ArtPtr values compares only pointers.
  if (std::holds_alternative<ArtPtr>(*now) || std::holds_alternative<ArtPtr>(*value_)) {
    return false;
  }
  return *now == *value_;
}

}  // namespace refhost
