// The initial state of a live copy made from a pattern swatch: a private copy of the pattern.
#pragma once

#include "host_types.h"

namespace morvellan {

// Makes a new pattern without a swatch, named after the source with "__" appended (shortened to
// fit 63 characters, then made unique), whose art is the art given flipped into tile space
// without clipping; and sets under key in the dictionary a pattern entry that refers to it. A
// failure after the pattern was made deletes it again, so that no pattern is left that nothing
// refers to.
HostErr storeInitialPattern(DictionaryRef dictionary, const char* key, ArtHandle art,
                            PatternHandle source);

}  // namespace morvellan
