#include "host/document/dictionary.h"

namespace refhost {

const DictionaryValue* Dictionary::find(std::string_view key) const {
  auto it = entries.find(key);
  return it == entries.end() ? nullptr : &it->second;
}

}  // namespace refhost
