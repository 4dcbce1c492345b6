// Bitmaps: a .bmp file becomes a "BMP " resource as Windows stores bitmaps, a device-independent
// bitmap without the 14-byte file header: a 40-byte BITMAPINFOHEADER, then bottom-up (or, with a
// negative height, top-down) pixel rows padded to 4 bytes.
#ifndef TOOLS_RESCOMP_BITMAP_FILE_H
#define TOOLS_RESCOMP_BITMAP_FILE_H

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

namespace rescomp {

// Validates a .bmp file's contents (uncompressed, 24 or 32 bits per pixel) and returns the DIB
// with a plain 40-byte header and no colour table. Throws ManifestError naming what is wrong.
std::vector<std::byte> dibFromBitmapFile(std::span<const std::byte> file);

// Reads and converts a .bmp file; errors name the file.
std::vector<std::byte> readBitmapFile(const std::filesystem::path& path);

}  // namespace rescomp

#endif  // TOOLS_RESCOMP_BITMAP_FILE_H
