#include "host/core/character_boundary.h"

namespace refhost {
namespace {

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// How many bytes the character a lead byte starts has; 0 for a byte that starts none.
size_t sequenceLength(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

size_t characterBoundary(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text.size();
  auto byte = [&](size_t index) { return static_cast<unsigned char>(text[index]); };
  if (!isContinuation(byte(limit))) return limit;
  // The lead byte of the character the limit falls in lies at most three bytes before it.
  for (size_t start = limit; start > 0 && limit - start < 3;) {
    --start;
    if (isContinuation(byte(start))) continue;
    return start + sequenceLength(byte(start)) > limit ? start : limit;
  }
  return limit;
}

}  // namespace refhost
