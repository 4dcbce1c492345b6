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

// What a transformation moves besides the art's geometry (the bits of the transform suite).
struct TransformOptions {
  bool objects = true;        // anchors, handles and instance matrices
  bool fillPatterns = false;  // the placement matrix of pattern fills
  bool strokePatterns = false;
  bool resultArt = true;   // the result art of plug-in art, besides its edit art
  HostReal lineScale = 1;  // stroke widths are multiplied by it
};

// Transforms the art and everything inside it by the matrix, as the options say.
void transformArt(Art& art, const HostMatrix& matrix, const TransformOptions& options = {});

}  // namespace refhost
