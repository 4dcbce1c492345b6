// Removing the swatch or symbol entries of a live copy's record when the live copy goes.
#pragma once

#include "host_types.h"

namespace morvellan {

// Removes the pattern entry under key, if there is one; with deletePattern the pattern it names
// is deleted first. Failures are not reported: answers 0.
HostErr removeSwatchEntry(DictionaryRef dictionary, const char* key, bool deletePattern);

// Removes the symbol entry under key, if there is one, and deletes the symbol it names, which
// belongs to the live copy alone. Failures are not reported: answers 0.
HostErr removeSymbolEntry(DictionaryRef dictionary, const char* key);

}  // namespace morvellan
