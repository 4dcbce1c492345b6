// Numbers that tell which of two siblings stands further back, compared in constant time, so that
// a selection can be put in document order without walking the children of its ancestors.
// Numbers are sparse: a new object takes one between its neighbours', and only when no number is
// left between them are a few neighbours numbered anew.
#pragma once

namespace refhost {

struct Art;

// Gives art, just linked among its siblings, a number between its neighbours'.
void numberAmongSiblings(Art& art);

}  // namespace refhost
