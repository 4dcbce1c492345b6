// Reads one section of an ELF file through libelf, without loading or running the file.
#ifndef HOST_PLATFORM_ELF_SECTION_H
#define HOST_PLATFORM_ELF_SECTION_H

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

namespace refhost {

// The contents of the section called name. Throws ResourceError, naming the file, when the file
// cannot be opened, is not ELF, is damaged or has no such section.
std::vector<std::byte> readElfSection(const std::filesystem::path& file, std::string_view name);

}  // namespace refhost

#endif  // HOST_PLATFORM_ELF_SECTION_H
