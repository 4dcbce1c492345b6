// The menus: choosing an item, and listing every item as the user sees it.
#include <ostream>

#include "host/actions/menu_actions.h"
#include "host/cli/commands.h"
#include "host/cli/shell.h"
#include "host/core/host.h"

namespace refhost {

// Registers two commands. "menu" passes PATH to chooseMenuItem and reports a MenuChoiceError as a
// CommandError. "menus" prints one line for each item that showMenus returns: its path, "submenu"
// and "checked" only when set, and always either enabled or disabled, each separated by two
// spaces.
void addMenuCommands(Shell& shell) {
  using Words = Shell::Words;
  shell.add("menu", "menu PATH",
            "choose a menu item, e.g. Object/Morvellan/Make (a disabled item is an error)",
            [&shell](const Words& words) {
              if (words.size() != 2) shell.usage("menu");
              try {
                chooseMenuItem(shell.host(), words[1]);
              } catch (const MenuChoiceError& refused) {
                throw CommandError(refused.what());
              }
            });
  shell.add("menus", "menus",
            "list every menu item: its path, enabled or disabled, checked, after the update "
            "messages a menu shows",
            [&shell](const Words&) {
              for (const ShownMenuItem& item : showMenus(shell.host())) {
                shell.out() << item.path << (item.submenu ? "  submenu" : "")
                            << (item.enabled ? "  enabled" : "  disabled")
                            << (item.checked ? "  checked" : "") << "\n";
              }
            });
}

}  // namespace refhost
