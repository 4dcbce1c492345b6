// Menu resources ("MENU"): a popup menu's title and entries. Little-endian:
//   u16 title length, title bytes; u32 entry count; then per entry: i32 command, u16 text length,
//   text bytes. Texts are UTF-8 without a terminator.
#ifndef TOOLS_RESCOMP_MENU_H
#define TOOLS_RESCOMP_MENU_H

#include "tools/rescomp/json_fields.h"
#include "tools/rescomp/resource_table.h"

namespace rescomp {

// Hosts read no more than these.
inline constexpr size_t kMaxMenuText = 255;
inline constexpr size_t kMaxMenuEntries = 1024;

// Manifest form:
//   {"id": 700, "title": "Dialog List", "entries": [{"command": 0, "text": "Show Clipped"}]}
Resource encodeMenu(const Json& manifest, const std::string& path);

}  // namespace rescomp

#endif  // TOOLS_RESCOMP_MENU_H
