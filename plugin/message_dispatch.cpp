#include "plugin/message_dispatch.h"
#include "plugin/host_codes.h"
#include "plugin/notifications.h"

namespace morvellan {

HostErr dispatchMessage(const BasicSuite* basic, const char* caller, const char* selector,
                        void* message) {
  if (basic->isEqual(caller, CALLER_NOTIFIER) && basic->isEqual(selector, SELECTOR_NOTIFY)) {
    return handleNotifier(static_cast<NotifierMessage*>(message));
  }
  // Menus and the live copy's plug-in group handlers are routed from here as they are
  // registered; a message nobody registered for has nothing to do.
  return HOST_NO_ERR;
}

}  // namespace morvellan
