// The order in which objects stack, as a person sees it in the layers.
#pragma once

#include <vector>

namespace refhost {

struct Art;

// The objects front to back, each once, as the selection lists them: layers front to back, each
// tree depth first and front to back, the edit art of plug-in art before its result art.
// Documents come in the order their first object was given, and art outside every layer (the
// art of a dictionary entry, a definition) after the layers, each tree in the order its first
// object was given. Costs the objects' depths (siblings compare by their numbers), never the
// whole document.
std::vector<Art*> inStackingOrder(const std::vector<Art*>& objects);

}  // namespace refhost
