// Painting items into display lists: the draw procedure (or the default drawing) of each
// visible item, with a drawer that lives for that one call.
#include "host/ui/dialog_manager.h"

namespace refhost {

void DialogManager::invalidate(DialogItem& item) {
  item.needsPaint = true;
  ++item.invalidations;
}

void DialogManager::paintItem(DialogItem& item) {
  KeepAlive keep(*this);
  item.needsPaint = false;
  ++item.paints;
  DisplayList list;
  Drawer drawer;
  drawer.item = item.ref;
  drawer.list = &list;
  // Floating dialogs write with the palette's smaller font unless told otherwise.
  drawer.font = item.dialog->floating ? ADM_FONT_PALETTE : ADM_FONT_DIALOG;
  drawer.ref = drawers_.add(&drawer);
  drawer.port = ports_.add(&drawer);
  if (item.draw != nullptr) {
    const AdmItemDrawProc proc = item.draw;
    const ItemRef itemRef = item.ref;
    const DrawerRef drawerRef = drawer.ref;
    callProcedure(item.dialog->plugin, "ADM Item Suite.setDrawProc",
                  "the draw procedure of item " + std::to_string(item.id),
                  [&] { proc(itemRef, drawerRef); });
  } else {
    defaultDraw(item, drawer);
  }
  drawers_.remove(drawer.ref);
  ports_.remove(drawer.port);
  item.drawn = std::move(list);
}

void DialogManager::paintItems(Dialog& dialog, bool invalidatedOnly) {
  KeepAlive keep(*this);
  // By handle: a draw procedure may destroy the dialog, or create items in it.
  std::vector<ItemRef> refs;
  for (const auto& item : dialog.items) refs.push_back(item->ref);
  for (const ItemRef ref : refs) {
    DialogItem* item = items_.find(ref);
    if (item == nullptr) continue;
    // The menu item shows as the frame's menu button, not in the dialog's face.
    if (!item->visible || item->id == ADM_DIALOG_MENU_ITEM) continue;
    if (invalidatedOnly && !item->needsPaint) continue;
    paintItem(*item);
  }
}

void DialogManager::paint(Dialog& dialog) {
  paintItems(dialog, false);
}

void DialogManager::paintInvalidated() {
  KeepAlive keep(*this);
  for (Dialog* dialog : floating()) {
    if (dialog->visible && !dialog->destroying) paintItems(*dialog, true);
  }
}

}  // namespace refhost
