// The palette's state update: classifies the selection into the globals record, which Make and
// the palette's commands work from, and sets every item of the palette from it.
#pragma once

#include "host_types.h"

namespace morvellan {

// Runs on every selection change while the palette exists. Ignores failures: what cannot be
// read keeps its previous value.
void refreshPaletteState();

// The link button's tooltip, from Globals isLinked and selectionKind.
void setLinkTip(ItemRef linkButton);

}  // namespace morvellan
