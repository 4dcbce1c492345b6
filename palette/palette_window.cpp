/*
 * Makes, initialises and tears down the floating palette. createPalette asks the host for the
 * dialog and names initPalette, which the host calls to build it. initPalette takes plug-in access
 * and the suites, installs destroyPalette, the menu and the items, and applies the saved dock
 * group, dock code, location, visibility and Show Clipped. destroyPalette writes those preferences
 * back and releases what initPalette acquired, so the two must stay paired.
 */
#include "palette/palette_window.h"

#include <cstring>

#include "adm_types.h"
#include "host_errors.h"
#include "palette/palette_items.h"
#include "palette/palette_layout.h"
#include "palette/palette_menu.h"
#include "palette/palette_tracking.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

// Attaches nothing when the dialog has no menu item. The menu id is set only when the item's list
// can be had.
void attachPaletteMenu(DialogRef dialog) {
  ItemRef menuItem = 0;
  if (suite::admDialog->getItem(dialog, ADM_DIALOG_MENU_ITEM, &menuItem) != HOST_NO_ERR ||
      menuItem == 0) {
    return;
  }
  suite::admItem->setNotifyProc(menuItem, chooseShowClipped);
  AdmListRef list = 0;
  if (suite::admItem->getList(menuItem, &list) == HOST_NO_ERR) {
    suite::admList->setMenuId(list, kPaletteMenuId);
  }
}

// The saved location, or the centre of the main screen on a first start.
HostPoint paletteLocation() {
  HostPixelRect screen{};
  suite::admBasic->getScreenDimensions(&screen);
  // The centre uses half the screen's width and height, not offset by the screen's left and top.
  // For example, 1920x1080 gives (960, 540).
  HostPoint location{static_cast<HostReal>((screen.right - screen.left) / 2),
                     static_cast<HostReal>((screen.bottom - screen.top) / 2)};
  suite::preference->getPointPreference(kPaletteName, kPrefLocation, &location);
  return location;
}

void placePalette(DialogRef dialog) {
  int32_t width = kPaletteWidth;
  int32_t height = kPaletteHeight;
  int32_t version = 0;
  if (suite::runtime->getAppMajorVersion(&version) == HOST_NO_ERR &&
      version >= kSlimPaletteVersion) {
    width = kSlimPaletteWidth;
    height = kSlimPaletteHeight;
  }
  const HostPoint location = paletteLocation();
  // The point becomes the top-left corner, which matches the bounds.left and bounds.top that
  // destroyPalette saves.
  const auto left = static_cast<int32_t>(location.h);
  const auto top = static_cast<int32_t>(location.v);
  const HostPixelRect bounds{left, top, left + width, top + height};
  suite::admDialog->setBoundsRect(dialog, &bounds);
}

}  // namespace

HostErr createPalette(PluginRef plugin) {
  DialogRef dialog = 0;
  if (suite::admDialog->create(plugin, kPaletteName, kPaletteDialogId, kPaletteStyle, initPalette,
                               nullptr, 0, &dialog) != HOST_NO_ERR) {
    // On refusal the dialog is stored as null, yet 0 is still answered. Callers learn of the
    // failure only through Globals paletteDialog.
    dialog = 0;
  }
  gGlobals->paletteDialog = dialog;
  return HOST_NO_ERR;
}

HostErr HOST_API initPalette(DialogRef dialog) {
  char dockGroup[kDockGroupLength];
  // The default is copied in first so that a missing dock-group preference leaves it in place.
  std::strcpy(dockGroup, kDefaultDockGroup);

  PluginRef plugin = 0;
  suite::admDialog->getPluginRef(dialog, &plugin);
  AppContextRef context = 0;
  // The app context pushed here is popped just before returning.
  suite::context->pushAppContext(plugin, &context);
  suite::access->acquirePlugin(plugin, &gGlobals->pluginAccess);
  // Held for the palette's whole life: the host calls its procedures outside the plug-in's
  // messages.
  acquireSuites(gGlobals->basicSuite);

  suite::admDialog->setDestroyProc(dialog, destroyPalette);
  attachPaletteMenu(dialog);

  // Set to false first, so a missing preference leaves Show Clipped off.
  gGlobals->showClipped = false;
  suite::preference->getBooleanPreference(kPaletteName, kPrefShowClipped, &gGlobals->showClipped);
  clearModifierFlags();

  // The items must exist before placement and before the menu entry is labelled.
  createPaletteItems(dialog);

  int32_t dockCode = kDefaultDockCode;
  suite::preference->getStringPreference(kPaletteName, kPrefDockGroup, dockGroup, kDockGroupLength);
  suite::preference->getIntegerPreference(kPaletteName, kPrefDockCode, &dockCode);
  placePalette(dialog);
  suite::admDialogGroup->setDialogGroupInfo(dialog, dockGroup, dockCode);

  // showClippedEntry also sets the check mark from showClipped, so it must run after the
  // preference has been read.
  if (ListEntryRef entry = showClippedEntry(dialog, 0)) {
    suite::admEntry->setText(entry, kShowClippedText);
  }
  HostBool visible = true;
  suite::preference->getBooleanPreference(kPaletteName, kPrefVisible, &visible);
  suite::admDialog->show(dialog, visible);

  suite::context->popAppContext(context);
  return HOST_NO_ERR;
}

HostErr HOST_API destroyPalette(DialogRef dialog) {
  char dockGroup[kDockGroupLength] = "";
  int32_t dockCode = 0;
  // The dock group and dock code are saved only when the host reports them.
  if (suite::admDialogGroup->getDialogGroupInfo(dialog, dockGroup, kDockGroupLength, &dockCode) ==
      HOST_NO_ERR) {
    suite::preference->setStringPreference(kPaletteName, kPrefDockGroup, dockGroup);
    suite::preference->setIntegerPreference(kPaletteName, kPrefDockCode, dockCode);
  }
  HostPixelRect bounds{};
  if (suite::admDialog->getBoundsRect(dialog, &bounds) == HOST_NO_ERR) {
    const HostPoint location{static_cast<HostReal>(bounds.left), static_cast<HostReal>(bounds.top)};
    suite::preference->setPointPreference(kPaletteName, kPrefLocation, location);
  }
  suite::preference->setBooleanPreference(kPaletteName, kPrefVisible,
                                          suite::admDialog->isVisible(dialog));
  suite::preference->setBooleanPreference(kPaletteName, kPrefShowClipped, gGlobals->showClipped);
  // The access taken in initPalette is given back and its handle cleared. The suites are released
  // last, and their result becomes the answer.
  suite::access->releasePlugin(gGlobals->pluginAccess);
  gGlobals->pluginAccess = 0;
  return releaseSuites(gGlobals->basicSuite);
}

}  // namespace morvellan
