// The plug-in's own notification, sent before it places or changes symbol definitions and at the
// end of a revert, so that other plug-ins that keep symbols in their objects let the coming
// edits through. The plug-in itself does not listen to it.
#pragma once

#include "host_types.h"

namespace morvellan {

inline constexpr const char* kAllowNotifyEditsNotifier =
    "Quorvanta Allow Notify Edits Updates Notifier";

// Broadcasts the notification with no data.
HostErr broadcastAllowNotifyEdits();

}  // namespace morvellan
