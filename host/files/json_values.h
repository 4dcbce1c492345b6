// The small values of a document file and their JSON spelling, shared by the writer and the
// reader so that what one writes the other reads back to the bit.
//
// Reals are the host's floats written in their shortest decimal form ("0.1", not
// "0.100000001490116"); values JSON cannot hold are written as "NaN", "Infinity" and
// "-Infinity". Text that is UTF-8 is a JSON string; other bytes (a plug-in may name things with
// any bytes) are {"base64": "..."}.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host_types.h"

namespace refhost {

// The writer keeps members in the order it puts them, so files read naturally; the reader
// looks members up in a sorted map, whose cost does not grow with a hostile file's duplicates.
using WrittenJson = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

bool isUtf8(std::string_view text);

WrittenJson realJson(HostReal value);
WrittenJson pointJson(HostPoint point);
WrittenJson matrixJson(const HostMatrix& matrix);
WrittenJson textJson(const std::string& text);

// Nothing when the value is not of the kind (or a real is outside the range of a float).
std::optional<HostReal> realFrom(const ReadJson& value);
std::optional<HostPoint> pointFrom(const ReadJson& value);
std::optional<HostMatrix> matrixFrom(const ReadJson& value);
std::optional<std::string> textFrom(const ReadJson& value);

}  // namespace refhost
