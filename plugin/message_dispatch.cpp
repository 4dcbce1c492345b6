#include "plugin/message_dispatch.h"
#include "plugin/host_codes.h"
#include "plugin/menus.h"
#include "plugin/notifications.h"

namespace morvellan {

HostErr dispatchMessage(const BasicSuite* basic, const char* caller, const char* selector,
                        void* message) {
  if (basic->isEqual(caller, CALLER_NOTIFIER) && basic->isEqual(selector, SELECTOR_NOTIFY)) {
    return handleNotifier(static_cast<NotifierMessage*>(message));
  }
  if (basic->isEqual(caller, CALLER_MENU)) {
    if (basic->isEqual(selector, SELECTOR_UPDATE)) {
      return updateMenu(static_cast<MenuMessage*>(message));
    }
    if (basic->isEqual(selector, SELECTOR_GO)) {
      return runMenuCommand(static_cast<MenuMessage*>(message));
    }
  }
  // The live copy's plug-in group handlers are routed from here once they exist; a message
  // nobody registered for has nothing to do.
  return HOST_NO_ERR;
}

}  // namespace morvellan
