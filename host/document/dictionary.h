// A dictionary of named, typed entries, attached to an art object or to a document. Plug-ins
// keep their state here, so it travels with the document.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "host/document/art.h"
#include "host_types.h"

namespace refhost {

// An entry that refers to a pattern or a symbol.
struct PatternReference {
  PatternHandle pattern = 0;
  bool symbol = false;  // made as a symbol entry
  bool operator==(const PatternReference&) const = default;
};

struct Dictionary;
struct Document;

// The dictionary owns the art of an art entry; that art is outside every document tree.
using DictionaryValue = std::variant<bool, int32_t, HostReal, std::string, std::vector<uint8_t>,
                                     ArtPtr, PatternReference>;

// In the order of the values of DictionaryValue, then symbols (pattern references made as
// symbol entries).
enum class EntryType { Boolean, Integer, Real, String, Binary, Art, Pattern, Symbol };

struct Dictionary {
  DictionaryRef handle = 0;
  Art* owner = nullptr;          // null for a document's dictionary
  Document* document = nullptr;  // the document of a document's dictionary
  std::map<std::string, DictionaryValue, std::less<>> entries;

  bool knows(std::string_view key) const { return entries.find(key) != entries.end(); }
  const DictionaryValue* find(std::string_view key) const;
  static EntryType typeOf(const DictionaryValue& value);
};

}  // namespace refhost
