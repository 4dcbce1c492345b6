/*
 * Converts strings in place between NUL-terminated and length-prefixed form by moving the
 * characters one byte and writing or reading the length byte.
 */
#include "plugin/counted_string.h"

#include <cstring>

namespace morvellan {

unsigned char* toCountedString(char* text) {
  if (text == nullptr) return nullptr;
  // Scanning at most 256 bytes is enough to tell that a string is too long.
  const size_t length = strnlen(text, 256);
  if (length > 255) return nullptr;
  std::memmove(text + 1, text, length);
  auto* counted = reinterpret_cast<unsigned char*>(text);
  counted[0] = static_cast<unsigned char>(length);
  return counted;
}

char* fromCountedString(unsigned char* text) {
  if (text == nullptr) return nullptr;
  const size_t length = text[0];
  std::memmove(text, text + 1, length);
  text[length] = '\0';
  return reinterpret_cast<char*>(text);
}

}  // namespace morvellan
