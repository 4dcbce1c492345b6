// The plug-in property list ("PIPL" 16000): what kind of plug-in a library is, the interface
// version it speaks and the name of its entry point. Layout, little-endian: u16 reserved (1),
// u32 list version (0), u32 property count; then per property: vendor, key (four-character codes
// stored as little-endian 32-bit values), i32 id, u32 data length, data. One NUL may follow.
#ifndef HOST_PLUGINS_PLUGIN_PROPERTY_LIST_H
#define HOST_PLUGINS_PLUGIN_PROPERTY_LIST_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/plugins/resource_file.h"

namespace refhost {

inline constexpr int32_t kPluginPropertyListId = 16000;

struct PluginProperty {
  int32_t vendor;  // four-character codes with the first character in the top byte
  int32_t key;
  int32_t id;
  std::vector<std::byte> data;
};

struct PluginPropertyList {
  int32_t kind = 0;                        // 'kind', e.g. HOST_FOURCC('S','P','E','A')
  int32_t interfaceVersion = 0;            // 'ivrs'
  std::string entryPoint;                  // 'wx86', without its NUL padding
  std::vector<PluginProperty> properties;  // all of them, in order
};

// Throws ResourceError when the list is truncated, malformed, or lacks one of the three
// properties above.
PluginPropertyList parsePluginPropertyList(std::span<const std::byte> data);
PluginPropertyList loadPluginPropertyList(const ResourceFile& file,
                                          int32_t id = kPluginPropertyListId);

}  // namespace refhost

#endif  // HOST_PLUGINS_PLUGIN_PROPERTY_LIST_H
