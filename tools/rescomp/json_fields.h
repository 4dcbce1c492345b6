// Typed, strict access to manifest fields. Every failure names the field by its path in the
// manifest ("dialogs[1].items[0].rect"), so a bad manifest is easy to fix.
#ifndef TOOLS_RESCOMP_JSON_FIELDS_H
#define TOOLS_RESCOMP_JSON_FIELDS_H

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rescomp {

using Json = nlohmann::json;

// A JSON object together with its path in the manifest.
class Fields {
 public:
  // Throws unless value is an object whose keys all appear in known.
  Fields(const Json& value, std::string path, std::initializer_list<std::string_view> known);

  const std::string& path() const { return path_; }
  std::string pathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  }
  bool has(std::string_view key) const { return value_.contains(key); }
  const Json& at(std::string_view key) const;  // throws when absent

  int32_t int32(std::string_view key) const;
  int32_t int32Or(std::string_view key, int32_t fallback) const;
  std::string string(std::string_view key) const;
  std::string stringOr(std::string_view key, std::string fallback) const;
  bool boolean(std::string_view key) const;
  bool booleanOr(std::string_view key, bool fallback) const;
  const Json& array(std::string_view key) const;

 private:
  const Json& value_;
  std::string path_;
};

[[noreturn]] void fail(const std::string& path, const std::string& problem);

int32_t asInt32(const Json& value, const std::string& path);
std::string asString(const Json& value, const std::string& path);
// A string of exactly four printable ASCII characters.
std::string asFourChars(const Json& value, const std::string& path);
// Four characters as a 32-bit code with the first character in the most significant byte.
uint32_t fourCharCode(std::string_view chars);

}  // namespace rescomp

#endif  // TOOLS_RESCOMP_JSON_FIELDS_H
