// Icons: a PNG file becomes an "ICON" resource byte for byte, decoded only by the host. rescomp
// checks the file's structure without decoding pixels: the signature, an IHDR chunk first with a
// size the host accepts and a valid bit depth and colour type, chunks whose lengths and CRCs hold,
// image data, and IEND last with nothing after it.
#ifndef TOOLS_RESCOMP_PNG_FILE_H
#define TOOLS_RESCOMP_PNG_FILE_H

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace rescomp {

// The host refuses larger icons.
inline constexpr uint32_t kMaxIconSide = 4096;

struct PngSize {
  uint32_t width = 0;
  uint32_t height = 0;
};

// Throws ManifestError naming what is wrong.
PngSize checkPngFile(std::span<const std::byte> file);

// Reads and checks a PNG file; errors name the file.
std::vector<std::byte> readIconFile(const std::filesystem::path& path);

}  // namespace rescomp

#endif  // TOOLS_RESCOMP_PNG_FILE_H
