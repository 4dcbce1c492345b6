// The plug-in's menu items after start-up: their states before a menu shows, and what choosing
// one does.
#pragma once

#include "ai_menu.h"

namespace morvellan {

// Make follows the palette's Make button, Release a selected live copy, the palette item's check
// mark the palette's visibility; any other item is disabled. Always answers 0.
HostErr updateMenu(MenuMessage* message);

// The palette item shows or hides the palette; Make and Release run the live copy command.
HostErr runMenuCommand(MenuMessage* message);

}  // namespace morvellan
