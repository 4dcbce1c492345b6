#include "host/plugins/plugin_group_messages.h"

#include "ai_plugin_group.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_classes.h"
#include "host/plugins/plugin_manager.h"
#include "host_errors.h"

namespace refhost {

HostErr sendPluginArtUpdate(Host& host, Art& pluginArt) {
  if (pluginArt.type != ArtType::PluginArt) return HOST_ERR_BAD_PARAMETER;
  const PluginClass* owningClass = host.pluginClasses().find(pluginArt.pluginClass);
  if (owningClass == nullptr || owningClass->owner == 0) {
    host.documents().setDirty(pluginArt, false);
    return HOST_NO_ERR;
  }
  Plugin* owner = host.plugins().find(owningClass->owner);
  if (owner == nullptr || !owner->started) return HOST_ERR_BAD_PARAMETER;
  PluginGroupMessage message{};
  message.pluginClass = owningClass->handle;
  message.art = pluginArt.handle;
  return host.plugins().send(*owner, CALLER_PLUGIN_GROUP, SELECTOR_UPDATE, &message);
}

HostErr updatePluginArtNow(Host& host, Art& pluginArt) {
  sendPluginArtUpdate(host, pluginArt);
  return HOST_NO_ERR;
}

}  // namespace refhost
