// Little-endian byte output shared by the resource encoders.
#ifndef TOOLS_RESCOMP_BYTE_WRITER_H
#define TOOLS_RESCOMP_BYTE_WRITER_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rescomp {

// Appends values lowest byte first: u32(0x11223344) appends 44 33 22 11. i32 writes the
// two's-complement bit pattern, so -1 becomes FF FF FF FF.
class ByteWriter {
 public:
  void u8(uint8_t v) { bytes_.push_back(std::byte{v}); }
  void u16(uint16_t v) {
    u8(static_cast<uint8_t>(v));
    u8(static_cast<uint8_t>(v >> 8));
  }
  void u32(uint32_t v) {
    u16(static_cast<uint16_t>(v));
    u16(static_cast<uint16_t>(v >> 16));
  }
  void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
  void raw(std::span<const std::byte> data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
  }
  // Each char is written as one byte as it stands, so UTF-8 text passes through unchanged.
  void raw(std::string_view text) {
    for (char c : text) u8(static_cast<uint8_t>(c));
  }
  // A 32-bit byte count followed by the bytes, no terminator.
  void counted(std::string_view text) {
    u32(static_cast<uint32_t>(text.size()));
    raw(text);
  }
  // Appends zero bytes until the size is a multiple of alignment, which must be positive.
  void padTo(size_t alignment) {
    while (bytes_.size() % alignment != 0) u8(0);
  }

  size_t size() const { return bytes_.size(); }
  // Returns the writer's own buffer, which the encoders move into the Resource they return.
  std::vector<std::byte>& bytes() { return bytes_; }

 private:
  std::vector<std::byte> bytes_;
};

}  // namespace rescomp

#endif  // TOOLS_RESCOMP_BYTE_WRITER_H
