// Asking the plug-in that owns plug-in art to rebuild its result art now, before the art is
// expanded into plain art.
#pragma once

#include "host_types.h"

namespace morvellan {

// Sends the owner of the art's class the plug-in group update for the art, as the host would,
// and answers the failure to send, else the failure to end the message, else the owner's own
// answer. Art of no class, or of a class of the host's own (which the host keeps current
// itself), has no owner to ask: answers 0 without a message.
HostErr updatePluginArtNow(ArtHandle pluginArt);

}  // namespace morvellan
