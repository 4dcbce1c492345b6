// Both plug-ins as the host loads them from the plug-in folder: what Morvellan registers at
// start-up, how it decides on the sibling's class by version, and the stand-in sibling drawing
// its objects when asked.
#include <unistd.h>

#include <filesystem>

#include "ai_notifier.h"
#include "host/document/documents.h"
#include "host/plugins/notifiers.h"
#include "host/plugins/plugin_classes.h"
#include "host/plugins/plugin_group_messages.h"
#include "host_errors.h"
#include "host_fixture.h"
#include "plugin/globals.h"

namespace refhost::testing {
namespace {

class SiblingPluginTest : public HostFixture {
 protected:
  const morvellan::Globals& globals() { return pluginGlobals(); }
  PluginClassHandle registered(const char* name) {
    const PluginClass* found = host().pluginClasses().findByName(name);
    return found != nullptr ? found->handle : 0;
  }
};

TEST_F(SiblingPluginTest, StartUpRegistersTheLiveCopyClassAndTwoNotifiers) {
  // The sibling is checked before start so that a missing class further down points to
  // registration, not to loading.
  ASSERT_NE(host().plugins().findByName("Kaleidra"), nullptr) << "both load from the folder";
  host().start();
  const PluginClass* liveCopies = host().pluginClasses().findByName("Quorvanta Morvellan class");
  ASSERT_NE(liveCopies, nullptr);
  EXPECT_EQ(globals().liveCopyClass, liveCopies->handle);
  EXPECT_EQ(liveCopies->owner, plugin().ref);
  EXPECT_EQ(liveCopies->description, "Quorvanta Morvellan Plug-in");
  EXPECT_EQ(liveCopies->majorVersion, 1);
  EXPECT_EQ(liveCopies->minorVersion, 0);
  EXPECT_EQ(liveCopies->options, 0x222C);

  // Only Morvellan's notifiers are collected, in the order the host lists them. The expected
  // vectors fix that order as selection-changed, then application-started, and require the handles
  // to equal the ones stored in the globals.
  std::vector<std::string> types;
  std::vector<NotifierHandle> handles;
  for (const auto& notifier : host().notifiers().all()) {
    if (notifier->plugin != plugin().ref) continue;
    EXPECT_EQ(notifier->name, "Quorvanta Morvellan ");
    types.push_back(notifier->type);
    handles.push_back(notifier->handle);
  }
  EXPECT_EQ(types, (std::vector<std::string>{NOTIFIER_ART_SELECTION_CHANGED,
                                             NOTIFIER_APPLICATION_STARTED}));
  EXPECT_EQ(handles, (std::vector<NotifierHandle>{globals().selectionChangedNotifier,
                                                  globals().appStartedNotifier}));
  // A successful start-up shows no dialog at all.
  EXPECT_TRUE(shown().empty());
}

TEST_F(SiblingPluginTest, TheSiblingClassIsUsedFromVersionOnePointOne) {
  const struct {
    // The null case covers a preference that was never set.
    const char* version;  // null: the preference is not set
    bool usable;
  } cases[] = {
      {nullptr, true}, {"1.1", true},  {"2.3", true},  {"1.0", false},
      {"2.0", false},  {"0.9", false}, {"junk", true},  // unreadable: the sibling's default
  };
  // Each case clears the preferences, starts the host and shuts it down again, so every start
  // makes the version decision afresh from that case's preference alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version != nullptr ? c.version : "unset");
    host().preferences().clear();
    if (c.version != nullptr) host().preferences().set("Kaleidra", "ClassVersion", c.version);
    host().start();
    // The sibling registers its class in every case; only whether Morvellan keeps the handle
    // changes. For example, "2.3" keeps it, while "1.0" leaves siblingClass at 0 even though the
    // class exists.
    const PluginClassHandle sibling = registered("RavoDire class");
    ASSERT_NE(sibling, 0u);
    EXPECT_EQ(globals().siblingClass, c.usable ? sibling : 0u);
    // Morvellan's own class is registered whatever the sibling's version is.
    EXPECT_NE(globals().liveCopyClass, 0u);
    host().shutdown();
  }
}

// A plug-in folder that holds Morvellan alone.
TEST(SiblingAbsentTest, WithoutTheSiblingInstalledItsClassStaysNull) {
  // The folder name carries the process id so that concurrent runs never share a folder.
  // overwrite_existing lets a leftover copy from an earlier run be replaced.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("morvellan-alone-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(std::filesystem::path(MORVELLAN_PLUGIN_DIR) / "Morvellan.aip",
                             folder / "Morvellan.aip",
                             std::filesystem::copy_options::overwrite_existing);
  {
    // The host lives in its own scope, so it is destroyed and lets go of the plug-in before the
    // folder is removed.
    Host alone({folder});
    ASSERT_EQ(alone.plugins().plugins().size(), 1u);
    alone.start();
    // The plug-in at index 0 is Morvellan, the only one the assertion above allows in the folder.
    const morvellan::Globals* started = globalsOf(alone, *alone.plugins().plugins()[0]);
    ASSERT_NE(started, nullptr);
    EXPECT_NE(started->liveCopyClass, 0u);
    EXPECT_EQ(started->siblingClass, 0u);
    // An absent sibling is met silently: no dialog is shown and no host suite is misused.
    EXPECT_TRUE(alone.dialogs().shown().empty());
    EXPECT_TRUE(alone.misuses().empty()) << alone.misuses().describe();
  }
  std::filesystem::remove_all(folder);
}

TEST_F(SiblingPluginTest, FailedRegistrationAbortsStartUpWithItsCode) {
  // Kaleidra starts first (folder order): the first class and notifier registered are its own.
  const struct {
    const char* suite;
    const char* function;
    // The nth counts calls to that function across all plug-ins, starting at 1.
    int64_t nth;
  } cases[] = {
      {"AI Plugin Group Suite", "addPluginClass", 2},
      {"AI Notifier Suite", "addNotifier", 2},
      {"AI Notifier Suite", "addNotifier", 3},
  };
  // Kaleidra makes the first call of each kind, so addPluginClass #2 is Morvellan's class and
  // addNotifier #2 and #3 are its two notifiers.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.function) + " #" + std::to_string(c.nth));
    // Dialogs from the previous round are cleared so that exactly one error dialog is expected per
    // failure.
    host().dialogs().clearShown();
    host().faults().failCall(c.suite, c.function, c.nth, HOST_ERR_OUT_OF_MEMORY);
    host().start();
    EXPECT_TRUE(plugin().startupFailed);
    ASSERT_EQ(shown().size(), 1u);
    // The dialog's fourth text item carries the code of the injected failure, showing that the
    // error code reaches the user unchanged.
    EXPECT_EQ(shown()[0].textOf(3), "!MEM");
    host().shutdown();
    // The faults are cleared only after shutdown, so the next round's call count starts from a
    // fresh start.
    host().faults().clear();
  }
}

TEST_F(SiblingPluginTest, TheStandInRedrawsItsObjectsWithAMarkedTileRectangle) {
  host().start();
  Documents& documents = host().documents();
  Document& document = documents.create("Untitled-1");
  Art& layer = *document.layers[0]->group;
  // An object another plug-in made: new plug-in art given the sibling's class, then filled.
  Art& object = documents.newArt(ArtType::PluginArt, Placement::InsideOnTop, layer);
  object.pluginClass = registered("RavoDire class");
  documents.newArt(ArtType::Path, Placement::InsideOnTop, *object.editArt);
  documents.newArt(ArtType::Group, Placement::InsideOnTop, *object.editArt);

  // Two rounds check that an update rebuilds the result art rather than adding to it: each round
  // must leave exactly two children.
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(sendPluginArtUpdate(host(), object), HOST_NO_ERR);
    const Art& result = *object.resultArt;
    ASSERT_NE(result.firstChild, nullptr);
    ASSERT_EQ(result.firstChild->next, result.lastChild) << "a copy and the rectangle, no more";
    const Art& copy = *result.firstChild;
    EXPECT_EQ(copy.type, ArtType::Group);
    ASSERT_NE(copy.firstChild, nullptr);
    // The copy keeps the edit art's order, group first and path last.
    EXPECT_EQ(copy.firstChild->type, ArtType::Group);
    EXPECT_EQ(copy.lastChild->type, ArtType::Path);
    const Art& rectangle = *result.lastChild;
    EXPECT_EQ(rectangle.type, ArtType::Path);
    ASSERT_TRUE(rectangle.dictionary);
    // The rectangle is recognised by its dictionary key, not by its geometry.
    EXPECT_TRUE(rectangle.dictionary->knows("QuorvantaKDra"));
    // A successful update leaves the object clean.
    EXPECT_FALSE(object.dirty);
  }
  // After drawing, the sibling holds no acquired suites and no document references, so each update
  // releases what it took.
  EXPECT_EQ(host().suites().heldCount(host().plugins().findByName("Kaleidra")->ref), 0);
  EXPECT_EQ(host().documents().store().referencesHeld(host().plugins().findByName("Kaleidra")->ref),
            0);
}

TEST_F(SiblingPluginTest, APluginsOwnNotificationReachesEverySubscriber) {
  host().start();
  const PluginRef kaleidra = host().plugins().findByName("Kaleidra")->ref;
  const char* type = "Quorvanta Allow Notify Edits Updates Notifier";
  // acquire fills this pointer with the notifier suite's function table.
  const void* table = nullptr;
  ASSERT_EQ(host().suites().acquire(NOTIFIER_SUITE_NAME, NOTIFIER_SUITE_VERSION, 0, &table),
            HOST_NO_ERR);
  const auto* notifiers = static_cast<const NotifierSuite*>(table);
  ASSERT_EQ(notifiers->broadcastNotifier(type, nullptr), HOST_NO_ERR);
  ASSERT_EQ(notifiers->broadcastNotifier(type, nullptr), HOST_NO_ERR);
  // Kaleidra receives each of the two broadcasts once.
  EXPECT_EQ(host().notifiers().deliveries(kaleidra, type), 2);
  EXPECT_EQ(host().notifiers().deliveries(plugin().ref, type), 0) << "Morvellan does not listen";
  // Morvellan's single delivery of application-started is the one made at start-up.
  EXPECT_EQ(host().notifiers().deliveries(plugin().ref, NOTIFIER_APPLICATION_STARTED), 1);
  // An empty type is refused and recorded as one misuse. take consumes that record, so the count
  // is exact.
  EXPECT_EQ(notifiers->broadcastNotifier("", nullptr), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("AI Notifier Suite.broadcastNotifier"), 1u);
}

}  // namespace
}  // namespace refhost::testing
