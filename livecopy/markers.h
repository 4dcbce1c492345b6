// Marking a tree of art for a later step, and moving marked art out of an edit art once the
// host's operation that brought it there is done.
#pragma once

#include "art/walk_policies.h"
#include "host_types.h"

namespace morvellan {

// Writes the integer key = 0 on art and on every object below it, through groups and compound
// paths but not into plug-in art or symbol definitions.
HostErr tagTree(ArtHandle art, const char* key);

// Runs action on every object under art, art included, whose dictionary holds key; *found tells
// whether it ran. What a moved object holds travels with it and is not moved on its own.
HostErr moveOutTagged(ArtHandle art, const char* key, ArtAction action, bool* found);

}  // namespace morvellan
