// Subscriptions of plug-ins to types of notification, and their broadcast as "AI Notifier" /
// "AI Notify" messages, in the order the subscriptions were made.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/handle_table.h"
#include "host_types.h"

namespace refhost {

class PluginManager;

struct Notifier {
  NotifierHandle handle = 0;
  PluginRef plugin = 0;
  std::string name;
  std::string type;
};

class Notifiers {
 public:
  Notifiers(PluginManager& plugins, HandleSpace& handles)
      : plugins_(plugins), handleSpace_(handles) {}
  Notifiers(const Notifiers&) = delete;
  Notifiers& operator=(const Notifiers&) = delete;

  Notifier& add(PluginRef plugin, std::string_view name, std::string_view type);
  // A plug-in that shuts down hears nothing more; a restarted one subscribes again.
  void removeAllOf(PluginRef plugin);

  // Tells every subscription of the type, in order, with the data as given. Subscriptions
  // made while the broadcast runs hear the next one.
  void broadcast(std::string_view type, void* data);

  Notifier* find(NotifierHandle handle) const { return handles_.find(handle); }
  // How many notifications of the type reached the plug-in.
  int64_t deliveries(PluginRef plugin, std::string_view type) const;
  const std::vector<std::unique_ptr<Notifier>>& all() const { return notifiers_; }

 private:
  PluginManager& plugins_;
  HandleSpace& handleSpace_;
  HandleTable<Notifier> handles_{handleSpace_, HandleKind::Notifier};
  std::vector<std::unique_ptr<Notifier>> notifiers_;
  std::map<std::pair<PluginRef, std::string>, int64_t> deliveries_;
};

}  // namespace refhost
