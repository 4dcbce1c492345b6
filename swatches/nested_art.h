// Making art plain before it becomes a pattern's art: pattern art may hold neither symbol
// instances nor plug-in art.
#pragma once

#include "host_types.h"

namespace morvellan {

// Replaces every symbol instance and every plug-in art in the art (the art itself included) by
// plain art, pass after pass until a pass finds nothing to expand; symbols first in each pass.
// Each plug-in art's owner is asked to update it first. An instance is replaced by new art, so
// the art given should be a container; plug-in art keeps its handle. The first failure ends it.
HostErr expandNestedArt(ArtHandle art);

}  // namespace morvellan
