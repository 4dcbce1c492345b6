// What the plug-in knows of the sibling pattern plug-in: the class of its objects, the keys it
// writes into pattern tiles and result art, and which versions of it the plug-in works with.
#pragma once

#include <cstdint>

#include "host_types.h"

namespace morvellan {

// The plug-in group class of the sibling's objects.
inline constexpr const char* kSiblingClassName = "RavoDire class";

// On the first child of the group that stands for a sibling object in a pattern tile: an art
// entry holding a copy of the object's edit art.
inline constexpr const char* kSiblingEditArtKey = "QuorvantaKDea";
// On the bottom-most object of a sibling object's result art: its tile rectangle. Only the
// key's presence counts.
inline constexpr const char* kSiblingRectangleKey = "QuorvantaKDra";

// The plug-in's own marker on a plain group that stands for a sibling object: the group's
// children are that object's edit art. Only the key's presence counts.
inline constexpr const char* kSiblingMarkerKey = "QuorvantaIsKDea";

// Older versions of the sibling lack what the live copy engine relies on: only 1.1 and later
// (both numbers at least 1) are used.
constexpr bool isUsableSiblingVersion(int32_t major, int32_t minor) {
  return major >= 1 && minor >= 1;
}

// The tile rectangle of an expanded sibling object: group holds the object's result art as its
// last child, and the candidate is that art's last (bottom-most) child. Answers it with 0 when it
// carries kSiblingRectangleKey, else a null rectangle and 'PARM'; failing queries are answered as
// they are.
HostErr findSiblingRectangle(ArtHandle group, ArtHandle* rectangle);

}  // namespace morvellan
