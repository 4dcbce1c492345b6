// Whether a document still shows a pattern through paint, wherever its art lies.
#pragma once

#include "host_types.h"

namespace refhost {

struct Document;

// Whether any art of the document is painted with the pattern: in its layers (the edit and
// result art of plug-in art included), in the definitions of its symbols, and in the art that
// its dictionaries and those of its objects hold.
bool isPaintedWith(const Document& document, PatternHandle pattern);

}  // namespace refhost
