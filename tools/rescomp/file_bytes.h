// Whole files read as bytes, for the encoders of file-backed resources.
#ifndef TOOLS_RESCOMP_FILE_BYTES_H
#define TOOLS_RESCOMP_FILE_BYTES_H

#include <cstddef>
#include <filesystem>
#include <vector>

namespace rescomp {

// Throws ManifestError naming the file when it cannot be read.
std::vector<std::byte> readFileBytes(const std::filesystem::path& path);

}  // namespace rescomp

#endif  // TOOLS_RESCOMP_FILE_BYTES_H
