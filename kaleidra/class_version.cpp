/*
 * Parses the class version text, falling back to the default 1.1 on any malformed input.
 */
#include "kaleidra/class_version.h"

#include <charconv>
#include <cstring>

namespace kaleidra {

ClassVersion parseClassVersion(const char* text) {
  if (text == nullptr) return {};
  const char* end = text + std::strlen(text);
  ClassVersion version;
  const auto major = std::from_chars(text, end, version.major);
  if (major.ec != std::errc() || major.ptr == end || *major.ptr != '.') return {};
  const auto minor = std::from_chars(major.ptr + 1, end, version.minor);
  // Example: "1.0" gives 1.0, while "1", "1.", "1.2x", " 1.0" or "-1.3" each give the default 1.1.
  if (minor.ec != std::errc() || minor.ptr != end || version.major < 0 || version.minor < 0) {
    return {};
  }
  return version;
}

}  // namespace kaleidra
