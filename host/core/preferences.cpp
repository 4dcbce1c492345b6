/*
 * Stores preferences as checked text and converts to booleans, integers, reals or points only when
 * a value is asked for in that type. Names and values are checked on every way in: the setters
 * throw, and the file reader skips the line. Reading builds a fresh map and swaps it in; writing
 * goes through a temporary file that is renamed over the target.
 */
#include "host/core/preferences.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace refhost {
namespace {

constexpr size_t kMaxName = 255;
constexpr size_t kMaxValue = 1023;

bool hasControlCharacter(std::string_view text) {
  for (const char c : text) {
    // The cast keeps bytes above 0x7F, such as UTF-8 sequences, from counting as control
    // characters where char is signed; DEL (0x7F) is refused as well.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

std::string realText(HostReal value) {
  char buffer[32];
  // Writes the shortest text that reads back as the same value, so setReal followed by real
  // returns it unchanged.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::optional<HostReal> parseReal(std::string_view text) {
  HostReal value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "1.5x" and " 1.5" both read as nothing.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

bool Preferences::isValidName(std::string_view name) {
  // A '/' or '=' would split a file line in the wrong place; values may hold both, since the
  // reader splits only at the first of each.
  return !name.empty() && name.size() <= kMaxName && !hasControlCharacter(name) &&
         name.find_first_of("/=") == std::string_view::npos;
}

bool Preferences::isValidValue(std::string_view value) {
  return value.size() <= kMaxValue && !hasControlCharacter(value);
}

void Preferences::set(std::string_view section, std::string_view key, std::string_view text) {
  if (!isValidName(section) || !isValidName(key)) {
    throw std::invalid_argument("a preference section or key is empty, too long or has '/' or '='");
  }
  if (!isValidValue(text)) {
    throw std::invalid_argument("a preference value is too long or holds control characters");
  }
  values_[Key(section, key)] = std::string(text);
}

void Preferences::setBoolean(std::string_view section, std::string_view key, bool value) {
  set(section, key, value ? "true" : "false");
}

void Preferences::setInteger(std::string_view section, std::string_view key, int32_t value) {
  set(section, key, std::to_string(value));
}

void Preferences::setReal(std::string_view section, std::string_view key, HostReal value) {
  set(section, key, realText(value));
}

void Preferences::setPoint(std::string_view section, std::string_view key, HostPoint value) {
  set(section, key, realText(value.h) + "," + realText(value.v));
}

const std::string* Preferences::text(std::string_view section, std::string_view key) const {
  const auto it = values_.find(Key(section, key));
  return it == values_.end() ? nullptr : &it->second;
}

std::optional<bool> Preferences::boolean(std::string_view section, std::string_view key) const {
  const std::string* value = text(section, key);
  if (value == nullptr) return std::nullopt;
  // Besides the text setBoolean writes, "1" and "0" are accepted; "TRUE" or "yes" read as nothing.
  if (*value == "true" || *value == "1") return true;
  if (*value == "false" || *value == "0") return false;
  return std::nullopt;
}

std::optional<int32_t> Preferences::integer(std::string_view section, std::string_view key) const {
  const std::string* value = text(section, key);
  if (value == nullptr) return std::nullopt;
  int32_t parsed = 0;
  const char* end = value->data() + value->size();
  const auto result = std::from_chars(value->data(), end, parsed);
  // A value out of int32 range and trailing text both fail: "3000000000" and "42 " read as
  // nothing.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return parsed;
}

std::optional<HostReal> Preferences::real(std::string_view section, std::string_view key) const {
  const std::string* value = text(section, key);
  return value != nullptr ? parseReal(*value) : std::nullopt;
}

std::optional<HostPoint> Preferences::point(std::string_view section, std::string_view key) const {
  const std::string* value = text(section, key);
  if (value == nullptr) return std::nullopt;
  const size_t comma = value->find(',');
  // Splits at the first comma: "10,20" gives h 10 and v 20, while "1,2,3" fails because "2,3" does
  // not read as a real.
  if (comma == std::string::npos) return std::nullopt;
  const auto h = parseReal(std::string_view(*value).substr(0, comma));
  const auto v = parseReal(std::string_view(*value).substr(comma + 1));
  if (!h || !v) return std::nullopt;
  return HostPoint{*h, *v};
}

void Preferences::readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read the preferences file " + path.string());
  std::map<Key, std::string> read;
  std::string line;
  while (std::getline(file, line)) {
    const size_t slash = line.find('/');
    // The '=' is sought from the slash on, so in "a=b/c=d" the section becomes "a=b", which
    // isValidName refuses, and the line is skipped.
    const size_t equals = line.find('=', slash == std::string::npos ? 0 : slash);
    if (slash == std::string::npos || equals == std::string::npos) continue;
    const std::string section = line.substr(0, slash);
    const std::string key = line.substr(slash + 1, equals - slash - 1);
    const std::string value = line.substr(equals + 1);
    // Binary mode keeps a trailing carriage return, which is a control character, so a line ending
    // in CR LF is skipped.
    if (isValidName(section) && isValidName(key) && isValidValue(value)) {
      read[Key(section, key)] = value;
    }
  }
  // This replaces rather than merges: preferences absent from the file are dropped.
  values_ = std::move(read);
}

void Preferences::writeFile(const std::filesystem::path& path) const {
  std::filesystem::path temporary = path;
  temporary += ".saving";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    for (const auto& [name, value] : values_) {
      file << name.first << "/" << name.second << "=" << value << "\n";
    }
    // On failure the target file stays untouched and the partial temporary is removed.
    if (!file.flush()) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      throw std::runtime_error("cannot write the preferences file " + path.string());
    }
  }
  // Replaces an existing target; a failure here throws std::filesystem::filesystem_error.
  std::filesystem::rename(temporary, path);
}

}  // namespace refhost
