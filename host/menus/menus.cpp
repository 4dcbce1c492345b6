/*
 * Keeps the menu model. Groups and items are owned by unique_ptr vectors, and each also gets a
 * handle in its own table so that plug-ins can refer to them. Groups list their items by raw
 * pointer, and items point back at their group and at an optional submenu group. The constructor
 * creates the two host groups and puts them in the menu bar in that order. addItem and addSubmenu
 * run every name and uniqueness check before creating anything. removeAllOf first drops handles,
 * then uses the missing handles to prune the group lists and the owning vectors.
 */
#include "host/menus/menus.h"

#include <algorithm>

#include "ai_menu.h"
#include "host/core/host_error.h"

namespace refhost {
namespace {

// Rejects empty names and names longer than MENU_TEXT_MAX; what only fills the message, giving for
// example "an empty or overlong key".
void checkName(std::string_view name, const char* what) {
  if (name.empty() || name.size() > MENU_TEXT_MAX) {
    throw misuse(std::string("an empty or overlong ") + what);
  }
}

}  // namespace

Menus::Menus(HandleSpace& handles) : handleSpace_(handles) {
  // The host groups have plug-in 0 and no parent, and their titles are what findByPath matches as
  // the first part of a path.
  menuBar_.push_back(&newGroup(0, MENU_GROUP_OBJECT_PATHS, "Object"));
  menuBar_.push_back(&newGroup(0, MENU_GROUP_TOOL_PALETTES, "Window"));
}

Menus::~Menus() = default;

// The handle is registered with the heap address, which stays put when groups_ grows because the
// vector holds unique_ptrs.
MenuGroup& Menus::newGroup(PluginRef plugin, std::string name, std::string title) {
  auto group = std::make_unique<MenuGroup>();
  group->plugin = plugin;
  group->name = std::move(name);
  group->title = std::move(title);
  group->handle = groupHandles_.add(group.get());
  groups_.push_back(std::move(group));
  return *groups_.back();
}

MenuItem& Menus::addItem(PluginRef plugin, std::string_view key, std::string_view groupName,
                         std::string text, int32_t options) {
  checkName(key, "key");
  checkName(groupName, "group name");
  // Keys must be unique across all items, not only within one group; this is a linear scan.
  const bool taken =
      std::any_of(items_.begin(), items_.end(), [&](const auto& item) { return item->key == key; });
  if (taken) throw misuse("the key '" + std::string(key) + "' is taken");
  MenuGroup* group = findGroup(groupName);
  // An unknown group is reported as a bad parameter rather than as a misuse.
  if (group == nullptr) throw HostError(HOST_ERR_BAD_PARAMETER, "no such menu group");
  auto item = std::make_unique<MenuItem>();
  item->plugin = plugin;
  item->key = std::string(key);
  item->group = group;
  item->text = std::move(text);
  item->options = options;
  item->handle = itemHandles_.add(item.get());
  // The group's list keeps its items in the order they were added.
  group->items.push_back(item.get());
  items_.push_back(std::move(item));
  return *items_.back();
}

MenuGroup& Menus::addSubmenu(PluginRef plugin, std::string_view name, MenuItem& parent) {
  checkName(name, "group name");
  // Group names share one namespace with the host groups, so a submenu cannot take a host group's
  // name.
  if (findGroup(name) != nullptr)
    throw misuse("the group name '" + std::string(name) + "' is taken");
  if (parent.submenu != nullptr) throw misuse("the item holds a submenu already");
  // The submenu's title is a copy of the parent item's text as it is at this call.
  MenuGroup& group = newGroup(plugin, std::string(name), parent.text);
  group.parent = &parent;
  parent.submenu = &group;
  return group;
}

MenuItem& Menus::item(MenuItemHandle handle) const {
  MenuItem* found = itemHandles_.find(handle);
  if (found == nullptr) throw misuse("stale menu item");
  return *found;
}

MenuGroup* Menus::findGroup(std::string_view name) const {
  for (const auto& group : groups_) {
    if (group->name == name) return group.get();
  }
  return nullptr;
}

MenuItem* Menus::findByPath(std::string_view path) const {
  // For "Object/Morvellan/Make" this finds the menu titled Object, then the item Morvellan in its
  // group, then Make in that item's submenu. A path without a slash names only a menu and gives
  // null.
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return nullptr;
  const std::string_view title = path.substr(0, slash);
  auto menu = std::find_if(menuBar_.begin(), menuBar_.end(),
                           [&](const MenuGroup* group) { return group->title == title; });
  if (menu == menuBar_.end()) return nullptr;
  const MenuGroup* group = *menu;
  std::string_view rest = path.substr(slash + 1);
  while (group != nullptr) {
    const size_t next = rest.find('/');
    // When no slash follows, next is npos and substr takes the whole rest.
    const std::string_view text = rest.substr(0, next);
    auto found = std::find_if(group->items.begin(), group->items.end(),
                              [&](const MenuItem* item) { return item->text == text; });
    if (found == group->items.end()) return nullptr;
    if (next == std::string_view::npos) return *found;
    // An intermediate item without a submenu sets group to null, which ends the loop with null.
    group = (*found)->submenu;
    rest = rest.substr(next + 1);
  }
  return nullptr;
}

void Menus::removeAllOf(PluginRef plugin) {
  // An item goes with its plug-in, and with the item whose submenu holds it.
  auto gone = [&](const MenuItem& item) {
    // Each step moves from an item to the item its group hangs on; the host groups have no parent,
    // so the walk stops there.
    for (const MenuItem* at = &item; at != nullptr; at = at->group->parent) {
      if (at->plugin == plugin) return true;
    }
    return false;
  };
  for (const auto& group : groups_) {
    // Handles are removed first, while every pointer is still valid; a missing handle then marks
    // what is erased below.
    if (group->parent != nullptr && gone(*group->parent)) groupHandles_.remove(group->handle);
  }
  for (const auto& item : items_) {
    if (gone(*item)) itemHandles_.remove(item->handle);
  }
  auto removed = [&](const MenuItem* item) { return itemHandles_.find(item->handle) == nullptr; };
  // The lists are pruned before the owning vectors are erased, so no group list keeps a pointer to
  // a freed item.
  for (const auto& group : groups_) std::erase_if(group->items, removed);
  std::erase_if(groups_,
                [&](const auto& group) { return groupHandles_.find(group->handle) == nullptr; });
  std::erase_if(items_, [&](const auto& item) { return removed(item.get()); });
}

}  // namespace refhost
