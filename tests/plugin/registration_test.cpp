// Looking up a plug-in group class by name, as the plug-in does for the sibling's class, with
// the host failing some of the lookups.
#include "plugin/registration.h"
#include "host/plugins/plugin_classes.h"
#include "in_process_fixture.h"
#include "plugin/notifications.h"

namespace refhost::testing {
namespace {

using namespace morvellan;

class ClassLookupTest : public InProcessFixture {
 protected:
  PluginClassHandle add(const char* name, int32_t major, int32_t minor) {
    return host().pluginClasses().add(plugin().ref, name, major, minor, "", 0).handle;
  }
};

TEST_F(ClassLookupTest, FindsTheExactNameOnly) {
  add("RavoDire class 2", 1, 1);
  const PluginClassHandle wanted = add("RavoDire class", 1, 1);
  PluginClassHandle found = 0;
  EXPECT_EQ(findPluginGroupClass("RavoDire class", &found), HOST_NO_ERR);
  EXPECT_EQ(found, wanted);
  EXPECT_EQ(findPluginGroupClass("RavoDire", &found), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(found, 0u);
}

TEST_F(ClassLookupTest, AnEntryThatCannotBeFetchedIsPassedOver) {
  add("Before", 1, 0);
  const PluginClassHandle wanted = add("Wanted", 1, 0);
  // The host's symbol set class is entry 0; entry 1 cannot be fetched.
  host().faults().failCall("AI Plugin Group Suite", "getNthPluginClass", 2, HOST_ERR_INTERNAL);
  PluginClassHandle found = 0;
  EXPECT_EQ(findPluginGroupClass("Wanted", &found), HOST_NO_ERR);
  EXPECT_EQ(found, wanted);
}

TEST_F(ClassLookupTest, AFailedNameReadEndsTheLookupWithItsCode) {
  add("Wanted", 1, 0);
  host().faults().failCall("AI Plugin Group Suite", "getPluginClassName", 1, HOST_ERR_INTERNAL);
  PluginClassHandle found = 0;
  EXPECT_EQ(findPluginGroupClass("Wanted", &found), HOST_ERR_INTERNAL);
  EXPECT_EQ(found, 0u);
}

TEST_F(ClassLookupTest, ASiblingWhoseVersionCannotBeReadIsTreatedAsAbsent) {
  add("RavoDire class", 1, 1);
  globals().siblingClass = 99;
  host().faults().failCall("AI Plugin Group Suite", "getPluginClassVersion", 1, HOST_ERR_INTERNAL);
  findSiblingClass();
  EXPECT_EQ(globals().siblingClass, 0u);
  findSiblingClass();
  EXPECT_NE(globals().siblingClass, 0u);
}

}  // namespace
}  // namespace refhost::testing
