// The options palette's window: made once the application has started, kept until the plug-in
// shuts down, its placement saved in the application's preferences.
#pragma once

#include "host_types.h"

namespace morvellan {

// Asks the host for the floating palette, which it builds through initPalette; the result goes
// to Globals paletteDialog (null when the host refused). Always answers 0.
HostErr createPalette(PluginRef plugin);

// The palette's initialisation procedure: takes the suites and a hold on the library for the
// palette's life, makes its items and menu, and places and shows it as last saved. Always 0.
HostErr HOST_API initPalette(DialogRef dialog);

// The palette's destroy procedure: saves its placement, visibility and Show Clipped, gives back
// the hold and the suites; answers the suites' release.
HostErr HOST_API destroyPalette(DialogRef dialog);

}  // namespace morvellan
