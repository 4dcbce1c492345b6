/*
 * Keeps the plug-in's menu items in step with the palette and the current color. updateMenu sets
 * the check mark and enabled states from the palette dialog and gGlobals. runMenuCommand toggles
 * the palette, or hands any other item to the live copy command. Both dereference gGlobals, so
 * they need the record that start-up created.
 */
#include "plugin/menus.h"

#include "host_errors.h"
#include "livecopy/live_copy_command.h"
#include "palette/palette_items.h"
#include "palette/palette_layout.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

bool paletteVisible() {
  return gGlobals->paletteDialog != 0 && suite::admDialog->isVisible(gGlobals->paletteDialog);
}

// The menu and the palette always agree: Make is offered exactly when the palette offers it.
bool makeButtonEnabled() {
  const ItemRef makeButton = paletteItem(kMakeItem);
  // An item reference of 0 counts as a disabled button, so Make stays disabled while the palette
  // has no such item.
  return makeButton != 0 && suite::admItem->isEnabled(makeButton);
}

void setEnabled(MenuItemHandle item, bool enabled) {
  if (enabled) {
    suite::menu->enableItem(item);
  } else {
    suite::menu->disableItem(item);
  }
}

}  // namespace

HostErr updateMenu(MenuMessage* message) {
  const MenuItemHandle item = message->menuItem;
  const Globals& g = *gGlobals;
  if (item == g.paletteMenuItem) {
    suite::menu->checkItem(item, paletteVisible());
  } else if (item == g.makeMenuItem) {
    setEnabled(item, makeButtonEnabled());
  } else if (item == g.releaseMenuItem) {
    setEnabled(item, g.currentColor.kind == HOST_COLOR_PATTERN);
  } else {
    suite::menu->disableItem(item);
  }
  return HOST_NO_ERR;
}

HostErr runMenuCommand(MenuMessage* message) {
  if (message->menuItem == gGlobals->paletteMenuItem) {
    if (gGlobals->paletteDialog != 0) {
      // A visible palette is hidden and a hidden one is shown. Without a palette the command does
      // nothing but still answers 0.
      suite::admDialog->show(gGlobals->paletteDialog, !paletteVisible());
    }
    return HOST_NO_ERR;
  }
  return runLiveCopyCommand(message);
}

}  // namespace morvellan
