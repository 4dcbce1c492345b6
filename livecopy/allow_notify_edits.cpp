/*
 * Sends the plug-in's notification through the notifier suite and answers the broadcast's code.
 */
#include "livecopy/allow_notify_edits.h"

#include "plugin/suite_table.h"

namespace morvellan {

HostErr broadcastAllowNotifyEdits() {
  return suite::notifier->broadcastNotifier(kAllowNotifyEditsNotifier, nullptr);
}

}  // namespace morvellan
