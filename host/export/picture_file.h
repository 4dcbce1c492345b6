// Writing an exported picture to its file.
#pragma once

#include <filesystem>
#include <string_view>

namespace refhost {

// Replaces the file atomically, so a failed export leaves no half-written picture behind;
// std::runtime_error naming the file and the reason when it cannot.
void writePictureFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace refhost
