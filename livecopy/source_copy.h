// Placing a copy of a pattern's tile art or of a symbol's definition into an edit art, as Make
// and the revert to the initial state do.
#pragma once

#include "host_types.h"

namespace morvellan {

// Shown when a symbol's definition already holds a live copy; a live copy may not hold itself.
inline constexpr const char* kSymbolHoldsLiveCopyAlert =
    "The selected symbol already contains a Morvellan object and cannot be further edited with "
    "Morvellan. You can still expand the symbol or edit it with other Illustrator tools.";

// Places a copy of the pattern's tile art (flipped back to page space) or of the symbol's
// definition at the bottom of editArt, with every object inside it selected; *copy is the placed
// art. The copy is made in a temporary group on top of the current layer, which goes again:
// after a failure nothing else is left there, and *copy is null unless the copy reached editArt.
// Should the host refuse to delete the group, it is named in *leftover (when given), for a caller
// that gives up on the copy to try once more. A symbol whose definition holds a live copy is
// refused with an alert and kAlertShown.
HostErr placeSourceCopy(PatternHandle reference, ArtHandle editArt, bool isPattern, ArtHandle* copy,
                        ArtHandle* leftover = nullptr);

}  // namespace morvellan
