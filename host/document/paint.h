// How path art is painted: the style new paths get, which colours a style may hold, and what a
// style shows once a pattern it refers to is gone.
#pragma once

#include "ai_paint_style.h"

namespace refhost {

struct Art;
class Documents;

HostColor noColor();
HostColor rgbColor(HostReal red, HostReal green, HostReal blue);
// A pattern colour with the placement of a new swatch: no shift, 100% scale, no rotation,
// reflection or shear, the identity matrix.
HostColor patternColor(PatternHandle pattern);

// What a new path or compound path looks like: a white fill and a black stroke 1 point wide,
// as a drawing tool makes them.
HostPathStyle defaultPathStyle();

// Whether the colour is one a style may hold: no colour, RGB with components from 0 to 1, or a
// pattern that exists (checked by the caller through the pattern's handle).
bool isValidColorKind(const HostColor& color);

// Whether the art's style paints a pattern in its fill or stroke; with a handle, that pattern.
bool paintsPattern(const Art& art);
bool paintsPattern(const Art& art, PatternHandle pattern);

}  // namespace refhost
