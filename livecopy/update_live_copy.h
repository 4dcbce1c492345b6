// The live copy's answer to the host's plug-in group update: its result art is rebuilt from its
// edit art, the tile's bounding box is found and kept rectangular, what was found is written to
// the record, and while the live copy is linked its pattern swatch or symbol is redefined.
#pragma once

#include "ai_plugin_group.h"

namespace morvellan {

// "AI Plugin Group"/"AI Update": updates the message's art and answers the result to the host.
HostErr handleUpdateMessage(PluginGroupMessage* message);

// Rebuilds the live copy's result art and marks it clean. The live copy named in Globals
// skipUpdateArt is skipped once; a symbol live copy whose edit art starts with an instance of its
// own symbol is left alone (Globals editState 4). A failing host call ends the update with its
// code and leaves the live copy dirty; what was done before stays.
HostErr updateLiveCopy(ArtHandle liveCopy);

// After a failed operation, which may have left the live copy half changed: its coming update
// (the host's, at the end of the operation, if the live copy waits for one) leaves the result
// art, and the swatch or symbol, as they were.
void holdBackUpdate(ArtHandle liveCopy);

// Deletes the children of art, first to last.
HostErr deleteChildren(ArtHandle art);
// Duplicates each child of source, first to last, with the placement relative to target. Inside
// at the bottom the copies keep the order of the originals.
HostErr duplicateChildrenInto(ArtHandle source, int16_t placement, ArtHandle target);

}  // namespace morvellan
