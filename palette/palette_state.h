// The palette's state update: classifies the selection into the globals record, which Make and
// the palette's commands work from, and sets every item of the palette from it.
#pragma once

#include "host_types.h"

namespace morvellan {

// Runs on every selection change while the palette exists. Ignores failures: what cannot be
// read keeps its previous value.
void refreshPaletteState();

// Classifies the selection again into the globals record, as work that outlives the click that
// asked for it must (a thumbnail's timer): answers whether that live copy is still the one
// selected. By then it may have been released, deleted, or another one chosen.
bool liveCopyStillSelected(ArtHandle liveCopy);

// Whether the live copy the palette shows is still there for a command to work on: with nothing
// selected the palette shows the live copy that holds the insertion point, which can go without
// news of the selection. When it is gone, the palette is brought up to date.
bool shownLiveCopyStillThere();

// The link button's tooltip, from Globals isLinked and selectionKind.
void setLinkTip(ItemRef linkButton);

}  // namespace morvellan
