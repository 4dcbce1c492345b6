// The menu of a floating dialog (its flyout menu): a list of entries owned by the dialog's menu
// item (ADM_DIALOG_MENU_ITEM).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host_types.h"

namespace refhost {

struct DialogItem;
struct MenuList;

struct MenuEntry {
  ListEntryRef ref = 0;
  MenuList* list = nullptr;
  int32_t command = 0;
  std::string text;
  bool checked = false;
};

struct MenuList {
  AdmListRef ref = 0;
  DialogItem* item = nullptr;
  int32_t menuId = 0;  // the menu resource the entries came from, 0 before any
  std::string title;
  std::vector<std::unique_ptr<MenuEntry>> entries;  // numbered from 0
  ListEntryRef active = 0;                          // the entry the user chose last

  int32_t indexOf(const MenuEntry& entry) const {
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].get() == &entry) return static_cast<int32_t>(i);
    }
    return -1;
  }
};

}  // namespace refhost
