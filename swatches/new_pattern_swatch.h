// Making a new pattern swatch from a pattern, as the New command of the palette does.
#pragma once

#include "host_types.h"

namespace morvellan {

// Shown when the host refuses the name of a new pattern.
inline constexpr const char* kNameInUseAlert =
    "That name is already in use. Please choose another.";
inline constexpr const char* kInvalidNameAlert = "Invalid name. Please choose another.";

// A new pattern with a copy of the source's art, named name, with a new swatch at the end of the
// current document's swatch list. A name longer than 63 characters is cut to 63, as the name
// field would have cut it. An empty name is derived from the base name when a swatch of that
// name exists (looked up only with useBaseSwatch), else "New Pattern", and made unique. The new
// swatch takes the pattern placement of that base swatch when its colour is a pattern, else the
// default placement. A name the host refuses is explained in an alert and answered with
// kNameRefused. When the swatch list gives no swatch, the pattern stays without one and the
// answer is 0. On every failure the new pattern and swatch are gone again.
HostErr newPatternSwatch(PatternHandle source, const char* name, const char* baseName,
                         bool useBaseSwatch);

}  // namespace morvellan
