// The application's preferences: text values under a section and a key, shared by every
// plug-in. Values are kept as the text a person would write (true, 42, 1.5, 10,20), so that a
// preference typed into the shell reads back as whatever type a plug-in asks for.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host_types.h"

namespace refhost {

class Preferences {
 public:
  using Key = std::pair<std::string, std::string>;  // section, key

  // Sections and keys: 1 to 255 characters, no '/', '=' or control characters. Values: at most
  // 1023 characters, no control characters.
  static bool isValidName(std::string_view name);
  static bool isValidValue(std::string_view value);

  // Throws std::invalid_argument for a bad name or value.
  void set(std::string_view section, std::string_view key, std::string_view text);
  void setBoolean(std::string_view section, std::string_view key, bool value);
  void setInteger(std::string_view section, std::string_view key, int32_t value);
  void setReal(std::string_view section, std::string_view key, HostReal value);
  void setPoint(std::string_view section, std::string_view key, HostPoint value);

  // The value, or nothing when it is absent or does not read as the type.
  const std::string* text(std::string_view section, std::string_view key) const;
  std::optional<bool> boolean(std::string_view section, std::string_view key) const;
  std::optional<int32_t> integer(std::string_view section, std::string_view key) const;
  std::optional<HostReal> real(std::string_view section, std::string_view key) const;
  std::optional<HostPoint> point(std::string_view section, std::string_view key) const;

  // The preferences file: one "section/key=value" line each. Reading replaces what is held; a
  // line that does not read is skipped. Writing is atomic (a temporary file, then a rename).
  // Both throw std::runtime_error when the file cannot be read or written.
  void readFile(const std::filesystem::path& path);
  void writeFile(const std::filesystem::path& path) const;

  // Every preference, sorted by section and key.
  const std::map<Key, std::string>& all() const { return values_; }
  void clear() { values_.clear(); }

 private:
  std::map<Key, std::string> values_;
};

}  // namespace refhost
