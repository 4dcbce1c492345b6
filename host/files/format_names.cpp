/*
 * Maps the host's enumerations to the words a document file uses and back, through one table per
 * enumeration that both directions search. Each table lists each value once and each word once, so
 * a word written for a value reads back to that same value. A lookup that finds nothing gives an
 * empty word or an empty optional, and colorKindWord turns the empty word into an empty optional.
 */
#include "host/files/format_names.h"

#include <utility>

namespace refhost {
namespace {

// A linear scan over a few pairs. A value absent from the table gives an empty view.
template <typename Value, size_t N>
std::string_view wordOf(const std::pair<Value, std::string_view> (&table)[N], Value value) {
  for (const auto& [known, word] : table) {
    if (known == value) return word;
  }
  return {};
}

// The reverse scan compares words exactly, so a word differing only in case gives nullopt.
template <typename Value, size_t N>
std::optional<Value> valueOf(const std::pair<Value, std::string_view> (&table)[N],
                             std::string_view word) {
  for (const auto& [value, known] : table) {
    if (known == word) return value;
  }
  return std::nullopt;
}

constexpr std::pair<ArtType, std::string_view> kArtTypes[] = {
    {ArtType::Group, "group"},
    {ArtType::Path, "path"},
    {ArtType::CompoundPath, "compoundPath"},
    {ArtType::Placed, "placed"},
    {ArtType::Raster, "raster"},
    {ArtType::PluginArt, "pluginArt"},
    {ArtType::Mesh, "mesh"},
    {ArtType::TextFrame, "textFrame"},
    {ArtType::SymbolInstance, "symbolInstance"},
};

constexpr std::pair<EntryType, std::string_view> kEntryTypes[] = {
    {EntryType::Boolean, "boolean"}, {EntryType::Integer, "integer"}, {EntryType::Real, "real"},
    {EntryType::String, "string"},   {EntryType::Binary, "binary"},   {EntryType::Art, "art"},
    {EntryType::Pattern, "pattern"}, {EntryType::Symbol, "symbol"},
};

// Colour kinds are plain int32_t, so any number may be looked up here; only these three have
// words.
constexpr std::pair<int32_t, std::string_view> kColorKinds[] = {
    {HOST_COLOR_NONE, "none"},
    {HOST_COLOR_RGB, "rgb"},
    {HOST_COLOR_PATTERN, "pattern"},
};

constexpr std::pair<Placement, std::string_view> kPlacements[] = {
    {Placement::Above, "above"},
    {Placement::Below, "below"},
    {Placement::InsideOnTop, "insideOnTop"},
    {Placement::InsideOnBottom, "insideOnBottom"},
};

}  // namespace

std::string_view artTypeWord(ArtType type) {
  return wordOf(kArtTypes, type);
}

std::optional<ArtType> artTypeFromWord(std::string_view word) {
  return valueOf(kArtTypes, word);
}

std::string_view entryTypeWord(EntryType type) {
  return wordOf(kEntryTypes, type);
}

std::optional<EntryType> entryTypeFromWord(std::string_view word) {
  return valueOf(kEntryTypes, word);
}

std::optional<std::string_view> colorKindWord(int32_t kind) {
  const std::string_view word = wordOf(kColorKinds, kind);
  // No kind in the table has an empty word, so an empty result can only mean the kind is not
  // listed.
  if (word.empty()) return std::nullopt;
  return word;
}

std::optional<int32_t> colorKindFromWord(std::string_view word) {
  return valueOf(kColorKinds, word);
}

std::string_view placementWord(Placement placement) {
  return wordOf(kPlacements, placement);
}

std::optional<Placement> placementFromWord(std::string_view word) {
  return valueOf(kPlacements, word);
}

}  // namespace refhost
