// The swatch or symbol that the live copy record loaded last links to.
#pragma once

#include "plugin/globals.h"

namespace morvellan {

// Globals currentColor's reference, or null when the record named no swatch or symbol: the
// reference of a colour of another kind may be left over from an earlier live copy, and the
// host reads a null symbol as "any symbol".
inline PatternHandle linkedReference() {
  const HostColor& color = gGlobals->currentColor;
  return color.kind == HOST_COLOR_PATTERN ? color.pattern : 0;
}

}  // namespace morvellan
