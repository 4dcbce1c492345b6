// The three items the plug-in paints itself: the selection's name, the two state thumbnails and
// the link button.
#pragma once

#include "host_types.h"

namespace morvellan {

// The name of the swatch or symbol on offer, or what the selection is instead.
void HOST_API drawSelectionName(ItemRef item, DrawerRef drawer);
// The initial state (Globals sourceColor) and the current state (currentColor) as swatches.
void HOST_API drawInitialThumbnail(ItemRef item, DrawerRef drawer);
void HOST_API drawCurrentThumbnail(ItemRef item, DrawerRef drawer);
void drawStateThumbnail(ItemRef item, DrawerRef drawer, const HostColor& color);
// A closed or a broken link, for a selected live copy.
void HOST_API drawLinkIcon(ItemRef item, DrawerRef drawer);

}  // namespace morvellan
