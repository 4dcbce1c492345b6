/*
 * Implements the checks that end a read: ReadContext::fail prefixes the places held by live
 * Scopes, and Members reads one JSON object's members by type. Members throws DocumentFileError
 * through that context on anything missing, mistyped or out of range. It keeps references to the
 * JSON object and to the context, so both must outlive it. An optional member takes its default
 * only when absent, never when present with the wrong type.
 */
#include "host/files/read_context.h"

#include "host/files/document_file_error.h"

namespace refhost {

void ReadContext::fail(const std::string& message) const {
  std::string text;
  // Places "art 12" and "segment 3" with message m give "art 12: segment 3: m"; with no places the
  // message stands alone.
  for (const auto& place : places_) text += place + ": ";
  throw DocumentFileError(text + message);
}

Members::Members(const ReadJson& value, const ReadContext& context, const char* what)
    : object_(value), context_(context) {
  if (!value.is_object()) context.fail(std::string(what) + " must be a JSON object");
}

const ReadJson* Members::find(const char* key) const {
  auto it = object_.find(key);
  return it == object_.end() ? nullptr : &*it;
}

const ReadJson& Members::required(const char* key) const {
  const ReadJson* value = find(key);
  if (value == nullptr) fail("'" + std::string(key) + "' is missing");
  return *value;
}

void Members::wrongType(const char* key, const char* expected) const {
  fail("'" + std::string(key) + "' is not " + expected);
}

bool Members::boolean(const char* key, std::optional<bool> absent) const {
  // Only absence takes the default; a present member of the wrong type still fails below.
  if (absent && find(key) == nullptr) return *absent;
  const ReadJson& value = required(key);
  if (!value.is_boolean()) wrongType(key, "a boolean");
  return value.get<bool>();
}

int64_t Members::integer(const char* key, int64_t min, int64_t max,
                         std::optional<int64_t> absent) const {
  if (absent && find(key) == nullptr) return *absent;
  const ReadJson& value = required(key);
  if (!value.is_number_integer()) wrongType(key, "an integer");
  const auto outside = [&](const std::string& number) {
    fail("'" + std::string(key) + "' is " + number + ", outside " + std::to_string(min) + " to " +
         std::to_string(max));
  };
  // Unsigned values may lie above every signed range.
  if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(max)) {
    outside(std::to_string(value.get<uint64_t>()));
  }
  const int64_t number = value.get<int64_t>();
  // min may be negative; both bounds are inclusive.
  if (number < min || number > max) outside(std::to_string(number));
  return number;
}

HostReal Members::real(const char* key, std::optional<HostReal> absent) const {
  if (absent && find(key) == nullptr) return *absent;
  const auto number = realFrom(required(key));
  if (!number) wrongType(key, "a real");
  return *number;
}

HostPoint Members::point(const char* key) const {
  const auto point = pointFrom(required(key));
  if (!point) wrongType(key, "a point");
  return *point;
}

HostMatrix Members::matrix(const char* key) const {
  const auto matrix = matrixFrom(required(key));
  if (!matrix) wrongType(key, "a matrix");
  return *matrix;
}

std::string Members::text(const char* key, std::optional<std::string> absent) const {
  if (absent && find(key) == nullptr) return *absent;
  auto text = textFrom(required(key));
  if (!text) wrongType(key, "text");
  return std::move(*text);
}

const std::string& Members::word(const char* key) const {
  const ReadJson& value = required(key);
  if (!value.is_string()) wrongType(key, "a string");
  return value.get_ref<const std::string&>();
}

const ReadJson& Members::array(const char* key, bool mayBeAbsent) const {
  // Static so that the returned reference stays valid after the call.
  static const ReadJson kEmpty = ReadJson::array();
  if (mayBeAbsent && find(key) == nullptr) return kEmpty;
  const ReadJson& value = required(key);
  if (!value.is_array()) wrongType(key, "an array");
  return value;
}

std::optional<int64_t> Members::id(const char* key, bool nullable) const {
  // The member must be present even when nullable: null has to be written explicitly, and absence
  // is an error.
  const ReadJson& value = required(key);
  if (nullable && value.is_null()) return std::nullopt;
  // Checked here so that the message says an id rather than an integer; integer then applies the
  // range 1 to kMaxFileId.
  if (!value.is_number_integer()) wrongType(key, nullable ? "an id or null" : "an id");
  return integer(key, 1, kMaxFileId);
}

}  // namespace refhost
