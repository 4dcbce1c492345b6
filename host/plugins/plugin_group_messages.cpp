/*
 * Routes the plug-in group messages about one piece of plug-in art to the plug-in that owns the
 * art's class. ownerOf turns the art's class handle into a PluginArtOwner. Both senders build a
 * zeroed PluginGroupMessage from that answer and hand it to the plug-in manager's send.
 */
#include "host/plugins/plugin_group_messages.h"

#include "ai_plugin_group.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_classes.h"
#include "host/plugins/plugin_manager.h"
#include "host_errors.h"

namespace refhost {

PluginArtOwner ownerOf(Host& host, const Art& pluginArt) {
  PluginArtOwner owner;
  const PluginClass* owningClass = host.pluginClasses().find(pluginArt.pluginClass);
  // A class handle that no longer resolves, or a class with owner 0, marks the art as kept by the
  // host, so no plug-in is asked.
  if (owningClass == nullptr || owningClass->owner == 0) {
    owner.hostKept = true;
    return owner;
  }
  owner.pluginClass = owningClass->handle;
  Plugin* plugin = host.plugins().find(owningClass->owner);
  // A registered plug-in that has not been started leaves plugin null. Callers then treat it as
  // unreachable, not as host-kept.
  if (plugin != nullptr && plugin->started) owner.plugin = plugin;
  return owner;
}

HostErr sendPluginArtUpdate(Host& host, Art& pluginArt) {
  if (pluginArt.type != ArtType::PluginArt) return HOST_ERR_BAD_PARAMETER;
  const PluginArtOwner owner = ownerOf(host, pluginArt);
  if (owner.hostKept) {
    // Host-kept art has nothing for a plug-in to rebuild, so it is marked clean here.
    host.documents().setDirty(pluginArt, false);
    return HOST_NO_ERR;
  }
  if (owner.plugin == nullptr) return HOST_ERR_BAD_PARAMETER;
  PluginGroupMessage message{};
  message.pluginClass = owner.pluginClass;
  message.art = pluginArt.handle;
  return host.plugins().send(*owner.plugin, CALLER_PLUGIN_GROUP, SELECTOR_UPDATE, &message);
}

HostErr sendNotifyEdits(Host& host, Art& pluginArt, const EditNotice& notice) {
  const PluginArtOwner owner = ownerOf(host, pluginArt);
  // Edits to host-kept art, or to art whose owner cannot be reached, are dropped with success.
  if (owner.plugin == nullptr) return HOST_NO_ERR;
  PluginGroupMessage message{};
  message.pluginClass = owner.pluginClass;
  message.art = pluginArt.handle;
  message.time = notice.time;
  message.code = notice.code;
  message.subcode = notice.subcode;
  message.preEditArt = notice.preEdit != nullptr ? notice.preEdit->handle : 0;
  message.postEditArt = notice.postEdit != nullptr ? notice.postEdit->handle : 0;
  return host.plugins().send(*owner.plugin, CALLER_PLUGIN_GROUP, SELECTOR_NOTIFY_EDITS, &message);
}

}  // namespace refhost
