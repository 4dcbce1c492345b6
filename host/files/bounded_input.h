// Reading a file and parsing it as JSON without letting the file decide how much memory or
// stack that takes: the size is checked before anything is read, and the parser stops at the
// first array or object nested beyond the limit.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/files/json_values.h"

namespace refhost {

// The whole file. DocumentFileError when it cannot be read or holds more than maxBytes.
std::string readFileBounded(const std::filesystem::path& path, size_t maxBytes);

// DocumentFileError when the text is empty, is not JSON, or nests arrays and objects more than
// maxDepth deep.
ReadJson parseJsonBounded(std::string_view text, int maxDepth);

}  // namespace refhost
