// A live copy that is deleted takes its private initial state with it.
#pragma once

#include "ai_plugin_group.h"

namespace morvellan {

// For a notify-edits message about a live copy being deleted (its pre-edit art is a live copy):
// takes the insertion point out of its edit art and removes the initial-state entry from the
// message art's record; a private symbol goes with it, a private pattern stays. Ignores every
// failure: always 0.
HostErr dropInitialState(PluginGroupMessage* message);

}  // namespace morvellan
