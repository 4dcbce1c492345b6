// Menus through a plug-in that adds items: registration, submenus, the update round before a
// menu shows or an item runs, "AI Go" to the item's plug-in, disabled items, texts as the user
// sees them, and the menu suite's refusals and misuses.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/actions/menu_actions.h"
#include "host/cli/shell.h"
#include "host/menus/menus.h"
#include "menu_probe_fixture.h"

namespace refhost::testing {
namespace {

using MenusTest = MenuProbeFixture;

// Renders each shown item as its path followed by its flags, in menu order, so a whole menu bar
// compares as one vector.
std::vector<std::string> describe(const std::vector<ShownMenuItem>& shown) {
  std::vector<std::string> lines;
  for (const auto& item : shown) {
    lines.push_back(item.path + (item.submenu ? " submenu" : "") +
                    (item.enabled ? " enabled" : " disabled") + (item.checked ? " checked" : ""));
  }
  return lines;
}

// Only items that asked for updates get an "update" message, and they get it in menu order;
// showing the menus sends no "go".
TEST_F(MenusTest, ShowingTheMenusUpdatesEachItemThatAskedInMenuOrder) {
  // Empties the log, so only messages caused by this test are compared.
  takeLog();
  const std::vector<std::string> expected = {
      "Object/Probe submenu enabled", "Object/Probe/Draw enabled", "Object/Probe/Off disabled",
      // Added as "Show Probe", renamed at start-up with a NUL-terminated text.
      "Window/Probe enabled"};
  EXPECT_EQ(describe(showMenus(host())), expected);
  // The submenu's title asked for nothing (options 0).
  EXPECT_EQ(takeLog(), "update Draw;update Off;update Probe;");
}

// Choosing Draw first updates Draw and Off, the items of its own menu that asked, and leaves the
// Window item alone; only then is "go" sent.
TEST_F(MenusTest, ChoosingAnItemUpdatesItsMenusFirstThenSendsGoInOneStep) {
  takeLog();
  // Taken before the choice, so that the art the plug-in adds can be looked for afterwards.
  Document& document = *host().documents().current();
  ASSERT_EQ(chooseMenuItem(host(), "Object/Probe/Draw"), HOST_NO_ERR);
  EXPECT_EQ(takeLog(), "update Draw;update Off;go Draw;");
  // The plug-in drew at the insertion point inside the operation of the choice.
  const Art* line = document.layers[0]->group->firstChild;
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->segments.size(), 2u);
}

// Only the disabled item costs an update round; a submenu title and unknown paths are refused
// before any message is sent, so their logs are empty. Each refusal throws MenuChoiceError with
// the reason in its text.
TEST_F(MenusTest, ChoicesTheMenusRefuseSendNoGo) {
  takeLog();
  const struct {
    const char* path;
    const char* message;
    const char* log;
  } cases[] = {
      // The update round runs, then the item is found disabled.
      {"Object/Probe/Off", "is disabled", "update Draw;update Off;"},
      {"Object/Probe", "opens a submenu", ""},
      {"Object/Probe/Nothing", "no menu item", ""},
      {"Edit/Undo", "no menu item", ""},
      {"Object", "no menu item", ""},
  };
  for (const auto& c : cases) {
    try {
      chooseMenuItem(host(), c.path);
      // Reached only if chooseMenuItem returned instead of throwing.
      ADD_FAILURE() << c.path << " was chosen";
    } catch (const MenuChoiceError& refused) {
      EXPECT_NE(std::string(refused.what()).find(c.message), std::string::npos) << refused.what();
    }
    EXPECT_EQ(takeLog(), c.log) << c.path;
  }
}

// Each choice of Window/Probe toggles its check mark, which shows up when the next update is
// reported, so two choices end unchecked.
TEST_F(MenusTest, CheckMarksFollowWhatThePluginSaysInItsUpdate) {
  ASSERT_EQ(chooseMenuItem(host(), "Window/Probe"), HOST_NO_ERR);
  EXPECT_EQ(describe(showMenus(host())).back(), "Window/Probe enabled checked");
  ASSERT_EQ(chooseMenuItem(host(), "Window/Probe"), HOST_NO_ERR);
  EXPECT_EQ(describe(showMenus(host())).back(), "Window/Probe enabled");
}

// Shutdown removes the probe's items and a restart adds them again under new handles; the old
// handle is then refused and logged once as a misuse of the suite call.
TEST_F(MenusTest, ARestartedPluginAddsItsItemsAnewAndOldHandlesGoStale) {
  MenuItem* before = host().menus().findByPath("Object/Probe/Draw");
  ASSERT_NE(before, nullptr);
  const MenuItemHandle stale = before->handle;
  host().shutdown();
  EXPECT_EQ(host().menus().findByPath("Object/Probe/Draw"), nullptr);
  host().start();
  ASSERT_FALSE(probe().startupFailed);
  ASSERT_NE(host().menus().findByPath("Object/Probe/Draw"), nullptr);
  HostBool enabled = 1;
  EXPECT_EQ(menuSuite().isItemEnabled(stale, &enabled), HOST_ERR_BAD_PARAMETER);
  // take consumes the logged misuse, so the fixture's TearDown finds none left over.
  EXPECT_EQ(host().misuses().take("AI Menu Suite.isItemEnabled"), 1u);
}

// Every case must return BAD_PARAMETER. Cases that name a call must log exactly one misuse under
// it, a plain refusal logs none, and no misuse may be left over after any case.
TEST_F(MenusTest, TheSuiteRefusesWhatItCannotServe) {
  const MenuSuite& menus = menuSuite();
  const MenuItemHandle draw = host().menus().findByPath("Object/Probe/Draw")->handle;
  const PluginRef self = probe().ref;
  // Reinterprets a literal as a counted string, whose first byte is the length: "\x01X" is the
  // one-character text "X".
  const auto counted = [](const char* text) {
    return reinterpret_cast<const unsigned char*>(text);
  };
  const MenuItemHandle submenuTitle = host().menus().findByPath("Object/Probe")->handle;
  const MenuGroupHandle probeGroup = host().menus().findGroup("Probe group")->handle;
  const std::string overlong(256, 'x');
  MenuItemHandle item = 0;
  MenuGroupHandle group = 0;
  // In the NUL-terminated case, "Make" read as counted would take 'M' as its length, far more than
  // the 3 bytes after it; "Probe draw" is the key the probe itself already took.
  const struct {
    const char* what;
    std::function<HostErr()> call;
    const char* misuse;  // the call logged, or null for a plain refusal
  } cases[] = {
      {"a key taken",
       [&] {
         return menus.addMenuItem(self, "Probe draw", "Probe group", counted("\x01X"), 0, &item);
       },
       "AI Menu Suite.addMenuItem"},
      {"an empty key",
       [&] { return menus.addMenuItem(self, "", "Probe group", counted("\x01X"), 0, &item); },
       "AI Menu Suite.addMenuItem"},
      {"a group that does not exist",
       [&] { return menus.addMenuItem(self, "new key", "No group", counted("\x01X"), 0, &item); },
       nullptr},
      {"a NUL-terminated text where a counted one goes",
       [&] { return menus.addMenuItem(self, "new key", "Probe group", counted("Make"), 0, &item); },
       "AI Menu Suite.addMenuItem"},
      {"an empty counted text",
       [&] { return menus.addMenuItem(self, "new key", "Probe group", counted(""), 0, &item); },
       "AI Menu Suite.addMenuItem"},
      {"a stale plug-in",
       [&] { return menus.addMenuItem(0, "new key", "Probe group", counted("\x01X"), 0, &item); },
       "AI Menu Suite.addMenuItem"},
      {"a second submenu on an item",
       [&] { return menus.addMenuGroupAsSubMenu("Other", 0, submenuTitle, &group); },
       "AI Menu Suite.addMenuGroupAsSubMenu"},
      {"a group name taken",
       [&] { return menus.addMenuGroupAsSubMenu("Probe group", 0, draw, &group); },
       "AI Menu Suite.addMenuGroupAsSubMenu"},
      {"a stale parent item", [&] { return menus.addMenuGroupAsSubMenu("Other", 0, 0, &group); },
       "AI Menu Suite.addMenuGroupAsSubMenu"},
      {"an overlong text", [&] { return menus.setItemText(draw, overlong.c_str()); },
       "AI Menu Suite.setItemText"},
      {"no text", [&] { return menus.setItemText(draw, nullptr); }, "AI Menu Suite.setItemText"},
      {"a group handle for an item", [&] { return menus.enableItem(probeGroup); },
       "AI Menu Suite.enableItem"},
      {"no place for the state", [&] { return menus.isItemChecked(draw, nullptr); },
       "AI Menu Suite.isItemChecked"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.call(), HOST_ERR_BAD_PARAMETER) << c.what;
    if (c.misuse != nullptr) {
      EXPECT_EQ(host().misuses().take(c.misuse), 1u) << c.what;
    }
    EXPECT_TRUE(host().misuses().empty()) << c.what << "\n" << host().misuses().describe();
  }
  // None of the refused adds left an item named "X" behind.
  EXPECT_EQ(host().menus().findByPath("Object/Probe/X"), nullptr);
}

// Text, enabled state, check mark and group all read back as set, and the renamed item keeps its
// handle under its new path.
TEST_F(MenusTest, ItemsReadBackWhatWasSet) {
  const MenuSuite& menus = menuSuite();
  const MenuItemHandle draw = host().menus().findByPath("Object/Probe/Draw")->handle;
  EXPECT_EQ(menus.setItemText(draw, "Sketch"), HOST_NO_ERR);
  EXPECT_EQ(menus.disableItem(draw), HOST_NO_ERR);
  EXPECT_EQ(menus.checkItem(draw, 1), HOST_NO_ERR);
  // 4 bytes hold 3 characters and the terminator.
  char text[4];
  EXPECT_EQ(menus.getItemText(draw, text, sizeof text), HOST_NO_ERR);
  EXPECT_STREQ(text, "Ske");  // cut short to the buffer
  HostBool enabled = 1;
  HostBool checked = 0;
  MenuGroupHandle group = 0;
  EXPECT_EQ(menus.isItemEnabled(draw, &enabled), HOST_NO_ERR);
  EXPECT_EQ(menus.isItemChecked(draw, &checked), HOST_NO_ERR);
  EXPECT_EQ(menus.getItemGroup(draw, &group), HOST_NO_ERR);
  EXPECT_EQ(enabled, 0);
  EXPECT_EQ(checked, 1);
  EXPECT_EQ(group, host().menus().findGroup("Probe group")->handle);
  EXPECT_EQ(host().menus().findByPath("Object/Probe/Sketch")->handle, draw);
}

// "menus" prints the same items as showMenus, with fields joined by two spaces; "menu" chooses an
// item, and on refusal returns false and writes the reason to the error stream.
TEST_F(MenusTest, TheShellListsAndChoosesMenuItems) {
  std::ostringstream out, err;
  Shell shell(host(), out, err);
  ASSERT_TRUE(shell.runLine("menus")) << err.str();
  EXPECT_EQ(out.str(),
            "Object/Probe  submenu  enabled\n"
            "Object/Probe/Draw  enabled\n"
            "Object/Probe/Off  disabled\n"
            "Window/Probe  enabled\n");
  EXPECT_TRUE(shell.runLine("menu Object/Probe/Draw")) << err.str();
  EXPECT_FALSE(shell.runLine("menu Object/Probe/Off"));
  EXPECT_NE(err.str().find("'Object/Probe/Off' is disabled"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace refhost::testing
