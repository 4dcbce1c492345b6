// Making patterns and symbols from art as a person does, and placing instances. Each call is one
// operation of the application.
#pragma once

#include <string>
#include <vector>

#include "host/document/art.h"

namespace refhost {

class Host;
struct Pattern;

// A pattern named `name` from copies of the objects, with a swatch at the end of the list that
// paints it. The copies go into tile space flipped across the bottom of their bounds, so that a
// copy placed back shows them where they were. A backmost unpainted rectangle becomes the tile.
Pattern& definePattern(Host& host, const std::string& name, const std::vector<Art*>& objects);
// A listed symbol named `name` whose definition is a copy of the objects, as they stand.
Pattern& defineSymbol(Host& host, const std::string& name, const std::vector<Art*>& objects);
// An instance of the symbol at the insertion point, its definition centred on the point; it
// becomes the selection.
Art& placeInstance(Host& host, Pattern& symbol, HostPoint centre);

}  // namespace refhost
