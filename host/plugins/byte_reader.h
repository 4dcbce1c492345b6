// Bounds-checked little-endian reading of resource data. Running past the end throws a
// ResourceError naming what was being read and where, never reads out of bounds.
#ifndef HOST_PLUGINS_BYTE_READER_H
#define HOST_PLUGINS_BYTE_READER_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace refhost {

class ByteReader {
 public:
  // what names the data in error messages, e.g. "dialog".
  ByteReader(std::span<const std::byte> data, std::string what)
      : data_(data), what_(std::move(what)) {}

  uint8_t u8();
  uint16_t u16();
  uint32_t u32();
  int32_t i32() { return static_cast<int32_t>(u32()); }
  std::span<const std::byte> bytes(size_t count);
  // A u32 byte count followed by the bytes.
  std::string countedString();

  size_t position() const { return position_; }
  size_t remaining() const { return data_.size() - position_; }

  [[noreturn]] void fail(const std::string& problem) const;

 private:
  std::span<const std::byte> data_;
  std::string what_;
  size_t position_ = 0;
};

}  // namespace refhost

#endif  // HOST_PLUGINS_BYTE_READER_H
