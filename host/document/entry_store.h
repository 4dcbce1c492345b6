// Generic dictionary entries handed to plug-ins as counted references, and iterators over a
// dictionary's keys. Both are counted per holder so that the host can report what a plug-in
// still holds.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "host/core/handle_table.h"
#include "host/document/dictionary.h"

namespace refhost {

// Every value a dictionary holds but art, which only a dictionary can own.
using EntryValue =
    std::variant<bool, int32_t, HostReal, std::string, std::vector<uint8_t>, PatternReference>;

struct Entry {
  EntryRef handle = 0;
  EntryValue value;
  int references = 0;
};

struct DictionaryIterator {
  DictionaryIteratorRef handle = 0;
  PluginRef holder = 0;
  DictionaryRef dictionary = 0;
  std::string key;  // the current key
  bool done = false;
};

class EntryStore {
 public:
  explicit EntryStore(HandleSpace& handles) : handleSpace_(handles) {}
  EntryStore(const EntryStore&) = delete;
  EntryStore& operator=(const EntryStore&) = delete;

  // A new entry with one reference for the holder.
  EntryRef create(EntryValue value, PluginRef holder);
  // The entry behind a handle; a stale one is a misuse.
  Entry& get(EntryRef ref) const;
  void addReference(EntryRef ref, PluginRef holder);
  // False when the holder holds no reference; the entry goes with its last reference.
  bool release(EntryRef ref, PluginRef holder);
  int referencesHeld(PluginRef holder) const;

  // Converts between what a dictionary holds and an entry; art entries have no generic form
  // ('PARM').
  static EntryValue toEntryValue(const DictionaryValue& value);
  static DictionaryValue toDictionaryValue(const EntryValue& value);

  // Iterators start on the dictionary's first key.
  DictionaryIterator& newIterator(const Dictionary& dictionary, PluginRef holder);
  DictionaryIterator& iterator(DictionaryIteratorRef ref) const;
  // Moves to the key after the current one in the dictionary as it is now.
  void advance(DictionaryIterator& iterator, const Dictionary* dictionary);
  bool deleteIterator(DictionaryIteratorRef ref, PluginRef holder);
  int iteratorsHeld(PluginRef holder) const;

 private:
  HandleSpace& handleSpace_;
  HandleTable<Entry> entries_{handleSpace_, HandleKind::Entry};
  std::map<EntryRef, std::unique_ptr<Entry>> owned_;
  std::map<std::pair<PluginRef, EntryRef>, int> references_;
  HandleTable<DictionaryIterator> iteratorHandles_{handleSpace_, HandleKind::DictionaryIterator};
  std::map<DictionaryIteratorRef, std::unique_ptr<DictionaryIterator>> iterators_;
};

}  // namespace refhost
