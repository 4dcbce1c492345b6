// Writes a picture as an uncompressed 24-bit .bmp file (bottom-up rows padded to 4 bytes).
#ifndef RESOURCES_ABOUT_PICTURE_BMP_WRITER_H
#define RESOURCES_ABOUT_PICTURE_BMP_WRITER_H

#include <filesystem>

#include "resources/about_picture/image.h"

// Returns false when the file cannot be written.
bool writeBmp(const Image& image, const std::filesystem::path& path);

#endif  // RESOURCES_ABOUT_PICTURE_BMP_WRITER_H
