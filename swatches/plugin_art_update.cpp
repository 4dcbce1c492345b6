/*
 * Finds the plug-in that owns the art's class and sends it a plug-in group update message carrying
 * that class and the art. Once the message data is set up, it is emptied whether or not the send
 * worked, and only then are the failures reported.
 */
#include "swatches/plugin_art_update.h"

#include "ai_plugin_group.h"
#include "host_errors.h"
#include "plugin/suite_table.h"

namespace morvellan {

HostErr updatePluginArtNow(ArtHandle pluginArt) {
  PluginClassHandle pluginClass = 0;
  if (HostErr err = suite::pluginGroup->getPluginArtClass(pluginArt, &pluginClass)) return err;
  if (pluginClass == 0) return HOST_NO_ERR;
  PluginRef owner = 0;
  if (HostErr err = suite::pluginGroup->getPluginClassPlugin(pluginClass, &owner)) return err;
  if (owner == 0) return HOST_NO_ERR;

  PluginGroupMessage message{};
  if (HostErr err = suite::spInterface->setupMessageData(owner, &message.d)) return err;
  message.pluginClass = pluginClass;
  message.art = pluginArt;
  HostErr answer = HOST_NO_ERR;
  const HostErr sent = suite::spInterface->sendMessage(owner, CALLER_PLUGIN_GROUP, SELECTOR_UPDATE,
                                                       &message, &answer);
  // Emptied before either result is looked at, so a failed send still gives back what
  // setupMessageData prepared.
  const HostErr emptied = suite::spInterface->emptyMessageData(owner, &message.d);
  if (sent != HOST_NO_ERR) return sent;
  if (emptied != HOST_NO_ERR) return emptied;
  return answer;
}

}  // namespace morvellan
