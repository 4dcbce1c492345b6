// The host's notifications the plug-in subscribed to.
#pragma once

#include "ai_notifier.h"

namespace morvellan {

// "AI Notifier" / "AI Notify". When the application has started: looks up the sibling
// plug-in's class (the palette is created here too). When the selection changes: the palette
// follows it. Always 0: neither may fail the host's broadcast.
HostErr handleNotifier(NotifierMessage* message);

// Decides siblingClass: the sibling's class when it is registered at a version the plug-in
// works with, else null.
void findSiblingClass();

}  // namespace morvellan
