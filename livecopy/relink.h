// Writing a live copy's current appearance back into its swatch or symbol, as the palette's Link
// command does once the link is on again, and as every update of a linked pattern live copy does.
#pragma once

#include "host_types.h"

namespace morvellan {

// Redefines the pattern's tile art from art (trimmed to its tile when clip is set); with an edit
// art, also stores a copy of it in the swatch so that sibling objects can be brought back.
HostErr pushToPattern(PatternHandle pattern, ArtHandle art, bool clip, ArtHandle editArt,
                      ArtHandle resultArt);

// Pushes the live copy's result into its current pattern swatch (Globals currentColor). A
// failure is reported here; answers 1 then, else 0.
HostErr relinkPattern(ArtHandle liveCopy);
// Sets the symbol's definition from the live copy's result. A failure is reported here; answers
// 1 then, else 0.
HostErr relinkSymbol(PatternHandle symbol, ArtHandle liveCopy);

}  // namespace morvellan
