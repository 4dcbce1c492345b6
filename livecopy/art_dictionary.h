// Typed access to single keys of an art object's dictionary. Each call takes the dictionary,
// does one thing and gives the reference back; art whose dictionary comes back null is left
// alone.
#pragma once

#include "art/art_keys.h"
#include "host_types.h"

namespace morvellan {

HostErr setArtBoolean(ArtHandle art, const char* key, bool value);
HostErr setArtInteger(ArtHandle art, const char* key, int32_t value);
// Reads a boolean entry into *flag, which the caller presets: a failed read leaves it alone and
// answers the read's code.
HostErr readArtBoolean(ArtHandle art, const char* key, HostBool* flag);
// artKnowsKey on the art's first child; false when there is none.
bool firstChildKnowsKey(ArtHandle art, const char* key);

// The first child of art and a reference to its dictionary, which the caller releases. *child
// is null, with 0 and no reference, when art has no children. Failing queries are answered.
HostErr firstChildDictionary(ArtHandle art, ArtHandle* child, DictionaryRef* dictionary);

}  // namespace morvellan
