// The plug-in's life with the host: start-up, shut-down, and the library leaving memory and
// coming back.
#pragma once

#include "sp_messages.h"

namespace morvellan {

HostErr startupPlugin(HostMessage* message);
// Destroys the palette, frees the globals record when free is true, and clears the host's slot.
HostErr shutdownPlugin(HostMessage* message, bool free);
// Hands the globals record to the host's slot so that it survives the library being unloaded.
HostErr unloadPlugin(HostMessage* message);
// Takes the globals record back from the host's slot.
HostErr reloadPlugin(HostMessage* message);

}  // namespace morvellan
