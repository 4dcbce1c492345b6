// Whether art carries a dictionary key: the one question the walks and the live copy record ask
// of every object's dictionary.
#pragma once

#include "host_types.h"

namespace morvellan {

// True when the art's dictionary holds the key; a dictionary that cannot be had counts as not
// holding it. The dictionary reference is always given back.
bool artKnowsKey(ArtHandle art, const char* key);

}  // namespace morvellan
