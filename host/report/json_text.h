// JSON as people read it: objects and lists of objects one entry a line, short lists of plain
// values (points, matrices, colours) on one line.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace refhost {

std::string readableJson(const nlohmann::ordered_json& value);

}  // namespace refhost
