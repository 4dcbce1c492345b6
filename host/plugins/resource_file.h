// The resources a plug-in library carries, read from the file without running the library: an
// ELF library carries them in its ".rsrc" section, a DLL in its resource section (see
// host/platform/library_resources.h). Either way they are read as one table, all numbers
// little-endian:
//   "RSRC", u32 version (1), u32 count; then count entries of 20 bytes: four type characters in
//   reading order, i32 id, u32 language, u32 offset and u32 size of the data (offsets from the
//   start of the section); entries sorted by type (as bytes) then id; then the data.
#ifndef HOST_PLUGINS_RESOURCE_FILE_H
#define HOST_PLUGINS_RESOURCE_FILE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/plugins/resource_error.h"

namespace refhost {

// Four characters in reading order, e.g. {'D','L','O','G'}.
using ResourceType = std::array<char, 4>;

inline constexpr ResourceType kPropertyListResource{'P', 'I', 'P', 'L'};
inline constexpr ResourceType kDialogResource{'D', 'L', 'O', 'G'};
inline constexpr ResourceType kStringResource{'S', 'T', 'R', ' '};
inline constexpr ResourceType kBitmapResource{'B', 'M', 'P', ' '};
inline constexpr ResourceType kIconResource{'I', 'C', 'O', 'N'};
inline constexpr ResourceType kIconNameResource{'I', 'C', 'N', 'M'};
inline constexpr ResourceType kMenuResource{'M', 'E', 'N', 'U'};

std::string resourceTypeName(const ResourceType& type);

struct ResourceEntry {
  ResourceType type;
  int32_t id;
  uint32_t language;
  uint32_t offset;  // within the section
  uint32_t size;
};

class ResourceFile {
 public:
  // Reads the resources of a library file. Throws ResourceError for a missing file, a file that
  // is not a library of this platform, a library without resources, or a damaged table.
  static ResourceFile open(const std::filesystem::path& file);
  // A table held in memory; origin names it in error messages.
  static ResourceFile fromBlob(std::vector<std::byte> table, std::string origin = "<memory>");

  const std::string& origin() const { return origin_; }
  const std::vector<ResourceEntry>& entries() const { return entries_; }

  // The data, valid as long as this object lives.
  std::optional<std::span<const std::byte>> find(const ResourceType& type, int32_t id) const;
  // Like find, but a missing resource throws ResourceError.
  std::span<const std::byte> require(const ResourceType& type, int32_t id) const;
  // The string resource id.
  std::optional<std::string> string(int32_t id) const;
  // String index of list listId, that is the string resource listId + index.
  std::optional<std::string> listString(int32_t listId, int32_t index) const;

  // Runs parse on the data of a resource; a missing resource, or a ResourceError from parse,
  // becomes a ResourceError that names the file and the resource.
  template <class Parse>
  auto parse(const ResourceType& type, int32_t id, Parse&& parseData) const {
    std::span<const std::byte> data = require(type, id);
    try {
      return parseData(data);
    } catch (const ResourceError& e) {
      throw ResourceError(describe(type, id) + ": " + e.what());
    }
  }

  // Like parse, but parsed once: the same resource asked for again (an icon set on every palette
  // refresh) shares the first result, which nobody may change. A failed parse is not kept.
  template <class T, class Parse>
  std::shared_ptr<const T> parseShared(const ResourceType& type, int32_t id,
                                       Parse&& parseData) const {
    const auto key = std::make_pair(type, id);
    if (auto kept = parsed_.find(key); kept != parsed_.end()) {
      return std::static_pointer_cast<const T>(kept->second);
    }
    auto made = std::make_shared<const T>(parse(type, id, std::forward<Parse>(parseData)));
    parsed_.emplace(key, made);
    return made;
  }

 private:
  ResourceFile(std::vector<std::byte> table, std::string origin);
  std::string describe(const ResourceType& type, int32_t id) const;

  std::vector<std::byte> table_;
  std::string origin_;
  std::vector<ResourceEntry> entries_;
  // What parseShared made, by type and id; each type is always parsed to the same kind of value.
  mutable std::map<std::pair<ResourceType, int32_t>, std::shared_ptr<const void>> parsed_;
};

}  // namespace refhost

#endif  // HOST_PLUGINS_RESOURCE_FILE_H
