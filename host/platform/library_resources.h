// A library file's resources as one table (the layout in host/plugins/resource_file.h), read
// without running any of the library's code.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace refhost {

// ELF libraries carry the table itself in their ".rsrc" section. A DLL carries each resource in
// its resource section, under the type names of windowsResourceTypeName; other types are not
// ours and are left out. Throws ResourceError, naming the file, when it cannot be read as a
// library or carries none of our resources.
std::vector<std::byte> readLibraryResources(const std::filesystem::path& file);

}  // namespace refhost
