/*
 * Loads plug-in icons by name or by resource number into handle-registered Icon records that the
 * map owns, and counts them per holder. Icons::load decodes the image before any handle is issued,
 * so a ResourceError leaves nothing registered. destroy removes both the handle and the owning map
 * entry.
 */
#include "host/ui/icons.h"

#include <string>

#include "host/plugins/resource_error.h"

namespace refhost {

ImagePtr loadIconImage(const ResourceFile& resources, std::string_view name, int32_t id,
                       int32_t* resourceId) {
  // A non-empty name overrides id: the number found for the name replaces id, and that number is
  // the one reported through resourceId.
  if (!name.empty()) {
    const std::optional<int32_t> named = findIconByName(resources, name);
    if (!named) throw ResourceError("no icon named '" + std::string(name) + "'");
    id = *named;
  }
  if (resourceId != nullptr) *resourceId = id;
  return resources.parseShared<Image>(kIconResource, id, parseIconResource);
}

IconRef Icons::load(const ResourceFile& resources, std::string_view name, int32_t id,
                    PluginRef holder) {
  auto icon = std::make_unique<Icon>();
  icon->holder = holder;
  icon->name = name;
  icon->image = loadIconImage(resources, name, id, &icon->resourceId);
  icon->ref = handles_.add(icon.get());
  const IconRef ref = icon->ref;
  live_.emplace(ref, std::move(icon));
  return ref;
}

void Icons::destroy(IconRef ref) {
  handles_.remove(ref);
  live_.erase(ref);
}

size_t Icons::heldBy(PluginRef holder) const {
  size_t count = 0;
  for (const auto& [ref, icon] : live_) {
    if (icon->holder == holder) ++count;
  }
  return count;
}

}  // namespace refhost
