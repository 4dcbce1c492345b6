// The "AI Plugin Group" messages the host sends the owner of plug-in art.
#pragma once

#include "host_types.h"

namespace refhost {

class Host;
struct Art;

// Asks the owner of the plug-in art to rebuild its result art now ("AI Update") and answers the
// owner's reply. Art without a class, and art of the host's own classes (symbol sets, whose
// result art the host keeps current), need nothing: 0. An owner that cannot be reached (not
// started, or disabled) answers 'PARM'.
HostErr sendPluginArtUpdate(Host& host, Art& pluginArt);

// A plug-in's request to update plug-in art at once: the owner's reply stays with the owner,
// which reports its own failures; only the host's own refusals are answered.
HostErr updatePluginArtNow(Host& host, Art& pluginArt);

}  // namespace refhost
