// How much text an item holds.
#include "host/ui/dialog.h"

namespace refhost {

std::string limitedText(const DialogItem& item, std::string_view text) {
  if (item.maxTextLength < 0) return std::string(text);
  // Counted in characters of UTF-8: a continuation byte belongs to the character before it.
  size_t end = 0;
  for (int32_t characters = 0; end < text.size(); ++characters) {
    if (characters == item.maxTextLength) break;
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return std::string(text.substr(0, end));
}

}  // namespace refhost
