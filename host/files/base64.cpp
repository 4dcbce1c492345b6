/*
 * Encodes bytes as padded base64 text and decodes it back, refusing any text that is not the
 * single canonical spelling of some bytes. A decode table built at compile time maps each
 * character to its 6-bit value, or to -1 when the character is outside the alphabet, so checking a
 * character takes one lookup. Both directions work in groups of four characters per three bytes.
 */
#include "host/files/base64.h"

#include <array>

namespace refhost {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> makeDecodeTable() {
  std::array<int8_t, 256> table{};
  // -1 marks every character outside the alphabet, '=' included, so a '=' anywhere but the
  // trailing padding fails the lookup in decodeBase64.
  for (auto& value : table) value = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}

constexpr std::array<int8_t, 256> kDecodeTable = makeDecodeTable();

}  // namespace

std::string encodeBase64(const uint8_t* bytes, size_t size) {
  std::string text;
  // Every three bytes, or the part left at the end, take four characters: 5 bytes reserve (5 + 2)
  // / 3 * 4 = 8.
  text.reserve((size + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    const uint32_t group =
        (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += kAlphabet[(group >> 6) & 63];
    text += kAlphabet[group & 63];
  }
  const size_t left = size - i;
  if (left > 0) {
    const uint32_t group =
        (uint32_t{bytes[i]} << 16) | (left == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += left == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  // This may overcount by the one or two bytes that padding stands for, which only over-reserves.
  bytes.reserve(decodedBase64Size(text));
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    size_t padding = 0;
    // Padding is recognised only in the final group. "ab=c" has no '=' at position 3, so it gets
    // no padding, and its '=' then fails the lookup.
    if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
    uint32_t group = 0;
    for (size_t j = 0; j < 4 - padding; ++j) {
      const int8_t value = kDecodeTable[static_cast<uint8_t>(text[i + j])];
      if (value < 0) return std::nullopt;
      group |= static_cast<uint32_t>(value) << (18 - 6 * j);
    }
    bytes.push_back(static_cast<uint8_t>(group >> 16));
    if (padding < 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<uint8_t>(group));
    // Bits below the last byte must be zero, or two spellings would decode alike.
    if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) {
      return std::nullopt;
    }
  }
  return bytes;
}

}  // namespace refhost
