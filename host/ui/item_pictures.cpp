/*
 * Turns an item's picture number or name into a decoded image. Negative numbers without a name are
 * the host's own pictures. Otherwise the plug-in's icon resource is used, falling back to its
 * bitmap resource, which is converted to pixels here.
 */
#include "host/ui/item_pictures.h"

#include <string>

#include "host/plugins/bitmap_resource.h"
#include "host/render/host_pictures.h"
#include "host/ui/icons.h"

namespace refhost {
namespace {

ImagePtr bitmapImage(const BitmapResource& bitmap) {
  auto image = std::make_shared<Image>();
  image->width = bitmap.width;
  image->height = bitmap.height;
  image->pixels.reserve(bitmap.rgb.size() / 3);
  // Each RGB triple is packed into an opaque pixel with alpha in the top byte. For example, the
  // bytes 0x12, 0x34, 0x56 become 0xFF123456. A trailing partial triple is ignored.
  for (size_t at = 0; at + 2 < bitmap.rgb.size(); at += 3) {
    image->pixels.push_back(0xFF000000u | static_cast<uint32_t>(bitmap.rgb[at]) << 16 |
                            static_cast<uint32_t>(bitmap.rgb[at + 1]) << 8 | bitmap.rgb[at + 2]);
  }
  return image;
}

}  // namespace

ImagePtr loadItemPicture(const ResourceFile* resources, int32_t id, std::string_view name) {
  if (name.empty() && id == 0) return nullptr;
  // Only a number without a name reaches the host's pictures. With a name, the number is ignored
  // and the icon is looked up by name.
  if (name.empty() && id < 0) {
    ImagePtr own = hostPicture(id);
    if (!own) throw ResourceError("the host has no picture " + std::to_string(id));
    return own;
  }
  if (resources == nullptr) throw ResourceError("no resources to find the picture in");
  if (!name.empty()) return loadIconImage(*resources, name, 0);
  if (resources->find(kIconResource, id)) return loadIconImage(*resources, {}, id);
  return bitmapImage(loadBitmapResource(*resources, id));
}

}  // namespace refhost
