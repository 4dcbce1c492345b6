// Redefining a pattern's art from art of the document.
#pragma once

#include "host_types.h"

namespace morvellan {

// Shown when the host refuses pattern art.
inline constexpr const char* kPatternInPatternAlert =
    "Patterns cannot contain anything painted with a pattern.";
inline constexpr const char* kUnusablePatternArtAlert =
    "The art contains elements that cannot be used in patterns.";

// Sets a copy of the art, made plain for tiling, as the pattern's art; the art itself is left
// as it is. The copy is flipped into tile space about the bottom edge of its tile: with
// clipToTile, the tile is the bounds of the art's backmost child and the copy is trimmed to it
// first (see trimToTile); without, it is the tile the host takes for the copy, so that art
// placed from a pattern gives that pattern back. Symbol instances and plug-in art in the copy
// are expanded. A refusal of the host other than 'PARM' is explained in an alert and answered
// with kAlertShown; the pattern then keeps its art. The copy never stays in the document.
HostErr setPatternArtFromArt(PatternHandle pattern, ArtHandle art, bool clipToTile);

}  // namespace morvellan
