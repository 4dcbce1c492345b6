// A dictionary entry set, replaced or removed. The change holds the entry's other value (or its
// absence); art held by that value is out of every document, its handles retired.
#pragma once

#include <optional>
#include <string>

#include "host/document/change.h"
#include "host/document/dictionary.h"
#include "host/document/footprint.h"

namespace refhost {

class EntryChange : public Change {
 public:
  // Gives the key the value, or removes it (nullopt).
  EntryChange(Dictionary& dictionary, std::string key, std::optional<DictionaryValue> value)
      : dictionary_(&dictionary), key_(std::move(key)), value_(std::move(value)) {}
  void apply(Documents& documents) override;
  bool changesNothing() const override;
  size_t bytes() const override;
  Reach reach(const Art& root) const override;

 private:
  Dictionary* dictionary_;
  std::string key_;
  std::optional<DictionaryValue> value_;
  HeldBytes measured_;
};

}  // namespace refhost
