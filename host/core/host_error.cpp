/*
 * Renders a code's four bytes, high byte first, as quoted text when each is printable ASCII, else
 * as decimal.
 */
#include "host/core/host_error.h"

#include <cstdint>

namespace refhost {

std::string codeText(HostErr code) {
  const auto bits = static_cast<uint32_t>(code);
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const char c = static_cast<char>((bits >> shift) & 0xFF);
    if (c < 0x20 || c > 0x7E) return std::to_string(code);
    text += c;
  }
  return "'" + text + "'";
}

}  // namespace refhost
