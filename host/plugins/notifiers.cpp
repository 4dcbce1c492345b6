/*
 * Keeps plug-ins' notifier subscriptions and delivers broadcasts to them. Each subscription has a
 * handle in the handle table, so a broadcast finds it again by handle and skips any that were
 * removed. Deliveries are counted per plug-in and type.
 */
#include "host/plugins/notifiers.h"

#include <algorithm>

#include "ai_notifier.h"
#include "host/plugins/plugin_manager.h"

namespace refhost {

Notifier& Notifiers::add(PluginRef plugin, std::string_view name, std::string_view type) {
  auto added = std::make_unique<Notifier>();
  added->plugin = plugin;
  added->name = std::string(name);
  added->type = std::string(type);
  // The Notifier lives on the heap, so the handle and the returned reference stay valid as the
  // list grows.
  added->handle = handles_.add(added.get());
  notifiers_.push_back(std::move(added));
  return *notifiers_.back();
}

void Notifiers::removeAllOf(PluginRef plugin) {
  for (const auto& notifier : notifiers_) {
    // Handles go first, so a broadcast under way finds no removed subscription through find.
    if (notifier->plugin == plugin) handles_.remove(notifier->handle);
  }
  std::erase_if(notifiers_, [&](const auto& notifier) { return notifier->plugin == plugin; });
}

void Notifiers::broadcast(std::string_view type, void* data) {
  // By handle, not by position: a receiver may subscribe, or shut a plug-in down, meanwhile.
  std::vector<NotifierHandle> receivers;
  for (const auto& notifier : notifiers_) {
    if (notifier->type == type) receivers.push_back(notifier->handle);
  }
  // Subscriptions removed or whose plug-in is not started are skipped, not delivered.
  for (const NotifierHandle handle : receivers) {
    Notifier* notifier = find(handle);
    Plugin* plugin = notifier != nullptr ? plugins_.find(notifier->plugin) : nullptr;
    if (plugin == nullptr || !plugin->started) continue;
    // The receiver may drop its subscriptions while it reads the type.
    const std::string typeText = notifier->type;
    NotifierMessage message{};
    message.notifier = handle;
    message.type = typeText.c_str();
    message.notifyData = data;
    // The delivery is counted before the send, so a plug-in that asks for the count while handling
    // the message already sees this delivery.
    ++deliveries_[{plugin->ref, typeText}];
    plugins_.send(*plugin, CALLER_NOTIFIER, SELECTOR_NOTIFY, &message);
  }
}

int64_t Notifiers::deliveries(PluginRef plugin, std::string_view type) const {
  const auto it = deliveries_.find(std::make_pair(plugin, std::string(type)));
  return it == deliveries_.end() ? 0 : it->second;
}

}  // namespace refhost
