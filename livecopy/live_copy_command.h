// The menu command behind both Make and Release, reached from the Morvellan submenu and from
// the palette's Make button.
#pragma once

#include "ai_menu.h"

namespace morvellan {

// Deselects the current layer's top group, runs the release step over the selected art (for
// Release), and for Make names the undo step and builds a live copy.
HostErr runLiveCopyCommand(MenuMessage* message);

}  // namespace morvellan
