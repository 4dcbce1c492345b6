// Laying out resources as the table that ResourceFile reads, for libraries whose resources the
// platform hands over one by one (a DLL's resource section), and the names such a library gives
// their types.
#ifndef HOST_PLUGINS_RESOURCE_TABLE_H
#define HOST_PLUGINS_RESOURCE_TABLE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/plugins/resource_file.h"

namespace refhost {

// Every resource is taken to be in US English, the language resource scripts give ours.
struct LibraryResource {
  ResourceType type;
  int32_t id;
  std::vector<std::byte> data;
};

// The table, entries sorted by type then id, as the resource compiler lays it out. ResourceError
// when two resources share both or the table would not fit in 4 GiB.
std::vector<std::byte> layOutResourceTable(std::vector<LibraryResource> resources);

// A resource type's name in a DLL: its four characters with spaces as underscores, "ICON" and
// "MENU" followed by an underscore (resource scripts keep those words for their own kinds).
std::string windowsResourceTypeName(const ResourceType& type);
// The type a DLL's type name stands for, or nullopt for a name that is none of ours.
std::optional<ResourceType> resourceTypeOfWindowsName(std::string_view name);

}  // namespace refhost

#endif  // HOST_PLUGINS_RESOURCE_TABLE_H
