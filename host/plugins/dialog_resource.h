// Dialog resources ("DLOG"), version 1, little-endian:
//   u32 version; i32 width, height (dialog units); i32 font size; str caption; str font name;
//   u32 item count; per item: i32 id (0 for none), x, y, width, height (dialog units), picture
//   resource id (0 for none); u32 style; u32 flags (bit 0: default button); str ADM item type
//   name; str text. A str is a u32 byte count and that many UTF-8 bytes.
#ifndef HOST_PLUGINS_DIALOG_RESOURCE_H
#define HOST_PLUGINS_DIALOG_RESOURCE_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/plugins/resource_file.h"

namespace refhost {

struct DialogItemResource {
  int32_t id = 0;        // 0 when the item has none, e.g. a decorative icon
  std::string typeName;  // an ADM item type, e.g. "ADM Text Static Type"
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::string text;
  int32_t pictureId = 0;
  uint32_t style = 0;
  bool isDefault = false;
};

struct DialogResource {
  int32_t id = 0;
  std::string caption;
  std::string fontName;
  int32_t fontSize = 0;
  int32_t width = 0;  // dialog units
  int32_t height = 0;
  std::vector<DialogItemResource> items;
};

// Throws ResourceError for an unknown version, truncated or trailing data, or bad values.
DialogResource parseDialogResource(int32_t id, std::span<const std::byte> data);
DialogResource loadDialogResource(const ResourceFile& file, int32_t id);

}  // namespace refhost

#endif  // HOST_PLUGINS_DIALOG_RESOURCE_H
