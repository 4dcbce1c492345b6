/*
 * Writes ordered JSON as indented text. write recurses through the value. A flat value goes on one
 * line when it is short, and always when it is not an object; anything else gets one entry a line,
 * indented two spaces per level. oneLine and text do the actual writing, and text keeps non-UTF-8
 * bytes from stopping the output.
 */
#include "host/report/json_text.h"

#include <algorithm>

namespace refhost {
namespace {

using Json = nlohmann::ordered_json;

// Names are bytes, not always UTF-8: what is not shows as U+FFFD rather than ending the output.
std::string text(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The length limit applies only to objects; flat lists stay on one line at any length.
constexpr size_t kShortLine = 72;

bool isPlain(const Json& value) {
  return !value.is_object() && !value.is_array();
}

// A list of plain values, or an object of such: short enough, it goes on one line.
bool isFlat(const Json& value) {
  if (isPlain(value)) return true;
  // A list is flat when every item in it is plain.
  if (value.is_array()) return std::all_of(value.begin(), value.end(), isPlain);
  return std::all_of(value.begin(), value.end(), [](const Json& item) {
    // An object is flat when each value is plain or a list of plain values, like a rect, or a
    // segment with its points.
    return isPlain(item) || (item.is_array() && std::all_of(item.begin(), item.end(), isPlain));
  });
}

std::string oneLine(const Json& value) {
  if (value.is_object()) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, item] : value.items()) {
      out += (first ? "" : ", ") + text(Json(key)) + ": " + oneLine(item);
      first = false;
    }
    return out + "}";
  }
  if (value.is_array()) {
    std::string out = "[";
    for (size_t i = 0; i < value.size(); ++i) out += (i > 0 ? ", " : "") + oneLine(value[i]);
    return out + "]";
  }
  return text(value);
}

void write(const Json& value, int depth, std::string& out) {
  // Entries are indented one level past the depth of the value that holds them, and the closing
  // bracket sits at that value's own depth.
  const std::string indent(static_cast<size_t>(depth + 1) * 2, ' ');
  const std::string closing(static_cast<size_t>(depth) * 2, ' ');
  if (isFlat(value)) {
    const std::string line = oneLine(value);
    // A point [1, 2] stays on one line at any length, while an object whose one-line form runs
    // past 72 characters is broken into lines.
    if (line.size() <= kShortLine || !value.is_object()) {
      out += line;
      return;
    }
  }
  if (value.is_object() && !value.empty()) {
    out += "{\n";
    size_t left = value.size();
    for (const auto& [key, item] : value.items()) {
      out += indent + text(Json(key)) + ": ";
      write(item, depth + 1, out);
      // The count of entries left decides where the comma goes, so the last entry has none.
      out += --left > 0 ? ",\n" : "\n";
    }
    out += closing + "}";
  } else if (value.is_array() && !value.empty() &&
             !std::all_of(value.begin(), value.end(), isPlain)) {
    out += "[\n";
    for (size_t i = 0; i < value.size(); ++i) {
      out += indent;
      write(value[i], depth + 1, out);
      out += i + 1 < value.size() ? ",\n" : "\n";
    }
    out += closing + "]";
  } else {
    out += text(value);
  }
}

}  // namespace

std::string readableJson(const nlohmann::ordered_json& value) {
  std::string out;
  write(value, 0, out);
  // The text ends with a newline.
  return out + "\n";
}

}  // namespace refhost
