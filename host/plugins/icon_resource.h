// Icon resources ("ICON"): a PNG file's bytes, unchanged. An icon with a name also has a name
// resource ("ICNM") of the same id holding the name's bytes, without a terminator.
#ifndef HOST_PLUGINS_ICON_RESOURCE_H
#define HOST_PLUGINS_ICON_RESOURCE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/plugins/resource_file.h"

namespace refhost {

// Larger icons are refused before their pixels are decoded.
inline constexpr int32_t kMaxIconSide = 4096;

struct IconImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;  // empty without pictures, else premultiplied ARGB32, native-endian
                                 // (cairo's CAIRO_FORMAT_ARGB32), row-major, width * height values

  uint32_t pixel(int32_t x, int32_t y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

// Decodes an 'ICON' resource (a PNG). Throws ResourceError for data that is not a PNG, or sizes of
// 0 or above 4096. A host built without pictures reads the PNG's header alone and leaves the
// pixels empty: nothing there draws them.
IconImage parseIconResource(std::span<const std::byte> data);
// The pixels of a PNG whose header gave icon its size, through cairo's PNG reader. Throws
// ResourceError for a PNG that cannot be read.
void decodeIconPixels(std::span<const std::byte> data, IconImage& icon);
IconImage loadIconResource(const ResourceFile& file, int32_t id);

// The id of the icon resource carrying that name ('ICNM'), or nullopt; a name whose icon is
// missing finds nothing.
std::optional<int32_t> findIconByName(const ResourceFile& resources, std::string_view name);

}  // namespace refhost

#endif  // HOST_PLUGINS_ICON_RESOURCE_H
