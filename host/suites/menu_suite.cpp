// "AI Menu Suite".
#include <cstring>

#include "ai_menu.h"
#include "host/menus/menus.h"
#include "host/plugins/plugin_manager.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kAddMenuItem{MENU_SUITE_NAME, "addMenuItem"};
const CallSite kAddSubmenu{MENU_SUITE_NAME, "addMenuGroupAsSubMenu"};
const CallSite kSetItemText{MENU_SUITE_NAME, "setItemText"};
const CallSite kGetItemText{MENU_SUITE_NAME, "getItemText"};
const CallSite kEnableItem{MENU_SUITE_NAME, "enableItem"};
const CallSite kDisableItem{MENU_SUITE_NAME, "disableItem"};
const CallSite kIsItemEnabled{MENU_SUITE_NAME, "isItemEnabled"};
const CallSite kCheckItem{MENU_SUITE_NAME, "checkItem"};
const CallSite kIsItemChecked{MENU_SUITE_NAME, "isItemChecked"};
const CallSite kGetItemGroup{MENU_SUITE_NAME, "getItemGroup"};

// A name the caller passes NUL-terminated; its length is checked by the menus.
std::string_view nameOf(const char* name, const char* what) {
  const char* text = requiredText(name, what);
  return {text, strnlen(text, MENU_TEXT_MAX + 1)};
}

// A length-prefixed text. A NUL among its characters gives away a NUL-terminated string passed
// where a counted one goes (its first character read as the length); reading stops there.
std::string countedText(const unsigned char* text) {
  // A counted text {3,'a','b','c'} gives "abc". A NUL-terminated "Hi" passed here reads 'H' as the
  // length, strnlen stops at the NUL after "i" with 1, and 1 != 'H' makes it a misuse.
  if (text == nullptr) throw misuse("no text");
  const auto* characters = reinterpret_cast<const char*>(text + 1);
  const size_t length = strnlen(characters, text[0]);
  // A zero length byte is also rejected, so every counted text handed on has at least one
  // character.
  if (length == 0 || length != text[0]) {
    throw misuse("the counted text is empty or holds a NUL within its length");
  }
  return {characters, length};
}

MenuItem& itemOf(Host& host, MenuItemHandle item) {
  return host.menus().item(item);
}

HostErr HOST_API addMenuItem(PluginRef plugin, const char* key, const char* group,
                             const unsigned char* text, int32_t options, MenuItemHandle* item) {
  // The item output is zeroed before the call runs, so a failure leaves 0 there.
  if (item != nullptr) *item = 0;
  return guardedCall(kAddMenuItem, [&](Host& host) {
    MenuItemHandle& result = resultSlot(item);
    // The plug-in reference must still be known to the plug-in manager.
    if (host.plugins().find(plugin) == nullptr) throw misuse("stale plug-in");
    const std::string_view itemKey = nameOf(key, "key");
    const std::string_view groupName = nameOf(group, "group name");
    // The returned handle is that of the item addItem creates.
    result = host.menus().addItem(plugin, itemKey, groupName, countedText(text), options).handle;
    return HOST_NO_ERR;
  });
}

// The unnamed int32_t argument is accepted and ignored.
HostErr HOST_API addMenuGroupAsSubMenu(const char* name, int32_t, MenuItemHandle parentItem,
                                       MenuGroupHandle* group) {
  if (group != nullptr) *group = 0;
  return guardedCall(kAddSubmenu, [&](Host& host) {
    MenuGroupHandle& result = resultSlot(group);
    const std::string_view groupName = nameOf(name, "group name");
    MenuItem& parent = itemOf(host, parentItem);
    // The submenu is booked to host.callingPlugin(); this call takes no plug-in argument.
    result = host.menus().addSubmenu(host.callingPlugin(), groupName, parent).handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setItemText(MenuItemHandle item, const char* text) {
  return guardedCall(kSetItemText, [&](Host& host) {
    MenuItem& target = itemOf(host, item);
    const std::string_view given = nameOf(text, "text");
    // nameOf caps the length at MENU_TEXT_MAX + 1, so the size test here catches any overlong
    // text.
    if (given.empty() || given.size() > MENU_TEXT_MAX) throw misuse("an empty or overlong text");
    target.text = std::string(given);
    // An item that heads a submenu keeps the submenu's title equal to its own text.
    if (target.submenu != nullptr) target.submenu->title = target.text;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getItemText(MenuItemHandle item, char* buffer, int32_t size) {
  return guardedCall(kGetItemText, [&](Host& host) {
    // copyOut writes the item's text into the caller's buffer of the given size.
    copyOut(itemOf(host, item).text, buffer, size);
    return HOST_NO_ERR;
  });
}

// Shared by the calls that change one field: it resolves the item inside guardedCall and hands it
// to change.
template <typename Change>
HostErr changeItem(const CallSite& site, MenuItemHandle item, Change change) {
  return guardedCall(site, [&](Host& host) {
    change(itemOf(host, item));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API enableItem(MenuItemHandle item) {
  return changeItem(kEnableItem, item, [](MenuItem& target) { target.enabled = true; });
}

HostErr HOST_API disableItem(MenuItemHandle item) {
  return changeItem(kDisableItem, item, [](MenuItem& target) { target.enabled = false; });
}

HostErr HOST_API checkItem(MenuItemHandle item, HostBool checked) {
  // Any nonzero HostBool counts as checked.
  return changeItem(kCheckItem, item, [&](MenuItem& target) { target.checked = checked != 0; });
}

HostErr HOST_API isItemEnabled(MenuItemHandle item, HostBool* enabled) {
  return guardedCall(kIsItemEnabled, [&](Host& host) {
    HostBool& result = resultSlot(enabled);
    result = itemOf(host, item).enabled ? 1 : 0;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API isItemChecked(MenuItemHandle item, HostBool* checked) {
  return guardedCall(kIsItemChecked, [&](Host& host) {
    HostBool& result = resultSlot(checked);
    result = itemOf(host, item).checked ? 1 : 0;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getItemGroup(MenuItemHandle item, MenuGroupHandle* group) {
  if (group != nullptr) *group = 0;
  return guardedCall(kGetItemGroup, [&](Host& host) {
    MenuGroupHandle& result = resultSlot(group);
    // The item's group pointer is dereferenced without a null test.
    result = itemOf(host, item).group->handle;
    return HOST_NO_ERR;
  });
}

// Positional initialisation: the order must match the MenuSuite fields.
const MenuSuite kMenuSuite{addMenuItem,   addMenuGroupAsSubMenu, setItemText,   getItemText,
                           enableItem,    disableItem,           isItemEnabled, checkItem,
                           isItemChecked, getItemGroup};

}  // namespace

void registerMenuSuite(SuiteRegistry& registry) {
  registry.add(MENU_SUITE_NAME, MENU_SUITE_VERSION, &kMenuSuite);
}

}  // namespace refhost
