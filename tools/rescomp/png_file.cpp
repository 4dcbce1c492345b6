/*
 * Validates PNG structure chunk by chunk without decompressing anything: checkPngFile walks the
 * chunks from just past the signature, checking each length against the bytes left, the type
 * letters and the CRC, hands the IHDR body to checkHeader for size, depth, colour type and method
 * checks, and stops at IEND. readIconFile reads a file, runs that check and returns the bytes
 * unchanged.
 */
#include "tools/rescomp/png_file.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "tools/rescomp/file_bytes.h"
#include "tools/rescomp/manifest_error.h"

namespace rescomp {
namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint32_t kHeaderLength = 13;
// PNG limits a chunk length to 2^31 - 1.
constexpr uint32_t kMaxChunkLength = 0x7fffffff;

[[noreturn]] void bad(const std::string& problem) {
  throw ManifestError(problem);
}

// PNG numbers are big-endian.
uint32_t readU32(std::span<const std::byte> b, size_t at) {
  return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
         static_cast<uint32_t>(b[at + 2]) << 8 | static_cast<uint32_t>(b[at + 3]);
}

// The CRC-32 of PNG chunks (ISO 3309), over the chunk type and data.
uint32_t crc32(std::span<const std::byte> data) {
  // Built once, on the first call, and shared by every later call.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xffffffffu;
  for (std::byte b : data) c = table[(c ^ static_cast<uint8_t>(b)) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

bool isChunkType(std::span<const std::byte> type) {
  for (std::byte b : type) {
    char c = static_cast<char>(b);
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

std::string_view typeOf(std::span<const std::byte> type) {
  return std::string_view(reinterpret_cast<const char*>(type.data()), type.size());
}

bool validDepth(uint8_t colourType, uint8_t depth) {
  switch (colourType) {
    case 0:  // grey
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:  // palette
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:  // RGB
    case 4:  // grey and alpha
    case 6:  // RGBA
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

// Takes the 13-byte IHDR body: width at 0, height at 4, then the depth, colour type, compression,
// filter and interlace bytes at 8 to 12.
PngSize checkHeader(std::span<const std::byte> data) {
  PngSize size{readU32(data, 0), readU32(data, 4)};
  if (size.width == 0 || size.height == 0 || size.width > kMaxIconSide ||
      size.height > kMaxIconSide) {
    bad("bad size " + std::to_string(size.width) + " x " + std::to_string(size.height) + " (1 to " +
        std::to_string(kMaxIconSide) + " pixels a side)");
  }
  auto depth = static_cast<uint8_t>(data[8]);
  auto colourType = static_cast<uint8_t>(data[9]);
  if (!validDepth(colourType, depth)) {
    bad("bit depth " + std::to_string(depth) + " does not go with colour type " +
        std::to_string(colourType));
  }
  if (data[10] != std::byte{0} || data[11] != std::byte{0}) {
    bad("unknown compression or filter method");
  }
  // 0 is no interlacing and 1 is Adam7; both are accepted.
  if (static_cast<uint8_t>(data[12]) > 1) bad("unknown interlace method");
  return size;
}

}  // namespace

PngSize checkPngFile(std::span<const std::byte> file) {
  if (file.size() < kSignature.size() ||
      !std::equal(kSignature.begin(), kSignature.end(), file.begin(),
                  [](uint8_t a, std::byte b) { return a == static_cast<uint8_t>(b); })) {
    bad("not a PNG file (no PNG signature)");
  }
  PngSize size;
  bool hasImageData = false;
  size_t at = kSignature.size();
  // Each chunk is 4 length bytes, 4 type bytes, the data and a 4-byte CRC, so 12 bytes plus its
  // length; after an IHDR of 13 bytes, at moves from 8 to 33.
  for (bool first = true;; first = false) {
    // at never exceeds the file size, so this subtraction cannot wrap.
    if (file.size() - at < 12) bad("truncated: a chunk ends past the end of the file");
    uint32_t length = readU32(file, at);
    std::span<const std::byte> type = file.subspan(at + 4, 4);
    // Compared against the remaining bytes rather than added to at, so a huge length cannot
    // overflow the sum.
    if (length > kMaxChunkLength || length > file.size() - at - 12) {
      bad("truncated: a chunk of " + std::to_string(length) + " bytes runs past the end");
    }
    if (!isChunkType(type)) bad("damaged chunk type at byte " + std::to_string(at + 4));
    std::string_view name = typeOf(type);
    // Rejects both a first chunk other than IHDR and a second IHDR later on.
    if (first != (name == "IHDR")) bad("IHDR must be the first chunk, and only that");
    std::span<const std::byte> data = file.subspan(at + 8, length);
    // The CRC covers the type and the data, length + 4 bytes, and is stored right after the data.
    if (crc32(file.subspan(at + 4, length + 4)) != readU32(file, at + 8 + length)) {
      bad("the CRC of chunk " + std::string(name) + " does not match");
    }
    at += 12 + size_t{length};

    if (name == "IHDR") {
      if (length != kHeaderLength) bad("IHDR of " + std::to_string(length) + " bytes");
      size = checkHeader(data);
    }
    // Any number of IDAT chunks is accepted; one is enough.
    hasImageData = hasImageData || name == "IDAT";
    if (name == "IEND") break;
  }
  if (!hasImageData) bad("no image data (IDAT)");
  if (at != file.size()) bad("unexpected bytes after IEND");
  return size;
}

std::vector<std::byte> readIconFile(const std::filesystem::path& path) {
  std::vector<std::byte> file = readFileBytes(path);
  try {
    checkPngFile(file);
  } catch (const ManifestError& e) {
    // Prefixes the file's path; errors raised while reading the file happen outside this try and
    // pass through unchanged.
    throw ManifestError(path.string() + ": " + e.what());
  }
  return file;
}

}  // namespace rescomp
