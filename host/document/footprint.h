// Estimates of the heap memory that the pieces of a document take, for the undo history's
// budget: what a change record holds is measured with these, once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/document/dictionary.h"

namespace refhost {

struct Art;
struct Layer;
struct Pattern;
struct Swatch;

// A block of n bytes as the allocator hands it out: with its header, rounded up to its
// granularity. Nothing for n == 0.
size_t heapBlockBytes(size_t n);

// What a string or a vector keeps on the heap beyond itself.
size_t stringBytes(const std::string& text);
template <typename T>
size_t vectorBytes(const std::vector<T>& items) {
  return heapBlockBytes(items.capacity() * sizeof(T));
}

// An object with its whole subtree: children, edit and result art, dictionaries and the art of
// their entries.
size_t artBytes(const Art& root);
size_t dictionaryBytes(const Dictionary& dictionary);
size_t valueBytes(const DictionaryValue& value);
size_t patternBytes(const Pattern& pattern);
size_t swatchBytes(const Swatch& swatch);
size_t layerBytes(const Layer& layer);

// The bytes a change record holds in each of its two states (before and after its change),
// each measured the first time it is asked for in that state: what a record holds in one
// state never changes while it holds it.
class HeldBytes {
 public:
  template <typename Measure>
  size_t get(Measure&& measure) const {
    std::optional<size_t>& bytes = bytes_[side_ ? 1 : 0];
    if (!bytes) bytes = measure();
    return *bytes;
  }
  // The record's change was applied: it now holds the other state.
  void swapped() { side_ = !side_; }

 private:
  mutable std::optional<size_t> bytes_[2];
  bool side_ = false;
};

}  // namespace refhost
