// Dialog resources ("DLOG"), version 1. Little-endian:
//   u32 version (1); i32 width, height (dialog units); i32 font size; str caption; str font name;
//   u32 item count; then per item: i32 id (0 for none), x, y, width, height (dialog units),
//   picture resource id (0 for none); u32 style (item-specific, 0 by default); u32 flags
//   (bit 0: the default button); str type name (an ADM item type); str text.
// A str is a u32 byte count followed by that many UTF-8 bytes, no terminator.
#ifndef TOOLS_RESCOMP_DIALOG_H
#define TOOLS_RESCOMP_DIALOG_H

#include "tools/rescomp/json_fields.h"
#include "tools/rescomp/resource_table.h"

namespace rescomp {

inline constexpr uint32_t kDialogVersion = 1;
inline constexpr uint32_t kDialogItemDefault = 1;

// Manifest form:
//   {"id": 16080, "caption": "...", "font": {"name": "MS Sans Serif", "size": 8},
//    "width": 232, "height": 124, "items": [
//      {"id": 1, "type": "ADM Text Push Button Type", "rect": [x, y, w, h], "text": "OK",
//       "default": true, "picture": 0, "style": 0}]}
// Item fields other than type and rect are optional.
Resource encodeDialog(const Json& manifest, const std::string& path);

}  // namespace rescomp

#endif  // TOOLS_RESCOMP_DIALOG_H
