/*
 * Lets a caller read the menus and choose an item as a person would. Showing walks the menu bar
 * depth first. Before reading each group it sends the update selector to the items that ask for
 * it, then records each item's path, enabled and checked state, and whether it opens a submenu.
 * Choosing finds the item by path and updates every menu from the bar down to it. It then finds
 * the item again by handle and refuses it if it is gone, opens a submenu or is disabled. Otherwise
 * it sends the go selector inside an operation named after the item's text.
 */
#include "host/actions/menu_actions.h"

#include "ai_menu.h"
#include "host/core/host.h"
#include "host/menus/menus.h"
#include "host/plugins/plugin_manager.h"
#include "host_errors.h"

namespace refhost {
namespace {

HostErr sendMenuMessage(Host& host, MenuItemHandle handle, const char* selector) {
  MenuItem* item = host.menus().findItem(handle);
  Plugin* plugin = item != nullptr ? host.plugins().find(item->plugin) : nullptr;
  // A missing item, a missing plug-in or a plug-in that has not started gets
  // HOST_ERR_BAD_PARAMETER, and no message is sent.
  if (plugin == nullptr || !plugin->started) return HOST_ERR_BAD_PARAMETER;
  MenuMessage message{};
  message.menuItem = handle;
  return host.plugins().send(*plugin, CALLER_MENU, selector, &message);
}

// The "AI Update" round of one menu, by handle: a plug-in may change the menus meanwhile.
void updateMenu(Host& host, const MenuGroup& group) {
  // The handles are gathered before any message is sent, so the round goes only to items that
  // asked when it began.
  std::vector<MenuItemHandle> asking;
  for (const MenuItem* item : group.items) {
    if ((item->options & MENU_ITEM_WANTS_UPDATE) != 0) asking.push_back(item->handle);
  }
  // One unnamed operation covers the whole round, and the results of the sends are ignored.
  Host::Operation operation(host);
  for (MenuItemHandle handle : asking) sendMenuMessage(host, handle, SELECTOR_UPDATE);
}

void showGroup(Host& host, const MenuGroup& group, const std::string& prefix,
               std::vector<ShownMenuItem>& shown) {
  updateMenu(host, group);
  // A copy of the item list is iterated, since the updates of submenus below may change it.
  for (const MenuItem* item : std::vector<MenuItem*>(group.items)) {
    // With prefix "File" and item "Open", the path is "File/Open".
    const std::string path = prefix + "/" + item->text;
    shown.push_back(ShownMenuItem{path, item->enabled, item->checked, item->submenu != nullptr});
    if (item->submenu != nullptr) showGroup(host, *item->submenu, path, shown);
  }
}

}  // namespace

std::vector<ShownMenuItem> showMenus(Host& host) {
  std::vector<ShownMenuItem> shown;
  for (const MenuGroup* menu : host.menus().menuBar()) showGroup(host, *menu, menu->title, shown);
  return shown;
}

HostErr chooseMenuItem(Host& host, std::string_view path) {
  const MenuItem* item = host.menus().findByPath(path);
  if (item == nullptr) throw MenuChoiceError("no menu item '" + std::string(path) + "'");
  // The menus open from the menu bar down to the item.
  std::vector<const MenuGroup*> opened;
  // This walks up through each group's parent item to the menu bar, inserting at the front, so
  // opened runs from the top down.
  for (const MenuGroup* group = item->group; group != nullptr;
       group = group->parent != nullptr ? group->parent->group : nullptr) {
    opened.insert(opened.begin(), group);
  }
  const MenuItemHandle handle = item->handle;
  for (const MenuGroup* group : opened) updateMenu(host, *group);
  // The item is looked up again by handle, since the updates may have removed or changed it.
  item = host.menus().findItem(handle);
  if (item == nullptr) throw MenuChoiceError("'" + std::string(path) + "' went away");
  if (item->submenu != nullptr) {
    throw MenuChoiceError("'" + std::string(path) + "' opens a submenu");
  }
  if (!item->enabled) throw MenuChoiceError("'" + std::string(path) + "' is disabled");
  // Unless the plug-in names the step, it goes by the item: "Undo Make".
  const std::string text = item->text;
  Host::Operation operation(host, text.c_str());
  return sendMenuMessage(host, handle, SELECTOR_GO);
}

}  // namespace refhost
