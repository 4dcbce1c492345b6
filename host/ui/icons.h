// Icons that plug-ins load from their resources (ADM Icon Suite). An icon is its caller's until
// it destroys it; the host counts the icons each plug-in holds, so that a leak shows.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/handle_table.h"
#include "host/plugins/resource_file.h"
#include "host/render/image.h"
#include "host_types.h"

namespace refhost {

struct Icon {
  IconRef ref = 0;
  PluginRef holder = 0;
  int32_t resourceId = 0;
  std::string name;  // the name it was loaded by; empty when loaded by number
  ImagePtr image;
};

class Icons {
 public:
  explicit Icons(HandleSpace& handles) : handleSpace_(handles) {}

  // Loads the icon resource id, or the icon named name when name is not empty, for holder.
  // ResourceError when the resources carry no such icon or it is damaged.
  IconRef load(const ResourceFile& resources, std::string_view name, int32_t id, PluginRef holder);
  Icon* find(IconRef ref) const { return handles_.find(ref); }
  void destroy(IconRef ref);

  // Icons loaded and not yet destroyed, by holder or in all.
  size_t heldBy(PluginRef holder) const;
  size_t held() const { return live_.size(); }

 private:
  HandleSpace& handleSpace_;
  HandleTable<Icon> handles_{handleSpace_, HandleKind::Icon};
  std::map<IconRef, std::unique_ptr<Icon>> live_;
};

// The icon resource of that number, or the one named name when name is not empty, decoded.
// ResourceError when there is none or it is damaged.
ImagePtr loadIconImage(const ResourceFile& resources, std::string_view name, int32_t id,
                       int32_t* resourceId = nullptr);

}  // namespace refhost
