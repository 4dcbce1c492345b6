// Plug-in group classes and plug-in art through the suite: registration by several owners,
// enumeration, private data, the dirty flag, and misuses that the log catches.
#include "ai_art.h"
#include "ai_plugin_group.h"
#include "host/core/host_error.h"
#include "host/plugins/plugin_classes.h"
#include "suite_fixture.h"

namespace refhost::testing {
namespace {

// Drives the plug-in group suite and the art suite, both acquired in SetUp, against the fixture's
// host. Classes are put straight into the host's class registry by classOf, while art is made
// through the art suite under the fixture's layer group and then read and changed through the
// group suite. Misuses are read back from the host's misuse log by the suite's qualified call
// name, and faults are armed in the host's fault table before the call they target.
class PluginGroupSuiteTest : public SuiteFixture {
 protected:
  void SetUp() override {
    SuiteFixture::SetUp();
    art_ = acquire<ArtSuite>(ART_SUITE_NAME, ART_SUITE_VERSION);
    groups_ = acquire<PluginGroupSuite>(PLUGIN_GROUP_SUITE_NAME, PLUGIN_GROUP_SUITE_VERSION);
  }

  // A class registered by an owner the host does not check here (the registry itself).
  PluginClassHandle classOf(PluginRef owner, const char* name, int32_t major, int32_t minor) {
    // Only the handle of the new entry is kept; a clash is reported by the registry throwing
    // HostError, as the name test below relies on, not by a return code.
    return host().pluginClasses().add(owner, name, major, minor, "", 0).handle;
  }

  // A failed newArt is recorded by EXPECT_EQ rather than stopping the test, so a caller can get 0
  // back.
  ArtHandle newPluginArt() {
    ArtHandle art = 0;
    EXPECT_EQ(art_->newArt(ART_TYPE_PLUGIN, PLACE_INSIDE_ON_TOP, layerGroup().handle, &art),
              HOST_NO_ERR);
    return art;
  }

  const ArtSuite* art_ = nullptr;
  const PluginGroupSuite* groups_ = nullptr;
};

TEST_F(PluginGroupSuiteTest, ClassesAreListedInRegistrationOrderWithTheirVersions) {
  const PluginClassHandle first = classOf(1, "First class", 1, 0);
  const PluginClassHandle second = classOf(2, "Second class", 2, 5);

  int32_t count = 0;
  ASSERT_EQ(groups_->countPluginClasses(&count), HOST_NO_ERR);
  ASSERT_EQ(count, 3) << "the host's symbol sets, then the two";
  std::vector<std::string> names;
  for (int32_t i = 0; i < count; ++i) {
    PluginClassHandle handle = 0;
    const char* name = nullptr;
    ASSERT_EQ(groups_->getNthPluginClass(i, &handle), HOST_NO_ERR);
    ASSERT_EQ(groups_->getPluginClassName(handle, &name), HOST_NO_ERR);
    names.push_back(name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Symbol Set", "First class", "Second class"}));
  // Preset to non-zero so that the check below proves an out-of-range index clears the output.
  PluginClassHandle none = 1;
  // Valid indexes run from 0 to count − 1, here 0 to 2, so count itself is one past the end.
  EXPECT_EQ(groups_->getNthPluginClass(count, &none), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(none, 0u);

  int32_t major = -1, minor = -1;
  ASSERT_EQ(groups_->getPluginClassVersion(second, &major, &minor), HOST_NO_ERR);
  EXPECT_EQ(major, 2);
  EXPECT_EQ(minor, 5);
  PluginRef owner = 0;
  ASSERT_EQ(groups_->getPluginClassPlugin(first, &owner), HOST_NO_ERR);
  EXPECT_EQ(owner, 1u);
}

TEST_F(PluginGroupSuiteTest, AnOwnerRegistersItsNameAgainAnotherOwnerCannot) {
  const PluginClassHandle original = classOf(1, "Shared name", 1, 0);
  // A restarted plug-in gets its class back, so its art keeps its class.
  EXPECT_EQ(classOf(1, "Shared name", 1, 3), original);
  // Registering again under the same owner keeps the handle but takes the new version, so 1.0
  // becomes 1.3.
  EXPECT_EQ(host().pluginClasses().get(original).minorVersion, 3);
  // A second owner asking for a taken name makes the registry throw; ADD_FAILURE is reached only
  // if it does not.
  try {
    classOf(2, "Shared name", 1, 0);
    ADD_FAILURE() << "another owner took the name";
  } catch (const HostError& error) {
    EXPECT_EQ(error.code(), HOST_ERR_NAME_IN_USE);
  }
  // Two entries, the symbol set class and the shared name: neither the re-registration nor the
  // refused one added an entry.
  EXPECT_EQ(host().pluginClasses().all().size(), 2u);
}

TEST_F(PluginGroupSuiteTest, PluginArtTakesAClassAndStaysDirtyUntilMarkedClean) {
  const PluginClassHandle cls = classOf(1, "Some class", 1, 1);
  const ArtHandle art = newPluginArt();
  // Preset to 7 so that reading 0 shows the call wrote the output.
  PluginClassHandle found = 7;
  ASSERT_EQ(groups_->getPluginArtClass(art, &found), HOST_NO_ERR);
  EXPECT_EQ(found, 0u) << "no class until one is given";

  HostBool dirty = 0;
  ASSERT_EQ(groups_->isPluginArtDirty(art, &dirty), HOST_NO_ERR);
  EXPECT_TRUE(dirty) << "a new object has never been drawn";
  // Cleaning first means the next dirty check can be true only because setting the class marked
  // the art dirty again.
  ASSERT_EQ(groups_->markPluginArtClean(art), HOST_NO_ERR);
  ASSERT_EQ(groups_->setPluginArtClass(art, cls), HOST_NO_ERR);
  ASSERT_EQ(groups_->getPluginArtClass(art, &found), HOST_NO_ERR);
  EXPECT_EQ(found, cls);
  ASSERT_EQ(groups_->isPluginArtDirty(art, &dirty), HOST_NO_ERR);
  EXPECT_TRUE(dirty) << "a new owner has to draw it";

  // Plug-in art inside another's edit art.
  ArtHandle outerEdit = 0, inner = 0, parent = 0;
  // The edit art of plug-in art can itself hold plug-in art; the parent chain runs inner, then the
  // edit art, then the outer plug-in art.
  ASSERT_EQ(groups_->getEditArt(art, &outerEdit), HOST_NO_ERR);
  ASSERT_EQ(art_->newArt(ART_TYPE_PLUGIN, PLACE_INSIDE_ON_TOP, outerEdit, &inner), HOST_NO_ERR);
  ASSERT_EQ(art_->getArtParent(inner, &parent), HOST_NO_ERR);
  EXPECT_EQ(parent, outerEdit);
  ASSERT_EQ(art_->getArtParent(outerEdit, &parent), HOST_NO_ERR);
  EXPECT_EQ(parent, art);
}

TEST_F(PluginGroupSuiteTest, PrivateDataGrowsWithZerosAndTravelsWithCopies) {
  const ArtHandle art = newPluginArt();
  // The 4 new bytes start as zeros, and writing 1, 2, 3 at offset 1 leaves 0, 1, 2, 3.
  ASSERT_EQ(groups_->setPluginArtDataCount(art, 4), HOST_NO_ERR);
  const uint8_t bytes[] = {1, 2, 3};
  ASSERT_EQ(groups_->setPluginArtDataRange(art, bytes, 1, 3), HOST_NO_ERR);
  ArtHandle copy = 0;
  // The copy carries the private data; growing it to 6 adds two zeros, and the 9s preset in read
  // show that every byte was written.
  ASSERT_EQ(art_->duplicateArt(art, PLACE_ABOVE, art, &copy), HOST_NO_ERR);
  ASSERT_EQ(groups_->setPluginArtDataCount(copy, 6), HOST_NO_ERR);
  uint8_t read[6] = {9, 9, 9, 9, 9, 9};
  ASSERT_EQ(groups_->getPluginArtDataRange(copy, read, 0, 6), HOST_NO_ERR);
  EXPECT_EQ(std::vector<uint8_t>(read, read + 6), (std::vector<uint8_t>{0, 1, 2, 3, 0, 0}));

  // Reading 3 bytes from offset 2 needs 5 bytes while the art holds 4, so the call is refused and
  // logged as a misuse.
  EXPECT_EQ(groups_->getPluginArtDataRange(art, read, 2, 3), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("AI Plugin Group Suite.getPluginArtDataRange"), 1u);
  // One past the maximum is refused, and the count read next shows the old size of 4 survived.
  EXPECT_EQ(groups_->setPluginArtDataCount(art, PLUGIN_ART_DATA_MAX + 1), HOST_ERR_BAD_PARAMETER);
  int32_t count = 0;
  ASSERT_EQ(groups_->getPluginArtDataCount(art, &count), HOST_NO_ERR);
  EXPECT_EQ(count, 4) << "a refused count changes nothing";
}

TEST_F(PluginGroupSuiteTest, OtherArtIsRefusedStaleHandlesAreMisuses) {
  ArtHandle path = 0, edit = 0;
  ASSERT_EQ(art_->newArt(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, layerGroup().handle, &path),
            HOST_NO_ERR);
  // Asking about art that is not plug-in art is how a caller finds out: no misuse.
  EXPECT_EQ(groups_->getEditArt(path, &edit), HOST_ERR_BAD_PARAMETER);
  EXPECT_TRUE(host().misuses().empty());

  // Once disposed, the path handle is stale, which turns the same getEditArt call into a logged
  // misuse.
  ASSERT_EQ(art_->disposeArt(path), HOST_NO_ERR);
  // The elements of a braced initializer are evaluated left to right, so the calls run in the
  // listed order and each newPluginArt runs just before the call that uses it.
  const struct {
    const char* call;
    HostErr result;
  } misuses[] = {
      {"AI Plugin Group Suite.getEditArt", groups_->getEditArt(path, &edit)},
      {"AI Plugin Group Suite.getResultArt", groups_->getResultArt(newPluginArt(), nullptr)},
      {"AI Plugin Group Suite.getPluginClassName", groups_->getPluginClassName(path, nullptr)},
      {"AI Plugin Group Suite.setPluginArtClass", groups_->setPluginArtClass(newPluginArt(), 0)},
      {"AI Plugin Group Suite.addPluginClass",
       groups_->addPluginClass(12345, "Name", 1, 0, "", 0, &edit)},
  };
  // Each call must both return a bad parameter and log exactly one misuse under its own qualified
  // name.
  for (const auto& c : misuses) {
    EXPECT_EQ(c.result, HOST_ERR_BAD_PARAMETER) << c.call;
    EXPECT_EQ(host().misuses().take(c.call), 1u) << c.call;
  }
}

TEST_F(PluginGroupSuiteTest, EveryCallCanBeMadeToFail) {
  const ArtHandle art = newPluginArt();
  // Arms markPluginArtClean to return out-of-memory; the dirty check after it shows the injected
  // failure left the art dirty.
  host().faults().failCall(PLUGIN_GROUP_SUITE_NAME, "markPluginArtClean", 1,
                           HOST_ERR_OUT_OF_MEMORY);
  EXPECT_EQ(groups_->markPluginArtClean(art), HOST_ERR_OUT_OF_MEMORY);
  HostBool dirty = 0;
  ASSERT_EQ(groups_->isPluginArtDirty(art, &dirty), HOST_NO_ERR);
  EXPECT_TRUE(dirty);
  EXPECT_EQ(groups_->markPluginArtClean(art), HOST_NO_ERR) << "only the first call failed";
}

}  // namespace
}  // namespace refhost::testing
