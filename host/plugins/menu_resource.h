// Menu resources ("MENU"): a popup menu's title and entries, little-endian:
//   u16 title length, title bytes; u32 entry count; then per entry: i32 command, u16 text length,
//   text bytes. Texts are UTF-8 without a terminator.
#ifndef HOST_PLUGINS_MENU_RESOURCE_H
#define HOST_PLUGINS_MENU_RESOURCE_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/plugins/resource_file.h"

namespace refhost {

inline constexpr uint32_t kMaxMenuEntries = 1024;

struct MenuResource {
  struct Entry {
    int32_t command = 0;
    std::string text;
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  std::string title;
  std::vector<Entry> entries;
};

// Parses a 'MENU' resource. Throws ResourceError for damaged data (truncated, lengths past the
// end, trailing bytes, more than 1024 entries).
MenuResource parseMenuResource(std::span<const std::byte> data);
MenuResource loadMenuResource(const ResourceFile& file, int32_t id);

}  // namespace refhost

#endif  // HOST_PLUGINS_MENU_RESOURCE_H
