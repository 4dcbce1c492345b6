/*
 * Routes each host message to the notifier, menu or plug-in group handler, matching its caller and
 * selector strings through the basic suite. The untyped message is cast to the record type that
 * this pair carries.
 */
#include "plugin/message_dispatch.h"

#include "ai_plugin_group.h"
#include "livecopy/live_copy_record.h"
#include "livecopy/notify_edits.h"
#include "livecopy/update_live_copy.h"
#include "plugin/host_codes.h"
#include "plugin/menus.h"
#include "plugin/notifications.h"

namespace morvellan {

HostErr dispatchMessage(const BasicSuite* basic, const char* caller, const char* selector,
                        void* message) {
  if (basic->isEqual(caller, CALLER_NOTIFIER) && basic->isEqual(selector, SELECTOR_NOTIFY)) {
    return handleNotifier(static_cast<NotifierMessage*>(message));
  }
  // A menu caller with any selector other than update or go falls through to the final answer of
  // 0.
  if (basic->isEqual(caller, CALLER_MENU)) {
    if (basic->isEqual(selector, SELECTOR_UPDATE)) {
      return updateMenu(static_cast<MenuMessage*>(message));
    }
    if (basic->isEqual(selector, SELECTOR_GO)) {
      return runMenuCommand(static_cast<MenuMessage*>(message));
    }
  }
  if (basic->isEqual(caller, CALLER_PLUGIN_GROUP)) {
    // Messages about one live copy leave the selection's classification as they found it.
    const SelectionMirrorKeeper keeper;
    if (basic->isEqual(selector, SELECTOR_UPDATE)) {
      return handleUpdateMessage(static_cast<PluginGroupMessage*>(message));
    }
    if (basic->isEqual(selector, SELECTOR_NOTIFY_EDITS)) {
      return handleNotifyEdits(static_cast<PluginGroupMessage*>(message));
    }
  }
  // A message nobody registered for has nothing to do.
  return HOST_NO_ERR;
}

}  // namespace morvellan
