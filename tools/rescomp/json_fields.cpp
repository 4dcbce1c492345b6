/*
 * Gives checked access to manifest JSON. Fields wraps one object and refuses any key outside its
 * known list when built. Its getters fail with the field's path when a key is missing or has the
 * wrong type. The Or getters fall back only when has reports the key absent, so a present value of
 * the wrong type still fails. The free functions convert single values with the same checks, and
 * fail raises every error as a ManifestError prefixed by its path.
 */
#include "tools/rescomp/json_fields.h"

#include <limits>

#include "tools/rescomp/manifest_error.h"

namespace rescomp {

void fail(const std::string& path, const std::string& problem) {
  // An empty path, as at the manifest's top level, gives the bare problem.
  throw ManifestError(path.empty() ? problem : path + ": " + problem);
}

Fields::Fields(const Json& value, std::string path, std::initializer_list<std::string_view> known)
    : value_(value), path_(std::move(path)) {
  if (!value_.is_object()) fail(path_, "expected an object");
  for (const auto& [key, unused] : value_.items()) {
    bool isKnown = false;
    for (std::string_view k : known) isKnown = isKnown || k == key;
    if (!isKnown) fail(pathOf(key), "unknown field");
  }
}

const Json& Fields::at(std::string_view key) const {
  auto it = value_.find(key);
  if (it == value_.end()) fail(pathOf(key), "missing");
  return *it;
}

int32_t Fields::int32(std::string_view key) const {
  return asInt32(at(key), pathOf(key));
}

int32_t Fields::int32Or(std::string_view key, int32_t fallback) const {
  return has(key) ? int32(key) : fallback;
}

std::string Fields::string(std::string_view key) const {
  return asString(at(key), pathOf(key));
}

std::string Fields::stringOr(std::string_view key, std::string fallback) const {
  return has(key) ? string(key) : fallback;
}

bool Fields::boolean(std::string_view key) const {
  const Json& v = at(key);
  if (!v.is_boolean()) fail(pathOf(key), "expected true or false");
  return v.get<bool>();
}

bool Fields::booleanOr(std::string_view key, bool fallback) const {
  return has(key) ? boolean(key) : fallback;
}

const Json& Fields::array(std::string_view key) const {
  const Json& v = at(key);
  if (!v.is_array()) fail(pathOf(key), "expected an array");
  return v;
}

int32_t asInt32(const Json& value, const std::string& path) {
  if (!value.is_number_integer()) fail(path, "expected an integer");
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  // The JSON library keeps large positive integers as unsigned, so those are compared as uint64_t:
  // 3000000000 fails against the maximum of 2147483647, while negative values take the signed
  // branch.
  if (value.is_number_unsigned() ? value.get<uint64_t>() > static_cast<uint64_t>(hi)
                                 : value.get<int64_t>() < lo || value.get<int64_t>() > hi) {
    fail(path, "does not fit in 32 bits");
  }
  // Both bounds were checked above, so the narrowing cast keeps the value exactly.
  return static_cast<int32_t>(value.get<int64_t>());
}

std::string asString(const Json& value, const std::string& path) {
  if (!value.is_string()) fail(path, "expected a string");
  std::string text = value.get<std::string>();
  // Resource strings carry no terminator, and readers may hand them on as C strings.
  if (text.find('\0') != std::string::npos) fail(path, "contains a NUL character");
  return text;
}

std::string asFourChars(const Json& value, const std::string& path) {
  std::string text = asString(value, path);
  bool printable = text.size() == 4;
  // Any size other than 4 fails, and so does a UTF-8 character of several bytes, since each byte
  // must be printable ASCII.
  for (char c : text) printable = printable && c >= 0x20 && c <= 0x7e;
  if (!printable) fail(path, "expected four printable ASCII characters, got \"" + text + "\"");
  return text;
}

uint32_t fourCharCode(std::string_view chars) {
  uint32_t code = 0;
  // Packs the first character into the highest byte: "ABCD" gives 0x41424344.
  for (char c : chars) code = (code << 8) | static_cast<uint8_t>(c);
  return code;
}

}  // namespace rescomp
