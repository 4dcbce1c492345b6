// Base64 (RFC 4648, with padding) for the bytes a document file carries as text: binary
// dictionary entries, plug-in art's private data, and names that are not UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace refhost {

std::string encodeBase64(const uint8_t* bytes, size_t size);
inline std::string encodeBase64(const std::vector<uint8_t>& bytes) {
  return encodeBase64(bytes.data(), bytes.size());
}
inline std::string encodeBase64(std::string_view bytes) {
  return encodeBase64(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Nothing when the text is not canonical base64 (wrong length, a character outside the
// alphabet, misplaced padding, or padding bits set), so each byte sequence has one spelling.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

// The size decoded text would have, without decoding it: lets a reader refuse an oversized
// value before it allocates.
inline size_t decodedBase64Size(std::string_view text) {
  return text.size() / 4 * 3;
}

}  // namespace refhost
