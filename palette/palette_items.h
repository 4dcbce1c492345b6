// The palette's items: made in code, in a fixed order, each with its rectangle, pictures, text
// and procedures.
#pragma once

#include "host_types.h"

namespace morvellan {

// Creates every item of the palette. A host call that fails leaves that item without the
// property; nothing is answered.
void createPaletteItems(DialogRef dialog);

// The palette's item of that number, or null when the palette or the item cannot be had.
ItemRef paletteItem(int32_t itemId);

// The plug-in whose dialog holds the item (null when it cannot be had): what the commands
// report through and hand to the operations that report their own failures.
PluginRef pluginOfItem(ItemRef item);

}  // namespace morvellan
