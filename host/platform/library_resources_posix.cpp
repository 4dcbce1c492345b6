/*
 * On ELF platforms the resource table is stored ready-made in the .rsrc section and is returned as
 * read.
 */
#include "host/platform/elf_section.h"
#include "host/platform/library_resources.h"

namespace refhost {

std::vector<std::byte> readLibraryResources(const std::filesystem::path& file) {
  return readElfSection(file, ".rsrc");
}

}  // namespace refhost
