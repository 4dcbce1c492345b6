/*
 * Reads little-endian integers and byte runs through bytes(), the one place that checks bounds and
 * advances the position.
 */
#include "host/plugins/byte_reader.h"

#include "host/plugins/resource_error.h"

namespace refhost {

uint8_t ByteReader::u8() {
  return static_cast<uint8_t>(bytes(1)[0]);
}

uint16_t ByteReader::u16() {
  auto b = bytes(2);
  // Little-endian order: the bytes 0x34 and 0x12 give 0x1234.
  return static_cast<uint16_t>(static_cast<uint16_t>(b[0]) | static_cast<uint16_t>(b[1]) << 8);
}

uint32_t ByteReader::u32() {
  auto b = bytes(4);
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
         static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

std::span<const std::byte> ByteReader::bytes(size_t count) {
  // Comparing against remaining(), rather than adding count to the position, cannot overflow even
  // for huge counts.
  if (count > remaining()) {
    fail("truncated: " + std::to_string(count) + " bytes needed, " + std::to_string(remaining()) +
         " left");
  }
  auto out = data_.subspan(position_, count);
  position_ += count;
  return out;
}

std::string ByteReader::countedString() {
  // The length is read first, so a count past the end fails with the position just after the
  // length field.
  auto b = bytes(u32());
  return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

void ByteReader::fail(const std::string& problem) const {
  throw ResourceError(what_ + ": " + problem + " (at byte " + std::to_string(position_) + ")");
}

}  // namespace refhost
