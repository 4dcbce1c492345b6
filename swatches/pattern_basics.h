// The small pattern operations that the pattern and symbol services share. The host keeps
// symbols as a kind of pattern, so the name and art operations take symbols too.
#pragma once

#include "host_types.h"

namespace morvellan {

// Pattern and symbol names: NUL-terminated, in buffers of kNameLength (64) bytes, at most 63
// characters.

// Reads the pattern's (or symbol's) name into the 64-byte buffer as a NUL-terminated string.
HostErr getPatternName(PatternHandle pattern, char* buffer);
// Names the pattern exactly after the NUL-terminated name in the 64-byte buffer. The host's
// refusal ('NAM?' for a name in use) is answered unchanged.
HostErr setPatternName(PatternHandle pattern, char* buffer);
// Turns the name in the 64-byte buffer, in place, into a pattern name the document does not
// have yet, of at most 63 characters.
HostErr makeUniquePatternName(char* buffer);
// Sets a copy of the art of `from` as the art of `to`; `from` keeps its own.
HostErr copyPatternArt(PatternHandle from, PatternHandle to);
// The art paints neither a fill nor a stroke.
bool isUnpainted(ArtHandle art);
// The art's style can be read and has no attributes of its own.
bool hasPlainStyle(ArtHandle art);

}  // namespace morvellan
