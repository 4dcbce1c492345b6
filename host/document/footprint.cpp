/*
 * Estimates heap use by modelling each allocation as an allocator block and summing over
 * everything a piece owns. Art walks its subtree with forEachBelow, adding node blocks, strings,
 * vectors and dictionaries. Dictionaries add one block per map node plus its key and value, and
 * art values recurse back into artBytes. Capacities are counted rather than sizes.
 */
#include "host/document/footprint.h"

#include "host/document/art.h"
#include "host/document/art_tree.h"
#include "host/document/document.h"
#include "host/document/pattern.h"
#include "host/document/swatch.h"

namespace refhost {
namespace {

// glibc's malloc: an 8-byte header, 16-byte granularity, 32 bytes at the least.
constexpr size_t kHeader = 8;
constexpr size_t kGranularity = 16;
constexpr size_t kSmallest = 32;
// A node of a std::map beside its value: colour, parent and two children.
constexpr size_t kMapNodeLinks = 32;

}  // namespace

size_t heapBlockBytes(size_t n) {
  if (n == 0) return 0;
  // Example: n = 24 gives (24 + 8 + 15) / 16 * 16 = 32; n = 25 gives 48; n = 1 gives 16, which is
  // raised to 32.
  const size_t rounded = (n + kHeader + kGranularity - 1) / kGranularity * kGranularity;
  return rounded < kSmallest ? kSmallest : rounded;
}

// A capacity below sizeof(std::string) is counted as the inline buffer and costs nothing;
// otherwise one extra byte is added for the terminator.
size_t stringBytes(const std::string& text) {
  // Short strings live inside the object.
  return text.capacity() < sizeof(std::string) ? 0 : heapBlockBytes(text.capacity() + 1);
}

size_t artBytes(const Art& root) {
  size_t bytes = 0;
  forEachBelow(root, [&](const Art& art) {
    // Each node visited costs a block of sizeof(Art) in addition to what its fields allocate.
    bytes += heapBlockBytes(sizeof(Art)) + stringBytes(art.name) + stringBytes(art.label) +
             vectorBytes(art.segments) + vectorBytes(art.pluginData);
    if (art.dictionary) bytes += dictionaryBytes(*art.dictionary);
  });
  return bytes;
}

size_t dictionaryBytes(const Dictionary& dictionary) {
  size_t bytes = heapBlockBytes(sizeof(Dictionary));
  for (const auto& [key, value] : dictionary.entries) {
    // Each entry is one map node, with its links and the stored pair in one block.
    bytes += heapBlockBytes(kMapNodeLinks + sizeof(std::pair<const std::string, DictionaryValue>)) +
             stringBytes(key) + valueBytes(value);
  }
  return bytes;
}

size_t valueBytes(const DictionaryValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return stringBytes(*text);
  if (const auto* data = std::get_if<std::vector<uint8_t>>(&value)) return vectorBytes(*data);
  // A null ArtPtr counts as nothing, as do the alternatives that keep nothing on the heap.
  if (const auto* art = std::get_if<ArtPtr>(&value); art != nullptr && *art) {
    return artBytes(**art);
  }
  return 0;
}

size_t patternBytes(const Pattern& pattern) {
  // A pattern without art costs only its own block and name.
  return heapBlockBytes(sizeof(Pattern)) + stringBytes(pattern.name) +
         (pattern.art ? artBytes(*pattern.art) : 0);
}

size_t swatchBytes(const Swatch& swatch) {
  return heapBlockBytes(sizeof(Swatch)) + stringBytes(swatch.name);
}

size_t layerBytes(const Layer& layer) {
  return heapBlockBytes(sizeof(Layer)) + stringBytes(layer.name) +
         (layer.group ? artBytes(*layer.group) : 0);
}

}  // namespace refhost
