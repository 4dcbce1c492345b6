// Which symbols a tree of art uses, looking where a plug-in's scope flags say.
#pragma once

#include <cstdint>
#include <vector>

#include "host_types.h"

namespace refhost {

struct Art;
class Documents;

// The symbols met, each once, in the order met (depth first, front to back). The scope bits are
// those of the symbol suite (SYMBOL_SCOPE_...). Symbols that are gone are not met.
std::vector<PatternHandle> symbolsUsedBy(const Documents& documents, const Art& art,
                                         uint32_t scope);

}  // namespace refhost
