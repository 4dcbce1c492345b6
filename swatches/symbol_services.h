// Naming and creating symbols: the private initial-state symbol a symbol live copy keeps, and
// the new symbol of the palette's New command. Names are NUL-terminated, in buffers of
// kNameLength (64) bytes, at most 63 characters.
#pragma once

#include "host_types.h"

namespace morvellan {

// Reads the symbol's name into the 64-byte buffer (empty when it cannot be read).
HostErr getSymbolName(PatternHandle symbol, char* buffer);

// Names the symbol after name, made unique among the document's symbols by the host.
HostErr setSymbolBaseName(PatternHandle symbol, const char* name);

// A new listed symbol holding a copy of the definition of the current live copy's symbol
// (Globals currentColor). An empty name gives it baseName made unique; a typed name is taken
// exactly, and a name the host refuses is explained in an alert and answered with 'NA*!' so that
// the name dialog asks again. On any failure no new symbol is left behind.
HostErr newSymbol(const char* name, const char* baseName);

// Make's initial state of a symbol live copy: a new unlisted symbol holding a copy of art, named
// after the source symbol with "__" appended (or the host's unique variant of that), set as a
// symbol entry under key in the dictionary. A symbol that did not reach the dictionary is deleted
// again, so a failure leaves no symbol nothing refers to.
HostErr storeInitialSymbol(DictionaryRef dictionary, const char* key, ArtHandle art,
                           PatternHandle sourceSymbol);

}  // namespace morvellan
