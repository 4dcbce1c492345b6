// How the stand-in sibling draws its objects: the result art holds a copy of the edit art above
// a tile rectangle at the bottom (the bounds of the edit art, unpainted), which carries the key
// the pattern plug-in looks for.
#pragma once

#include "host_types.h"
#include "kaleidra/suites.h"

namespace kaleidra {

// On the bottom-most object of the result art: the object's tile rectangle.
inline constexpr const char* kTileRectangleKey = "QuorvantaKDra";

// Rebuilds the result art of one object, also of objects another plug-in created and filled,
// and marks it clean. Answers the first failing host call.
HostErr rebuildResultArt(const Suites& suites, ArtHandle object);

}  // namespace kaleidra
