// Routes the host's messages to their handlers.
#pragma once

#include "sp_messages.h"

namespace morvellan {

// Menu, notifier and plug-in group messages. Pairs without a handler answer 0.
HostErr dispatchMessage(const BasicSuite* basic, const char* caller, const char* selector,
                        void* message);

}  // namespace morvellan
