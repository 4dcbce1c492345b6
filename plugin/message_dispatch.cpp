#include "plugin/message_dispatch.h"
#include "plugin/host_codes.h"

namespace morvellan {

HostErr dispatchMessage(const BasicSuite* /*basic*/, const char* /*caller*/,
                        const char* /*selector*/, void* /*message*/) {
  // Menus, notifiers and the live copy's plug-in group handlers are routed from here as they
  // are registered; a message nobody registered for has nothing to do.
  return HOST_NO_ERR;
}

}  // namespace morvellan
