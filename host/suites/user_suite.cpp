// "AI User Suite".
#include <charconv>
#include <cstring>
#include <string>

#include "ai_user.h"
#include "host/suites/art_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

// Converts between reals and counted strings, where the first byte holds the length and the
// characters follow. Both functions use from_chars and to_chars in fixed notation and never read
// the Host they are given.
const CallSite kStringToReal{USER_SUITE_NAME, "countedStringToReal"};
const CallSite kRealToString{USER_SUITE_NAME, "realToCountedString"};

HostErr HOST_API countedStringToReal(const unsigned char* text, HostReal* value) {
  return guardedCall(kStringToReal, [&](Host&) {
    HostReal& result = resultSlot(value);
    if (text == nullptr) throw misuse("no text");
    // The string is built from the length byte rather than from a terminator, so its embedded or
    // trailing bytes are taken exactly as counted.
    std::string digits(reinterpret_cast<const char*>(text + 1), text[0]);
    const size_t first = digits.find_first_not_of(" \t");
    const size_t last = digits.find_last_not_of(" \t");
    // An empty text or one made only of blanks is refused.
    if (first == std::string::npos) return HOST_ERR_BAD_PARAMETER;
    // Trims spaces and tabs at both ends. For example, " 1.5\t" becomes "1.5".
    digits = digits.substr(first, last - first + 1);
    // A leading plus is what people type; the parser wants none.
    if (digits[0] == '+') digits.erase(0, 1);
    // If the text was only "+", digits is empty now, and from_chars fails on it, so the call
    // returns a bad parameter.
    double parsed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed,
                                              std::chars_format::fixed);
    // Fixed format refuses exponents such as "1e3". The end check refuses trailing characters such
    // as "1.5x", which from_chars alone would leave unread.
    if (error != std::errc() || end != digits.data() + digits.size()) {
      return HOST_ERR_BAD_PARAMETER;
    }
    result = static_cast<HostReal>(parsed);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API realToCountedString(HostReal value, int16_t decimalPlaces, unsigned char* text) {
  return guardedCall(kRealToString, [&](Host&) {
    if (text == nullptr) throw misuse("no place for the text");
    // Precision is limited to 0 through 10 places.
    if (decimalPlaces < 0 || decimalPlaces > 10) return HOST_ERR_BAD_PARAMETER;
    char digits[64];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, double{value},
                                            std::chars_format::fixed, decimalPlaces);
    // to_chars fails when the result does not fit in the 64 characters, for example a very large
    // value written with ten places.
    if (error != std::errc()) return HOST_ERR_BAD_PARAMETER;
    const size_t length = static_cast<size_t>(end - digits);
    if (length > 255) return HOST_ERR_BAD_PARAMETER;
    // text must have room for the length byte plus up to 64 characters.
    text[0] = static_cast<unsigned char>(length);
    std::memcpy(text + 1, digits, length);
    return HOST_NO_ERR;
  });
}

const UserSuite kUserSuite{countedStringToReal, realToCountedString};

}  // namespace

void registerUserSuite(SuiteRegistry& registry) {
  registry.add(USER_SUITE_NAME, USER_SUITE_VERSION, &kUserSuite);
}

}  // namespace refhost
