// Small art-tree operations shared by the live copy engine and the sibling object walks.
#pragma once

#include "host_types.h"

namespace morvellan {

// Moves every child of *container into target, each to the bottom, so the children keep their
// order behind target's earlier contents; then deletes the emptied container and nulls
// *container. The first failing host call ends the operation with its code.
HostErr moveChildrenInto(ArtHandle* container, ArtHandle target);

// The nearest object, art itself first, then up through its parents, that is plug-in art of
// pluginClass (of any class when pluginClass is null). *found is null, with 0, when there is
// none. A failing query is answered as it is.
HostErr findEnclosingLiveCopy(ArtHandle art, ArtHandle* found, PluginClassHandle pluginClass);

}  // namespace morvellan
