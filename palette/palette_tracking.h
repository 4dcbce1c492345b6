// Modifier keys held on a palette button: recorded while the host tracks the click, read by the
// command the click leads to, cleared when that command ends.
#pragma once

#include "host_types.h"

namespace morvellan {

// Sets shiftDown, altDown and ctrlDown for each modifier held (never clears one), then answers
// the host's default tracking of the item.
HostBool HOST_API trackPaletteButton(ItemRef item, TrackerRef tracker);

// shiftDown, altDown and ctrlDown become false.
void clearModifierFlags();

}  // namespace morvellan
