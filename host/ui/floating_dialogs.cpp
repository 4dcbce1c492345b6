// Floating dialogs: palettes that live from their creation until they are destroyed.
#include <algorithm>

#include "adm_dialog.h"
#include "host/plugins/plugin_manager.h"
#include "host/plugins/resource_error.h"
#include "host/ui/dialog_manager.h"
#include "host_errors.h"

namespace refhost {

// Each floating dialog gets a menu item with id ADM_DIALOG_MENU_ITEM. Its list is registered in
// the list table and points back at the item, which is how setMenu reaches the dialog's plug-in.
void DialogManager::addMenuItem(Dialog& dialog) {
  auto item = std::make_unique<DialogItem>();
  item->id = ADM_DIALOG_MENU_ITEM;
  item->type = kDialogMenuItemType;
  item->list = std::make_unique<MenuList>();
  item->list->item = item.get();
  item->list->ref = lists_.add(item->list.get());
  addItem(dialog, std::move(item));
}

HostErr DialogManager::createFloating(Plugin& plugin, const char* name, int32_t resourceId,
                                      AdmDialogInitProc init, void* userData, DialogRef* created) {
  *created = 0;
  KeepAlive keep(*this);
  std::unique_ptr<Dialog> owned;
  // Any std::exception from build becomes HOST_ERR_NO_RESOURCE before anything is registered as
  // floating, and *created stays 0.
  try {
    owned = build(plugin, resourceId);
  } catch (const std::exception&) {
    return HOST_ERR_NO_RESOURCE;
  }
  Dialog& dialog = *owned;
  dialog.name = name != nullptr ? name : "";
  dialog.style = ADM_TABBED_FLOATING_STYLE;
  dialog.userData = userData;
  dialog.floating = true;
  addMenuItem(dialog);
  // The dialog joins floating_ before init runs, so init can already find it by handle or by name.
  // The reference `dialog` stays valid after the move, because only the owning pointer moves.
  floating_.push_back(std::move(owned));

  if (init != nullptr) {
    HostErr result = HOST_NO_ERR;
    const DialogRef ref = dialog.ref;
    callProcedure(plugin.ref, "ADM Dialog Suite.create",
                  "the init procedure of dialog '" + dialog.name + "'",
                  [&] { result = init(ref); });
    if (dialog.destroying) {
      // Its own init destroyed it: nothing is left to hand out.
      return result != HOST_NO_ERR ? result : HOST_ERR_BAD_PARAMETER;
    }
    // An init that fails without destroying the dialog gets it destroyed here, which runs any
    // destroy procedure it set, and its error is passed on.
    if (result != HOST_NO_ERR) {
      destroyFloating(dialog);
      return result;
    }
  }
  *created = dialog.ref;
  return HOST_NO_ERR;
}

// The dialog is moved from floating_ to retired_ rather than freed, so references held further up
// the stack, such as createFloating's `dialog`, still point at a live object. A dialog not in
// floating_ is only forgotten.
void DialogManager::retire(Dialog& dialog) {
  forget(dialog);
  const auto found = std::find_if(floating_.begin(), floating_.end(),
                                  [&](const auto& owned) { return owned.get() == &dialog; });
  if (found == floating_.end()) return;
  retired_.push_back(std::move(*found));
  floating_.erase(found);
}

void DialogManager::destroyFloating(Dialog& dialog) {
  // The flag is set before the destroy procedure runs, so a destroy called from inside that
  // procedure returns at once and the procedure runs at most once per dialog.
  if (dialog.destroying) return;
  KeepAlive keep(*this);
  dialog.destroying = true;
  if (dialog.destroyProc != nullptr) {
    const AdmDialogDestroyProc proc = dialog.destroyProc;
    const DialogRef ref = dialog.ref;
    callProcedure(dialog.plugin, "ADM Dialog Suite.setDestroyProc",
                  "the destroy procedure of dialog '" + dialog.name + "'", [&] { proc(ref); });
  }
  retire(dialog);
}

void DialogManager::discardFloatingOf(PluginRef plugin) {
  KeepAlive keep(*this);
  // The loop runs over the copy of pointers that floating() returns, because retire erases from
  // floating_ during the loop. No destroy procedure is called for these dialogs.
  for (Dialog* dialog : floating()) {
    if (dialog->plugin == plugin) retire(*dialog);
  }
}

std::vector<Dialog*> DialogManager::floating() const {
  std::vector<Dialog*> dialogs;
  for (const auto& dialog : floating_) dialogs.push_back(dialog.get());
  return dialogs;
}

Dialog* DialogManager::findFloating(std::string_view name) const {
  for (const auto& dialog : floating_) {
    if (dialog->name == name) return dialog.get();
  }
  return nullptr;
}

void DialogManager::setVisible(Dialog& dialog, bool visible) {
  // Showing a hidden dialog marks all its items for painting, so the next paintInvalidated
  // repaints its whole face. Hiding a dialog, or showing one that is already visible, changes only
  // the flag.
  if (visible && !dialog.visible) {
    for (const auto& item : dialog.items) item->needsPaint = true;
  }
  dialog.visible = visible;
}

}  // namespace refhost
