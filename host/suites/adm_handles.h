// Lookups shared by the dialog-manager suites: handles to dialogs, items, menus, drawers,
// trackers and icons, or a misuse ('PARM').
#pragma once

#include <string>

#include "host/core/host.h"
#include "host/core/host_error.h"
#include "host/ui/dialog_manager.h"

namespace refhost {

inline Dialog& dialogOf(Host& host, DialogRef ref) {
  Dialog* dialog = host.dialogs().dialog(ref);
  if (dialog == nullptr) throw misuse("stale dialog");
  return *dialog;
}

inline Dialog& floatingDialogOf(Host& host, DialogRef ref) {
  Dialog& dialog = dialogOf(host, ref);
  if (!dialog.floating) throw misuse("not a floating dialog");
  return dialog;
}

inline DialogItem& itemOf(Host& host, ItemRef ref) {
  DialogItem* item = host.dialogs().item(ref);
  if (item == nullptr) throw misuse("stale item");
  return *item;
}

inline MenuList& listOf(Host& host, AdmListRef ref) {
  MenuList* list = host.dialogs().list(ref);
  if (list == nullptr) throw misuse("stale list");
  return *list;
}

inline MenuEntry& entryOf(Host& host, ListEntryRef ref) {
  MenuEntry* entry = host.dialogs().entry(ref);
  if (entry == nullptr) throw misuse("stale list entry");
  return *entry;
}

// Drawers and trackers live for one call of a procedure.
inline Drawer& drawerOf(Host& host, DrawerRef ref) {
  Drawer* drawer = host.dialogs().drawer(ref);
  if (drawer == nullptr)
    throw misuse("stale drawer: drawers live for one call of a draw procedure");
  return *drawer;
}

inline Drawer& portOf(Host& host, PortRef ref) {
  Drawer* drawer = host.dialogs().port(ref);
  if (drawer == nullptr) throw misuse("stale port: ports live for one call of a draw procedure");
  return *drawer;
}

inline Tracker& trackerOf(Host& host, TrackerRef ref) {
  Tracker* tracker = host.dialogs().tracker(ref);
  if (tracker == nullptr) {
    throw misuse("stale tracker: trackers live for one call of a track procedure");
  }
  return *tracker;
}

inline Icon& iconOf(Host& host, IconRef ref) {
  Icon* icon = host.dialogs().icons().find(ref);
  if (icon == nullptr) throw misuse("stale icon");
  return *icon;
}

// A rectangle the caller must give, with right >= left and bottom >= top.
inline const HostPixelRect& rectangleOf(const HostPixelRect* rect) {
  if (rect == nullptr) throw misuse("no rectangle");
  if (rect->right < rect->left || rect->bottom < rect->top) throw misuse("inverted rectangle");
  return *rect;
}

}  // namespace refhost
