#include "swatches/pattern_name_text.h"

#include <cstring>

namespace morvellan {
namespace {

bool isContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of at most limit bytes of text that ends on a character boundary.
size_t cutLength(const char* text, size_t limit) {
  const size_t length = strnlen(text, limit + 1);
  if (length <= limit) return length;
  size_t cut = limit;
  // Moving back over continuation bytes lands on the lead byte of the character that the limit
  // splits, which then goes whole.
  while (cut > 0 && isContinuationByte(text[cut])) --cut;
  return cut;
}

}  // namespace

void copyNameText(char* buffer, const char* text) {
  if (text == nullptr) {
    buffer[0] = '\0';
    return;
  }
  const size_t length = cutLength(text, kNameMaxCharacters);
  std::memmove(buffer, text, length);
  buffer[length] = '\0';
}

void appendToNameText(char* buffer, const char* suffix) {
  const size_t suffixLength = strnlen(suffix, kNameMaxCharacters);
  const size_t kept = cutLength(buffer, kNameMaxCharacters - suffixLength);
  std::memcpy(buffer + kept, suffix, suffixLength);
  buffer[kept + suffixLength] = '\0';
}

}  // namespace morvellan
