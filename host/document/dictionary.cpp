/*
 * Looks entries up by key without building a string, and maps a value to its entry type.
 */
#include "host/document/dictionary.h"

namespace refhost {

const DictionaryValue* Dictionary::find(std::string_view key) const {
  auto it = entries.find(key);
  return it == entries.end() ? nullptr : &it->second;
}

EntryType Dictionary::typeOf(const DictionaryValue& value) {
  if (const auto* reference = std::get_if<PatternReference>(&value)) {
    return reference->symbol ? EntryType::Symbol : EntryType::Pattern;
  }
  // Other alternatives map by index, so the variant order and EntryType must stay in step.
  return static_cast<EntryType>(value.index());
}

}  // namespace refhost
