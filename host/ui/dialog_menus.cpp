// The menu of a floating dialog: entries read from the plug-in's menu resource, and the user's
// choice among them.
#include "adm_types.h"
#include "host/plugins/menu_resource.h"
#include "host/plugins/plugin_manager.h"
#include "host/ui/dialog_manager.h"
#include "host_errors.h"

namespace refhost {

// Each entry's handle is removed from the manager's entry table before the entries are freed, so
// no handle is left naming a freed entry. The last choice is reset to 0 because it named one of
// those entries.
void DialogManager::clearEntries(MenuList& list) {
  for (const auto& entry : list.entries) entries_.remove(entry->ref);
  list.entries.clear();
  list.active = 0;
}

HostErr DialogManager::setMenu(MenuList& list, int32_t menuId) {
  const Plugin* plugin = plugins_.find(list.item->dialog->plugin);
  if (plugin == nullptr) return HOST_ERR_NO_RESOURCE;
  MenuResource menu;
  try {
    // The resource is parsed before the old entries are cleared. A missing plug-in or a resource
    // that fails to parse returns HOST_ERR_NO_RESOURCE and leaves the previous entries, menuId and
    // choice as they were.
    menu = plugin->resources.parse(kMenuResource, menuId, parseMenuResource);
  } catch (const ResourceError&) {
    return HOST_ERR_NO_RESOURCE;
  }
  clearEntries(list);
  list.menuId = menuId;
  list.title = menu.title;
  for (const auto& source : menu.entries) {
    auto entry = std::make_unique<MenuEntry>();
    entry->list = &list;
    entry->command = source.command;
    entry->text = source.text;
    // The handle is taken while the unique_ptr still owns the entry. The pointer stays valid after
    // the move into the vector, because only the owning pointer moves.
    entry->ref = entries_.add(entry.get());
    list.entries.push_back(std::move(entry));
  }
  return HOST_NO_ERR;
}

void DialogManager::choose(MenuEntry& entry) {
  KeepAlive keep(*this);
  // The choice is recorded before the menu item is notified, so a notifier that reads active sees
  // the new entry.
  entry.list->active = entry.ref;
  notify(*entry.list->item, ADM_USER_CHANGED_NOTIFIER);
}

}  // namespace refhost
