/*
 * Reads icon resources, which hold PNG data. readHeader checks the PNG signature and its first
 * chunk, and bounds the size. Only then does decodeIconPixels decode the pixels, so the decoder
 * never sees an unbounded size. findIconByName maps a name to an icon id through the name
 * resources.
 */
#include "host/plugins/icon_resource.h"

#include <array>
#include <cstring>
#include <string>

#include "host/plugins/byte_reader.h"

namespace refhost {
namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The data length of a PNG header chunk is always 13 bytes.
constexpr uint32_t kHeaderLength = 13;

// PNG numbers are big-endian, unlike the rest of the resources.
uint32_t bigEndian(ByteReader& in) {
  // Bytes 00 00 01 00 give 256.
  auto b = in.bytes(4);
  return static_cast<uint32_t>(b[0]) << 24 | static_cast<uint32_t>(b[1]) << 16 |
         static_cast<uint32_t>(b[2]) << 8 | static_cast<uint32_t>(b[3]);
}

// Checks the signature and the size in the header, so that a hostile size never reaches the
// decoder's allocation.
IconImage readHeader(std::span<const std::byte> data) {
  ByteReader in(data, "icon");
  // Fewer than 8 bytes fail here, before bytes is asked for more than the data holds.
  if (in.remaining() < kSignature.size() ||
      std::memcmp(in.bytes(kSignature.size()).data(), kSignature.data(), kSignature.size()) != 0) {
    in.fail("not a PNG image");
  }
  uint32_t length = bigEndian(in);
  auto type = in.bytes(4);
  if (length != kHeaderLength || std::memcmp(type.data(), "IHDR", 4) != 0) {
    in.fail("the PNG image does not start with its header");
  }
  uint32_t width = bigEndian(in);
  uint32_t height = bigEndian(in);
  if (width == 0 || height == 0 || width > static_cast<uint32_t>(kMaxIconSide) ||
      height > static_cast<uint32_t>(kMaxIconSide)) {
    in.fail("bad size " + std::to_string(width) + " x " + std::to_string(height));
  }
  IconImage icon;
  // Both sizes are at most kMaxIconSide here, so the casts keep their values.
  icon.width = static_cast<int32_t>(width);
  icon.height = static_cast<int32_t>(height);
  return icon;
}

}  // namespace

IconImage parseIconResource(std::span<const std::byte> data) {
  IconImage icon = readHeader(data);
  decodeIconPixels(data, icon);
  return icon;
}

IconImage loadIconResource(const ResourceFile& file, int32_t id) {
  return file.parse(kIconResource, id, parseIconResource);
}

std::optional<int32_t> findIconByName(const ResourceFile& resources, std::string_view name) {
  // Entries are checked in file order, and the first name that matches and has an icon of its id
  // wins. The whole resource is compared byte for byte, so "Pen" does not match "Pencil".
  for (const ResourceEntry& entry : resources.entries()) {
    if (entry.type != kIconNameResource) continue;
    std::span<const std::byte> data = resources.require(entry.type, entry.id);
    std::string_view entryName(reinterpret_cast<const char*>(data.data()), data.size());
    if (entryName == name && resources.find(kIconResource, entry.id)) return entry.id;
  }
  return std::nullopt;
}

}  // namespace refhost
