/* "AI Menu Suite": items that plug-ins add to the application's menus, and the record of the
 * "AI Menu" messages that update and run them. */
#ifndef AI_MENU_H
#define AI_MENU_H

#include "host_types.h"
#include "sp_messages.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MENU_SUITE_NAME "AI Menu Suite"
#define MENU_SUITE_VERSION 7

/* Groups of the host's own menus that plug-ins add items to. The user sees them under the
 * "Object" and "Window" menus. */
#define MENU_GROUP_OBJECT_PATHS "Objects Paths"
#define MENU_GROUP_TOOL_PALETTES "Tool Palettes"

/* Item option: the host sends the item's plug-in "AI Menu"/"AI Update" before the menu that
 * holds the item is shown. */
#define MENU_ITEM_WANTS_UPDATE 1

/* Keys, group names and item texts have 1 to MENU_TEXT_MAX characters. */
#define MENU_TEXT_MAX 255

typedef struct MenuSuite {
  /* Adds an item at the end of the group named `group` (a group of the host's or a submenu
   * group). The key names the item uniquely among every plug-in's items. The text is a
   * length-prefixed string: one length byte, then that many characters, none of them NUL.
   * 'PARM' for a stale plug-in, a null, empty, overlong or taken key, or a malformed text;
   * 'PARM' too, without complaint, for a group that does not exist. */
  HostErr(HOST_API* addMenuItem)(PluginRef plugin, const char* key, const char* group,
                                 const unsigned char* text, int32_t options, MenuItemHandle* item);
  /* Makes the item the title of a new submenu group named `name` (unique among groups), into
   * which items go by that name. An item holds one submenu at most. */
  HostErr(HOST_API* addMenuGroupAsSubMenu)(const char* name, int32_t options,
                                           MenuItemHandle parentItem, MenuGroupHandle* group);
  /* Changes the item's text; here the text is NUL-terminated (at most MENU_TEXT_MAX
   * characters). */
  HostErr(HOST_API* setItemText)(MenuItemHandle item, const char* text);
  /* The item's text, NUL-terminated, cut short to the buffer. */
  HostErr(HOST_API* getItemText)(MenuItemHandle item, char* buffer, int32_t size);
  HostErr(HOST_API* enableItem)(MenuItemHandle item);
  HostErr(HOST_API* disableItem)(MenuItemHandle item);
  HostErr(HOST_API* isItemEnabled)(MenuItemHandle item, HostBool* enabled);
  /* Puts a check mark next to the item, or takes it away. */
  HostErr(HOST_API* checkItem)(MenuItemHandle item, HostBool checked);
  HostErr(HOST_API* isItemChecked)(MenuItemHandle item, HostBool* checked);
  /* The group the item is in. */
  HostErr(HOST_API* getItemGroup)(MenuItemHandle item, MenuGroupHandle* group);
} MenuSuite;

/* The record of the "AI Menu" messages: "AI Update" before the item's menu is shown (for items
 * with MENU_ITEM_WANTS_UPDATE), "AI Go" when the user chooses the item. */
typedef struct MenuMessage {
  HostMessage d;
  MenuItemHandle menuItem; /* the item updated or chosen */
} MenuMessage;

#ifdef __cplusplus
}
#endif

#endif /* AI_MENU_H */
