// The palette's own menu, whose one entry toggles Show Clipped: whether a pattern live copy's
// result is clipped to its tile.
#pragma once

#include "adm_types.h"

namespace morvellan {

// The palette menu's entry at index, or null; an entry found gets its check mark from
// Globals showClipped first.
ListEntryRef showClippedEntry(DialogRef dialog, int32_t index);

// The palette menu's notify procedure: a choice of entry 0 toggles Show Clipped, and with a
// pattern live copy selected applies it to that live copy as one undoable step.
void HOST_API chooseShowClipped(ItemRef menuItem, AdmNotifierRef notifier);

}  // namespace morvellan
