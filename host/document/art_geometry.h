// The geometry of whole art trees: their bounds on the page and their transformation.
#pragma once

#include "host_types.h"

namespace refhost {

struct Art;
class Documents;

// Symbols inside symbol definitions are followed this deep, no further: a definition cannot
// hold its own symbol, but a damaged document could.
inline constexpr int kMaxSymbolNesting = 64;

// The smallest rectangle around the anchors and handles of every path of the art, through the
// instance matrices above them; a clip group counts its clipping paths only, plug-in art its
// result art. The empty rectangle (all 0) for art without geometry.
HostRect artBounds(const Art& art, const Documents& documents);

// Moves every point of the art by the matrix: path anchors and handles, instance matrices, and
// the edit and result art of plug-in art.
void transformArt(Art& art, const HostMatrix& matrix);

}  // namespace refhost
