// The application's menus as plug-ins extend them: the host's groups ("Objects Paths" under the
// Object menu, "Tool Palettes" under Window), the items plug-ins add to them, and submenu groups
// hung on items. Items keep their order, text, enabled and checked states.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/handle_table.h"
#include "host_types.h"

namespace refhost {

struct MenuGroup;

struct MenuItem {
  MenuItemHandle handle = 0;
  PluginRef plugin = 0;  // the plug-in that added it, which hears of it
  std::string key;
  MenuGroup* group = nullptr;
  std::string text;
  int32_t options = 0;
  bool enabled = true;
  bool checked = false;
  MenuGroup* submenu = nullptr;  // the group hung on the item, if any
};

struct MenuGroup {
  MenuGroupHandle handle = 0;
  PluginRef plugin = 0;  // 0 for the host's own groups
  std::string name;
  std::string title;           // what the user sees: a host group's menu, else the parent's text
  MenuItem* parent = nullptr;  // the item whose submenu it is; null for the host's groups
  std::vector<MenuItem*> items;
};

class Menus {
 public:
  explicit Menus(HandleSpace& handles);
  Menus(const Menus&) = delete;
  Menus& operator=(const Menus&) = delete;
  ~Menus();

  // Misuses throw HostError as misuses; a group that does not exist is refused plainly.
  MenuItem& addItem(PluginRef plugin, std::string_view key, std::string_view groupName,
                    std::string text, int32_t options);
  MenuGroup& addSubmenu(PluginRef plugin, std::string_view name, MenuItem& parent);
  // Lookups that treat stale and wrong-kind handles as misuses.
  MenuItem& item(MenuItemHandle handle) const;
  MenuItem* findItem(MenuItemHandle handle) const { return itemHandles_.find(handle); }
  MenuGroup* findGroup(std::string_view name) const;
  MenuGroup* findGroup(MenuGroupHandle handle) const { return groupHandles_.find(handle); }

  // The host's menus in the order of the menu bar: the groups plug-ins add items to.
  const std::vector<MenuGroup*>& menuBar() const { return menuBar_; }
  // The item reached by a path of texts: a menu's title, then item texts, each after the first
  // inside the submenu of the one before ("Object/Morvellan/Make"). Null when there is none.
  MenuItem* findByPath(std::string_view path) const;
  // A plug-in that shuts down takes its items and groups with it; a restarted one adds them
  // anew.
  void removeAllOf(PluginRef plugin);

 private:
  MenuGroup& newGroup(PluginRef plugin, std::string name, std::string title);

  HandleSpace& handleSpace_;
  HandleTable<MenuItem> itemHandles_{handleSpace_, HandleKind::MenuItem};
  HandleTable<MenuGroup> groupHandles_{handleSpace_, HandleKind::MenuGroup};
  std::vector<std::unique_ptr<MenuItem>> items_;
  std::vector<std::unique_ptr<MenuGroup>> groups_;
  std::vector<MenuGroup*> menuBar_;
};

}  // namespace refhost
