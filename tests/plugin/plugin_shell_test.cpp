// The plug-in shell through the real library: what it declares, how it routes messages, how it
// holds suites, and how it lives through start-up, unloading and shut-down.
#include <cstring>
#include <fstream>
#include <iterator>

#include "adm_item.h"
#include "host/plugins/bitmap_resource.h"
#include "host/plugins/plugin_property_list.h"
#include "host_errors.h"
#include "host_fixture.h"
#include "sp_blocks.h"
#include "sp_interface.h"

namespace refhost::testing {
namespace {

// The number of suites one round of the plug-in's table acquires. Tests compare the change in
// acquisitions and releases around a single message with it. `held()` equals it for as long as the
// palette exists.
constexpr int kTableSuites = 45;

class PluginShellTest : public HostFixture {
 protected:
  // Running totals kept by the host for this plug-in's ref. They only grow, so tests read them
  // before and after a call and compare the difference.
  int64_t acquisitions() { return host().suites().acquisitions(plugin().ref); }
  int64_t releases() { return host().suites().releases(plugin().ref); }
  // The suites the plug-in holds right now, which is 0 between messages when no palette keeps the
  // table.
  int held() { return host().suites().heldCount(plugin().ref); }
  // Blocks allocated through the host's block suite and not yet freed; the globals record is one
  // of them.
  size_t liveBlocks() { return host().blocks().live().size(); }
};

// Compares the property list resource byte for byte with the table. Then it checks that the same
// run of bytes also appears somewhere in the library file at `plugin().path`.
TEST_F(PluginShellTest, PropertyListHoldsTheExactBytes) {
  const unsigned char expected[] = {
      0x01, 0x00,                                      // reserved
      0x00, 0x00, 0x00, 0x00,                          // list version
      0x03, 0x00, 0x00, 0x00,                          // property count
      'E',  'B',  'D',  'A',  'd',  'n',  'i',  'k',   // vendor 'ADBE', key 'kind'
      0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,  // id, length
      'A',  'E',  'P',  'S',                           // 'SPEA'
      'E',  'B',  'D',  'A',  's',  'r',  'v',  'i',   // 'ADBE', 'ivrs'
      0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,  // id, length
      0x02, 0x00, 0x00, 0x00,                          // interface version 2
      'E',  'B',  'D',  'A',  '6',  '8',  'x',  'w',   // 'ADBE', 'wx86'
      0x00, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00,  // id, length
      'P',  'l',  'u',  'g',  'i',  'n',  'M',  'a',
      'i',  'n',  0x00, 0x00, 0x00};  // the trailing NUL
  // Fixes the table length at compile time, so an added or dropped byte fails here rather than as
  // a size mismatch below.
  static_assert(sizeof(expected) == 79);

  auto data = plugin().resources.find(kPropertyListResource, kPluginPropertyListId);
  ASSERT_TRUE(data.has_value());
  // This must pass before the `memcmp`, which reads `sizeof(expected)` bytes from the found data
  // and would run past a shorter resource.
  ASSERT_EQ(data->size(), sizeof(expected));
  EXPECT_EQ(std::memcmp(data->data(), expected, sizeof(expected)), 0);

  std::ifstream file(plugin().path, std::ios::binary);
  // Reads the whole file, opened in binary mode so no byte is translated. The search string below
  // is built with an explicit length because the table contains NUL bytes, where a C-string
  // constructor would stop at the first one.
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  EXPECT_NE(bytes.find(std::string(reinterpret_cast<const char*>(expected), sizeof(expected))),
            std::string::npos);
}

// The host's parsed view of the same list: the fields that the table encodes, read back as values.
TEST_F(PluginShellTest, HostFindsThePluginByItsPropertyList) {
  EXPECT_EQ(plugin().properties.kind, PLUGIN_KIND_SPEA);
  EXPECT_EQ(plugin().properties.interfaceVersion, 2);
  EXPECT_EQ(plugin().properties.entryPoint, "PluginMain");
}

// Start-up allocates exactly one block, named "globals", and the palette then holds the whole
// table. Shut-down frees the block, clears `plugin().globals` and leaves no suite held.
TEST_F(PluginShellTest, StartupAllocatesTheGlobalsAndShutdownFreesThem) {
  host().start();
  ASSERT_EQ(liveBlocks(), 1u);
  EXPECT_EQ(host().blocks().live()[0].name, "globals");
  EXPECT_EQ(held(), kTableSuites) << "the palette holds the table while it exists";

  host().shutdown();
  EXPECT_EQ(liveBlocks(), 0u);
  EXPECT_EQ(plugin().globals, nullptr);
  EXPECT_EQ(held(), 0);
}

// While the palette exists it holds an access, so `unload` refuses and the library stays mapped.
// Shut-down destroys the palette, which returns its suites and its access, and only then does
// `unload` succeed.
TEST_F(PluginShellTest, ThePaletteKeepsTheLibraryLoadedUntilShutDown) {
  host().start();
  EXPECT_FALSE(host().plugins().unload(plugin())) << "the palette holds an access";
  EXPECT_TRUE(SharedLibrary::isMapped(plugin().path));
  host().shutdown();
  EXPECT_EQ(held(), 0) << "destroying the palette gave its suites back";
  EXPECT_TRUE(host().plugins().unload(plugin()));
}

TEST_F(PluginShellTest, AccessMessagesNeverAcquireSuites) {
  host().start();
  // Even with every acquisition failing, nothing is acquired, reported or failed.
  host().faults().failFrom(BASIC_SUITE_NAME, "acquireSuite", 1, HOST_ERR_OUT_OF_MEMORY);
  const int64_t before = acquisitions();
  // The empty selector is included, so Access messages are answered without looking at the
  // selector at all.
  for (const char* selector : {"Purge", "Something Else", ""}) {
    EXPECT_EQ(send(CALLER_ACCESS, selector), HOST_NO_ERR) << selector;
  }
  EXPECT_EQ(host().faults().callsSinceRule(BASIC_SUITE_NAME, "acquireSuite"), 0);
  EXPECT_EQ(acquisitions(), before);
  EXPECT_TRUE(shown().empty());
}

// Started without the palette, so `held()` begins at 0. Each unknown caller or selector pair then
// costs exactly one full acquire of the table and one full release, and is answered with
// `HOST_NO_ERR`.
TEST_F(PluginShellTest, UnknownMessagesAnswerZeroAfterOneRoundOfSuites) {
  startWithoutPalette();
  const struct {
    const char* caller;
    const char* selector;
  } cases[] = {
      {"Some Other Caller", "AI Go"},     {CALLER_INTERFACE, "Not A Selector"},
      {CALLER_MENU, "Not A Selector"},    {CALLER_NOTIFIER, "AI Go"},
      {CALLER_PLUGIN_GROUP, "Something"},
  };
  for (const auto& message : cases) {
    // Taken per case, because the totals keep growing across the loop.
    const int64_t acquiredBefore = acquisitions();
    const int64_t releasedBefore = releases();
    EXPECT_EQ(send(message.caller, message.selector), HOST_NO_ERR)
        << message.caller << " / " << message.selector;
    EXPECT_EQ(acquisitions() - acquiredBefore, kTableSuites);
    EXPECT_EQ(releases() - releasedBefore, kTableSuites);
    EXPECT_EQ(held(), 0);
  }
  EXPECT_TRUE(shown().empty());
}

TEST_F(PluginShellTest, BeforeItsStartUpAPluginHearsNothingButItsLife) {
  // Before start-up the host itself refuses both messages with bad parameter. No acquisition shows
  // that the plug-in's entry point was never called.
  EXPECT_EQ(sendUnhandled(), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(send(CALLER_NOTIFIER, SELECTOR_NOTIFY), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(acquisitions(), 0) << "the plug-in's code never ran";
  host().start();
  EXPECT_EQ(sendUnhandled(), HOST_NO_ERR);
}

// The third `acquireSuite` fails. The shell gives back the two suites it already had and answers
// with the failure code. For example, acquisitions 1 and 2 succeed, 3 fails, and 2 releases
// follow.
TEST_F(PluginShellTest, FailingThirdSuiteReleasesOnlyTheFirstTwo) {
  startWithoutPalette();
  host().faults().failCall(BASIC_SUITE_NAME, "acquireSuite", 3, HOST_ERR_OUT_OF_MEMORY);
  const int64_t releasedBefore = releases();
  EXPECT_EQ(sendUnhandled(), HOST_ERR_OUT_OF_MEMORY);
  EXPECT_EQ(releases() - releasedBefore, 2);
  EXPECT_EQ(held(), 0);

  // The use count came back to 0: the next message acquires the whole table again.
  const int64_t acquiredBefore = acquisitions();
  EXPECT_EQ(sendUnhandled(), HOST_NO_ERR);
  EXPECT_EQ(acquisitions() - acquiredBefore, kTableSuites);
  EXPECT_EQ(held(), 0);
}

// The first `allocateBlock`, the globals record, fails. Start-up is then marked failed, with no
// block and no suite left behind. A single error dialog carries the code.
TEST_F(PluginShellTest, FailingGlobalsAllocationAbortsStartup) {
  host().faults().failCall(BLOCKS_SUITE_NAME, "allocateBlock", 1, HOST_ERR_OUT_OF_MEMORY);
  host().start();
  EXPECT_TRUE(plugin().startupFailed);
  EXPECT_EQ(liveBlocks(), 0u);
  EXPECT_EQ(held(), 0);
  // The failure is reported as it happened.
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].name, "Error Dialog");
  EXPECT_EQ(shown()[0].textOf(3), "!MEM");

  // A disabled plug-in hears nothing more until its shut-down.
  EXPECT_EQ(send(CALLER_INTERFACE, SELECTOR_ABOUT), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(shown().size(), 1u);
  host().shutdown();  // a shut-down after a failed start-up frees nothing and breaks nothing
  EXPECT_EQ(liveBlocks(), 0u);
}

// An explicit access behaves like the palette's: `unload` refuses while it is held, and a second
// release of the same ref is bad parameter.
TEST_F(PluginShellTest, AnAccessHoldKeepsTheLibraryLoaded) {
  startWithoutPalette();
  AccessRef access = 0;
  ASSERT_EQ(host().plugins().acquireAccess(plugin().ref, &access), HOST_NO_ERR);
  EXPECT_FALSE(host().plugins().unload(plugin()));
  EXPECT_TRUE(SharedLibrary::isMapped(plugin().path));
  ASSERT_EQ(host().plugins().releaseAccess(access), HOST_NO_ERR);
  EXPECT_EQ(host().plugins().releaseAccess(access), HOST_ERR_BAD_PARAMETER) << "released twice";
  EXPECT_TRUE(host().plugins().unload(plugin()));

  // Taking an access loads an unloaded library again, with "Reload" first.
  ASSERT_EQ(host().plugins().acquireAccess(plugin().ref, &access), HOST_NO_ERR);
  // `loads` counts library loads: 1 from the fixture, 2 after the access brought the unloaded
  // library back.
  EXPECT_EQ(plugin().loads, 2);
  EXPECT_TRUE(SharedLibrary::isMapped(plugin().path));
  host().plugins().releaseAccess(access);
}

// Sends About the way another plug-in would, through the interface suite acquired from the host.
// `setupMessageData` fills `record.self` with the plug-in's ref, and `emptyMessageData` clears it
// to 0. A ref the host does not accept gives bad parameter and one recorded misuse, keyed by suite
// and method.
TEST_F(PluginShellTest, MessagesSentThroughTheInterfaceSuiteArriveAsTheHostsDo) {
  host().start();
  const void* table = nullptr;
  ASSERT_EQ(host().suites().acquire(INTERFACE_SUITE_NAME, INTERFACE_SUITE_VERSION, 0, &table),
            HOST_NO_ERR);
  const auto* messages = static_cast<const InterfaceSuite*>(table);
  HostMessage record{};
  ASSERT_EQ(messages->setupMessageData(plugin().ref, &record), HOST_NO_ERR);
  EXPECT_EQ(record.self, plugin().ref);
  // Starts at -1 so that an answer never written cannot pass as `HOST_NO_ERR`.
  HostErr answer = -1;
  // Queued before the send, because the modal About box is shown during the send and takes the
  // next queued answer.
  host().dialogs().queueAnswer(ModalAnswer::click(1));
  ASSERT_EQ(messages->sendMessage(plugin().ref, CALLER_INTERFACE, SELECTOR_ABOUT, &record, &answer),
            HOST_NO_ERR);
  EXPECT_EQ(answer, HOST_NO_ERR);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].name, "About Dialog");
  ASSERT_EQ(messages->emptyMessageData(plugin().ref, &record), HOST_NO_ERR);
  EXPECT_EQ(record.self, 0u);
  EXPECT_EQ(messages->sendMessage(0x7FFFFFF, CALLER_INTERFACE, SELECTOR_ABOUT, &record, &answer),
            HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("SP Interface Suite.sendMessage"), 1u);
}

TEST_F(PluginShellTest, UnloadAndReloadKeepTheGlobals) {
  startWithoutPalette();
  ASSERT_EQ(liveBlocks(), 1u);
  // Kept so that the checks after unloading and after reloading can compare against the very block
  // Startup allocated.
  const void* globals = host().blocks().live()[0].address;

  ASSERT_TRUE(host().plugins().unload(plugin()));
  EXPECT_FALSE(SharedLibrary::isMapped(plugin().path)) << "the library stayed in memory";
  EXPECT_EQ(plugin().globals, globals);

  // The next message loads the library again; "Reload" hands the record back.
  EXPECT_EQ(send("Some Caller", "Some Selector"), HOST_NO_ERR);
  EXPECT_EQ(plugin().loads, 2);
  EXPECT_EQ(held(), 0);

  host().dialogs().queueAnswer(ModalAnswer::click(1));
  EXPECT_EQ(send(CALLER_INTERFACE, SELECTOR_ABOUT), HOST_NO_ERR);
  EXPECT_EQ(shown().size(), 1u);

  // A second round trip, then shut-down frees the very record Startup allocated.
  ASSERT_TRUE(host().plugins().unload(plugin()));
  host().shutdown();
  EXPECT_EQ(liveBlocks(), 0u);
  // Shut-down after the second unload loaded the library a third time, and `liveBlocks()` at 0
  // shows that it freed the original block.
  EXPECT_EQ(plugin().loads, 3);
}

// About is one modal box with a single static picture item. The queued click on item 1 closes it
// with result 1, and no suite stays held afterwards.
TEST_F(PluginShellTest, AboutBoxIsOnePictureThatClosesOnAClick) {
  startWithoutPalette();
  host().dialogs().queueAnswer(ModalAnswer::click(1));
  EXPECT_EQ(send(CALLER_INTERFACE, SELECTOR_ABOUT), HOST_NO_ERR);

  ASSERT_EQ(shown().size(), 1u);
  const ShownDialog& about = shown()[0];
  EXPECT_EQ(about.name, "About Dialog");
  EXPECT_EQ(about.resourceId, 16050);
  EXPECT_EQ(about.caption, "About Morvellan");
  EXPECT_EQ(about.width, 293);
  EXPECT_EQ(about.height, 313);
  ASSERT_EQ(about.items.size(), 1u);
  EXPECT_EQ(about.items[0].id, 1);
  EXPECT_EQ(about.items[0].type, ADM_PICTURE_STATIC_TYPE);
  EXPECT_EQ(about.items[0].pictureId, 16905);
  EXPECT_TRUE(about.answeredByQueue);
  EXPECT_EQ(about.result, 1);
  EXPECT_TRUE(about.problems.empty());
  EXPECT_EQ(held(), 0);
}

// Both a dismissal, which gives `ADM_CANCEL_ITEM`, and a picture that cannot be set still answer
// `HOST_NO_ERR`. In the second case no box is added to `shown()`.
TEST_F(PluginShellTest, AboutBoxAnswersZeroHoweverItCloses) {
  host().start();
  host().dialogs().queueAnswer(ModalAnswer::dismiss());
  EXPECT_EQ(send(CALLER_INTERFACE, SELECTOR_ABOUT), HOST_NO_ERR);
  EXPECT_EQ(shown().back().result, ADM_CANCEL_ITEM);

  // A picture the host cannot find: the box does not open, and About still answers 0.
  host().faults().failCall(ADM_ITEM_SUITE_NAME, "setPictureId", 1, HOST_ERR_NO_RESOURCE);
  EXPECT_EQ(send(CALLER_INTERFACE, SELECTOR_ABOUT), HOST_NO_ERR);
  EXPECT_EQ(shown().size(), 1u);
}

// Loads the bitmap with the picture id that About uses. Its size equals the About box's 293 by
// 313.
TEST_F(PluginShellTest, AboutBoxPictureIsTheCarriedBitmap) {
  const BitmapResource picture = loadBitmapResource(plugin().resources, 16905);
  EXPECT_EQ(picture.width, 293);
  EXPECT_EQ(picture.height, 313);
  EXPECT_EQ(picture.bitsPerPixel, 24);
}

}  // namespace
}  // namespace refhost::testing
