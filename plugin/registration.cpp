/*
 * Registers the plug-in with the host at start-up and looks up other plug-ins' classes by name.
 * setUpPlugin adds the live copy class, a submenu with Make and Release, the palette's menu item
 * and two notifiers. It stores each handle in gGlobals, where the menu and notifier code compare
 * incoming messages against them. Listed menu texts are read from the plug-in's string list and
 * passed to the host as counted strings.
 */
#include "plugin/registration.h"

#include <cstring>

#include "ai_menu.h"
#include "plugin/counted_string.h"
#include "plugin/globals.h"
#include "plugin/host_codes.h"
#include "plugin/resource_ids.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

constexpr const char* kSubmenuKey = "Quorvanta Morvellan group";
constexpr const char* kSubmenuGroup = "Quorvanta Morvellan group";
constexpr const char* kMakeKey = "Quorvanta Morvellan make menu";
constexpr const char* kReleaseKey = "Quorvanta Morvellan release menu";
constexpr const char* kPaletteKey = "Morvellan Options Menu Item";
constexpr const char* kPaletteItemText = "Show Morvellan Options";
constexpr const char* kPaletteItemShortText = "Morvellan";
// Indexes of the menu texts in their string list.
constexpr int32_t kSubmenuTitle = 1;
constexpr int32_t kMakeTitle = 2;
constexpr int32_t kReleaseTitle = 3;
constexpr int32_t kMenuTextLength = 256;  // 255 characters and the NUL, or the length byte

// Adds an item with a text of the plug-in's string list to a menu group.
HostErr addListedItem(HostMessage* message, const char* key, const char* group, int32_t index,
                      int32_t options, MenuItemHandle* item) {
  char text[kMenuTextLength] = "";
  if (HostErr err = suite::admBasic->getIndexString(message->self, kMenuStringListId, index, text,
                                                    kMenuTextLength)) {
    return err;
  }
  // The host takes menu titles as counted strings, so the text is converted inside its own buffer
  // just before the call.
  const unsigned char* counted = toCountedString(text);
  return suite::menu->addMenuItem(message->self, key, group, counted, options, item);
}

// Object > Morvellan > Make and Release.
HostErr addSubmenu(HostMessage* message) {
  MenuItemHandle parent = 0;
  if (HostErr err =
          addListedItem(message, kSubmenuKey, MENU_GROUP_OBJECT_PATHS, kSubmenuTitle, 0, &parent)) {
    return err;
  }
  MenuGroupHandle group = 0;
  // This name is also the group that Make and Release are added to below, so the two strings have
  // to stay equal.
  if (HostErr err = suite::menu->addMenuGroupAsSubMenu(kSubmenuGroup, 0, parent, &group)) {
    return err;
  }
  // A zero group handle with no error is still treated as a failure, answered with the host's
  // no-menu-group code.
  if (group == 0) return HOST_ERR_NO_MENU_GROUP;
  if (HostErr err = addListedItem(message, kMakeKey, kSubmenuGroup, kMakeTitle,
                                  MENU_ITEM_WANTS_UPDATE, &gGlobals->makeMenuItem)) {
    return err;
  }
  return addListedItem(message, kReleaseKey, kSubmenuGroup, kReleaseTitle, MENU_ITEM_WANTS_UPDATE,
                       &gGlobals->releaseMenuItem);
}

// Window > Morvellan shows and hides the palette.
HostErr addPaletteItem(HostMessage* message) {
  char text[kMenuTextLength];
  // This text is fixed rather than listed. It is copied into a writable buffer because the
  // counted-string conversion works in place.
  std::strcpy(text, kPaletteItemText);
  if (HostErr err = suite::menu->addMenuItem(message->self, kPaletteKey, MENU_GROUP_TOOL_PALETTES,
                                             toCountedString(text), MENU_ITEM_WANTS_UPDATE,
                                             &gGlobals->paletteMenuItem)) {
    return err;
  }
  // Once the item exists, its text is replaced by the shorter one.
  suite::menu->setItemText(gGlobals->paletteMenuItem, kPaletteItemShortText);
  return HOST_NO_ERR;
}

}  // namespace

HostErr setUpPlugin(HostMessage* message) {
  // Reset so that these handles read as 0 until their owners set them.
  gGlobals->paletteDialog = 0;
  gGlobals->skipUpdateArt = 0;
  gGlobals->insertionArt = 0;
  gGlobals->siblingClass = 0;

  HostErr result = suite::pluginGroup->addPluginClass(
      message->self, kLiveCopyClassName, kLiveCopyClassMajor, kLiveCopyClassMinor,
      kLiveCopyClassDescription, kLiveCopyClassOptions, &gGlobals->liveCopyClass);
  if (result == HOST_NO_ERR) result = addSubmenu(message);
  if (result == HOST_NO_ERR) result = addPaletteItem(message);
  if (result == HOST_NO_ERR) {
    result =
        suite::notifier->addNotifier(message->self, kNotifierName, NOTIFIER_ART_SELECTION_CHANGED,
                                     &gGlobals->selectionChangedNotifier);
  }
  if (result == HOST_NO_ERR) {
    result = suite::notifier->addNotifier(
        message->self, kNotifierName, NOTIFIER_APPLICATION_STARTED, &gGlobals->appStartedNotifier);
  }
  return result;
}

HostErr findPluginGroupClass(const char* name, PluginClassHandle* found) {
  *found = 0;
  int32_t count = 0;
  if (HostErr err = suite::pluginGroup->countPluginClasses(&count)) return err;
  for (int32_t index = 0; index < count; ++index) {
    PluginClassHandle candidate = 0;
    // A class that cannot be fetched is skipped, so the search continues with the next index.
    if (suite::pluginGroup->getNthPluginClass(index, &candidate) != HOST_NO_ERR) continue;
    const char* candidateName = nullptr;
    if (HostErr err = suite::pluginGroup->getPluginClassName(candidate, &candidateName)) {
      return err;
    }
    if (candidateName != nullptr && std::strcmp(candidateName, name) == 0) {
      *found = candidate;
      return HOST_NO_ERR;
    }
  }
  // Running off the end without a name match answers the bad-parameter code, with found left at 0.
  return HOST_ERR_BAD_PARAMETER;
}

}  // namespace morvellan
