// The resource table: header "RSRC", version, count; then 20-byte entries sorted by (type, id);
// then the data, each item aligned to 4 bytes. All numbers little-endian.
#ifndef TOOLS_RESCOMP_RESOURCE_TABLE_H
#define TOOLS_RESCOMP_RESOURCE_TABLE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rescomp {

using ResourceType = std::array<char, 4>;

inline constexpr ResourceType kPropertyListType{'P', 'I', 'P', 'L'};
inline constexpr ResourceType kDialogType{'D', 'L', 'O', 'G'};
inline constexpr ResourceType kStringType{'S', 'T', 'R', ' '};
inline constexpr ResourceType kBitmapType{'B', 'M', 'P', ' '};
inline constexpr ResourceType kIconType{'I', 'C', 'O', 'N'};
inline constexpr ResourceType kIconNameType{'I', 'C', 'N', 'M'};
inline constexpr ResourceType kMenuType{'M', 'E', 'N', 'U'};

inline constexpr uint32_t kTableVersion = 1;
inline constexpr uint32_t kLanguageEnglishUS = 1033;

struct Resource {
  ResourceType type;
  int32_t id;
  std::vector<std::byte> data;
  std::string origin;  // where the manifest declared it, for duplicate reports
};

// Sorts resources by type (as bytes) then id; throws ManifestError when two share a type and id.
void sortResources(std::vector<Resource>& resources);

// Lays out the table; throws ManifestError when two resources share a type and id.
std::vector<std::byte> buildResourceTable(std::vector<Resource> resources);

}  // namespace rescomp

#endif  // TOOLS_RESCOMP_RESOURCE_TABLE_H
