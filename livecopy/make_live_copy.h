// Make: the pattern swatch or symbol the palette's last state update found becomes a live copy,
// plug-in art whose edit art holds an editable copy of the tile art or definition and whose
// dictionary holds the live copy record.
#pragma once

#include <cstdint>

#include "host_types.h"

namespace morvellan {

// Builds a live copy on top of the current layer from Globals sourceColor and selectionKind,
// with the record keys in their order, and aims the insertion point into its edit art. On a
// failure the half-built live copy is deleted again, with the private initial state it stored.
// *liveCopy is null on return.
HostErr makeLiveCopy(ArtHandle* liveCopy, uint32_t privateData);

// What a placed copy of a pattern's tile becomes in the edit art; also the revert's finish.
HostErr finishPatternCopy(ArtHandle copy, ArtHandle editArt, bool hadSiblingArt, bool altDown);
// A copied symbol definition: a group gives up its children to the edit art.
HostErr finishSymbolCopy(ArtHandle copy, ArtHandle editArt);

}  // namespace morvellan
