// A swatch of a document's swatch list: a colour, with a name of its own or, for a pattern
// colour, its pattern's.
#pragma once

#include <string>

#include "host_types.h"

namespace refhost {

struct Document;

struct Swatch {
  SwatchHandle handle = 0;
  Document* document = nullptr;
  std::string name;  // empty: the swatch goes by its pattern's name
  HostColor color{};
};

}  // namespace refhost
