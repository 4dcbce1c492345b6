/*
 * Keeps generic dictionary entries alive through reference counts and owns iterators over
 * dictionary keys. Each entry is owned by owned_ and looked up through the handle table entries_.
 * Its total count lives on the entry, while references_ counts per (holder, entry) pair, so
 * release succeeds only for a holder that added a reference. Iterators store the current key
 * rather than a position, and advance finds the next key in the dictionary as it is at that
 * moment.
 */
#include "host/document/entry_store.h"

#include "host/core/host_error.h"

namespace refhost {

EntryRef EntryStore::create(EntryValue value, PluginRef holder) {
  auto entry = std::make_unique<Entry>();
  entry->value = std::move(value);
  // The table keeps the raw pointer; moving the unique_ptr into owned_ afterwards leaves the Entry
  // itself where it is.
  entry->handle = entries_.add(entry.get());
  const EntryRef ref = entry->handle;
  owned_.emplace(ref, std::move(entry));
  // Going through addReference starts the entry's count and the holder's pair count at 1 together.
  addReference(ref, holder);
  return ref;
}

Entry& EntryStore::get(EntryRef ref) const {
  Entry* entry = entries_.find(ref);
  if (entry == nullptr) throw misuse("stale entry");
  return *entry;
}

void EntryStore::addReference(EntryRef ref, PluginRef holder) {
  // get throws on a stale handle before the pair map is touched, so a failed call changes neither
  // count.
  ++get(ref).references;
  ++references_[{holder, ref}];
}

bool EntryStore::release(EntryRef ref, PluginRef holder) {
  auto it = references_.find({holder, ref});
  if (it == references_.end()) return false;
  // A pair is erased at zero so that lookups and referencesHeld never meet an empty count.
  if (--it->second == 0) references_.erase(it);
  Entry& entry = get(ref);
  // Example: holders A and B hold one reference each; A's release leaves 1, and B's drops it to 0
  // and frees the entry.
  if (--entry.references == 0) {
    entries_.remove(ref);
    owned_.erase(ref);
  }
  return true;
}

int EntryStore::referencesHeld(PluginRef holder) const {
  int total = 0;
  // Pairs sort by holder first, so this holder's pairs form one run starting at (holder, 0).
  for (auto it = references_.lower_bound({holder, 0});
       it != references_.end() && it->first.first == holder; ++it) {
    total += it->second;
  }
  return total;
}

EntryValue EntryStore::toEntryValue(const DictionaryValue& value) {
  return std::visit(
      [](const auto& held) -> EntryValue {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, ArtPtr>) {
          throw HostError(HOST_ERR_BAD_PARAMETER, "an art entry has no generic form");
        } else {
          return held;
        }
      },
      value);
}

DictionaryValue EntryStore::toDictionaryValue(const EntryValue& value) {
  return std::visit([](const auto& held) -> DictionaryValue { return held; }, value);
}

DictionaryIterator& EntryStore::newIterator(const Dictionary& dictionary, PluginRef holder) {
  auto iterator = std::make_unique<DictionaryIterator>();
  iterator->holder = holder;
  iterator->dictionary = dictionary.handle;
  // An empty dictionary gives an iterator that is done at once, with an empty key.
  if (dictionary.entries.empty()) {
    iterator->done = true;
  } else {
    iterator->key = dictionary.entries.begin()->first;
  }
  iterator->handle = iteratorHandles_.add(iterator.get());
  DictionaryIterator& made = *iterator;
  iterators_.emplace(made.handle, std::move(iterator));
  return made;
}

DictionaryIterator& EntryStore::iterator(DictionaryIteratorRef ref) const {
  DictionaryIterator* found = iteratorHandles_.find(ref);
  if (found == nullptr) throw misuse("stale dictionary iterator");
  return *found;
}

void EntryStore::advance(DictionaryIterator& iterator, const Dictionary* dictionary) {
  if (iterator.done) return;
  // A null dictionary ends the iteration.
  if (dictionary != nullptr) {
    // upper_bound works even if the current key was erased since: with keys a and c left and the
    // iterator still on b, it moves to c.
    auto next = dictionary->entries.upper_bound(iterator.key);
    if (next != dictionary->entries.end()) {
      iterator.key = next->first;
      return;
    }
  }
  iterator.done = true;
  iterator.key.clear();
}

bool EntryStore::deleteIterator(DictionaryIteratorRef ref, PluginRef holder) {
  DictionaryIterator* found = iteratorHandles_.find(ref);
  // Only the holder that made an iterator can delete it; for any other holder nothing changes.
  if (found == nullptr || found->holder != holder) return false;
  iteratorHandles_.remove(ref);
  iterators_.erase(ref);
  return true;
}

int EntryStore::iteratorsHeld(PluginRef holder) const {
  int total = 0;
  // iterators_ is keyed by handle, not holder, so counting takes a full scan.
  for (const auto& [ref, iterator] : iterators_) total += iterator->holder == holder ? 1 : 0;
  return total;
}

}  // namespace refhost
