// The menus as a person uses them: opening a menu, which first lets plug-ins bring their items
// up to date, and choosing an item, which the plug-in that added it then runs.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host_types.h"

namespace refhost {

class Host;

// A choice the menus refuse, as the application ignores a click on a disabled item: an error
// for whoever asked (a test, a script), not a misuse of a plug-in.
class MenuChoiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An item as the user sees it in an open menu.
struct ShownMenuItem {
  std::string path;  // "Object/Morvellan/Make"
  bool enabled = true;
  bool checked = false;
  bool submenu = false;  // the title of a submenu
};

// Opens every menu of the menu bar and every submenu in it, as a person browsing them would:
// each item that asked for it gets "AI Update", in menu order, before anything is read.
std::vector<ShownMenuItem> showMenus(Host& host);

// Chooses the item at the path. The menus along the path are opened first (their "AI Update"
// round), then the plug-in that added the item gets "AI Go" in an operation of its own, which
// is one undo step (named after the item unless the plug-in names it). Answers the plug-in's code.
// No such item, the title of a submenu, or a disabled item: MenuChoiceError, and no "AI Go".
HostErr chooseMenuItem(Host& host, std::string_view path);

}  // namespace refhost
