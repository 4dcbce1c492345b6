// Sibling objects in a live copy's result: each becomes plain art, a group holding a copy of
// what it shows, so that the pattern tile made from the result needs no sibling plug-in to draw.
#pragma once

#include "host_types.h"

namespace morvellan {

// Replaces every sibling object below group (group itself excluded) by a group holding a copy of
// its result art. *siblingFound tells whether there was one, *severalSiblings whether there were
// more. With lookForRectangle, *siblingRectangle is the tile rectangle of the last object
// replaced, or null; the rectangles of the objects before it are deleted. The rectangle search
// fails quietly.
HostErr expandSiblingObjects(ArtHandle group, bool lookForRectangle, ArtHandle* siblingRectangle,
                             bool* siblingFound, bool* severalSiblings);

}  // namespace morvellan
