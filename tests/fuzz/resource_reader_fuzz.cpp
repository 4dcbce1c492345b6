// Fuzzing the resource readers. The bytes are read the ways a plug-in file's resources reach the
// host: as an ELF file whose ".rsrc" section holds the table (when they start like ELF), as the
// table itself, each resource of it read as its type says, and as the data of one resource of
// every type, so that the readers of single resources meet damaged data directly too.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "host/platform/elf_section.h"
#include "host/plugins/bitmap_resource.h"
#include "host/plugins/dialog_resource.h"
#include "host/plugins/icon_resource.h"
#include "host/plugins/menu_resource.h"
#include "host/plugins/plugin_property_list.h"
#include "host/plugins/resource_file.h"

namespace refhost {
namespace {

// Runs one reader; a ResourceError is the answer expected for damaged data.
template <class Read>
void attempt(Read&& read) {
  try {
    read();
  } catch (const ResourceError&) {
  }
}

void readEveryResource(const ResourceFile& file) {
  for (const ResourceEntry& entry : file.entries()) {
    const int32_t id = entry.id;
    if (entry.type == kPropertyListResource) {
      attempt([&] { loadPluginPropertyList(file, id); });
    } else if (entry.type == kDialogResource) {
      attempt([&] { loadDialogResource(file, id); });
    } else if (entry.type == kBitmapResource) {
      attempt([&] { loadBitmapResource(file, id); });
    } else if (entry.type == kIconResource) {
      attempt([&] { loadIconResource(file, id); });
    } else if (entry.type == kMenuResource) {
      attempt([&] { loadMenuResource(file, id); });
    } else if (entry.type == kStringResource) {
      file.string(id);
      file.listString(id, 1);
    } else if (entry.type == kIconNameResource) {
      const auto name = file.require(entry.type, id);
      findIconByName(file, std::string(reinterpret_cast<const char*>(name.data()), name.size()));
    }
  }
}

void readTable(std::vector<std::byte> table) {
  attempt([&] { readEveryResource(ResourceFile::fromBlob(std::move(table), "fuzz")); });
}

// The library file through libelf, from memory: a file descriptor without a file.
void readElfFile(std::span<const std::byte> bytes) {
  const int fd = memfd_create("plugin.aip", MFD_CLOEXEC);
  if (fd < 0) return;
  if (write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())) {
    attempt([&] { readTable(readElfSection("/proc/self/fd/" + std::to_string(fd), ".rsrc")); });
  }
  close(fd);
}

}  // namespace
}  // namespace refhost

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace refhost;
  const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
  if (size >= 4 && std::memcmp(data,
                               "\x7f"
                               "ELF",
                               4) == 0) {
    readElfFile(bytes);
    return 0;
  }
  readTable(std::vector<std::byte>(bytes.begin(), bytes.end()));
  attempt([&] { parsePluginPropertyList(bytes); });
  attempt([&] { parseDialogResource(1, bytes); });
  attempt([&] { parseBitmapResource(bytes); });
  attempt([&] { parseMenuResource(bytes); });
  attempt([&] { parseIconResource(bytes); });
  return 0;
}
