// The plug-in group protocol as the group probe sees it: which edits its objects hear of,
// before and after, when they are updated, and what its replies do.
#include <gtest/gtest.h>

#include <filesystem>

#include "ai_plugin_group.h"
#include "group_probe_fixture.h"
#include "host/report/document_dump.h"
#include "host_errors.h"

namespace refhost::testing {
namespace {

// P holds "a"; "b" lies beside it on the layer.
class PluginGroupProtocolTest : public GroupProbeFixture {
 protected:
  // a and b are named after their labels, and probeArt wraps a in the probe's plug-in art labelled
  // P.
  void SetUp() override {
    GroupProbeFixture::SetUp();
    run("rect 0 0 10 10 as a; name a a; rect 20 0 10 10 as b; name b b");
    probeArt("P", {"a"});
  }
  // Reads the flag that marks an object as waiting for an update.
  bool dirty(const std::string& reference) { return object(reference).dirty; }
  // The whole current document dumped with an indent of 1, for before-and-after comparisons.
  std::string dump() { return dumpDocument(host(), documents().requireCurrent()).dump(1); }
};

// One edit script and the full log P's owner must record for it.
struct EditCase {
  const char* edit;
  const char* log;  // what P's owner heard, in order
};

class EditsOfTheEditArt : public PluginGroupProtocolTest,
                          public ::testing::WithParamInterface<EditCase> {};

// Each edit runs, its log is compared, and P, unless the edit deleted it, must end up clean.
TEST_P(EditsOfTheEditArt, AreAnnouncedBeforeAndUpdatedAfter) {
  run(GetParam().edit);
  EXPECT_EQ(takeLog(), GetParam().log);
  if (Art* p = documents().findLabelled("P")) {
    EXPECT_FALSE(p->dirty);
  }
}

// Renaming a or moving P itself brings an update with no before notice; deleting P brings a notice
// and no update.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditsOfTheEditArt,
    ::testing::Values(
        EditCase{"isolate P/edit; rect 2 2 3 3", "P before topology PINT pre=- post=-;P update;"},
        EditCase{"arrange b into-top P/edit", "P before ordering MVIN pre=b post=-;P update;"},
        EditCase{"arrange b below a", "P before ordering MVIN pre=b post=-;P update;"},
        EditCase{"duplicate a", "P before topology PABV pre=- post=a;P update;"},
        EditCase{"group a",
                 "P before topology PABV pre=- post=-;P before ordering ORDR pre=a post=-;"
                 "P update;"},
        EditCase{"arrange a above b", "P before ordering ORDR pre=a post=-;P update;"},
        EditCase{"delete a", "P before delete - pre=a post=-;P update;"},
        EditCase{"delete P", "P before delete - pre=P post=-;"},
        EditCase{"move a 5 5", "P before transform - pre=a post=-;P update;"},
        EditCase{"paint a fill #ff0000", "P before style - pre=a post=-;P update;"},
        EditCase{"reshape a 0 1 1", "P before geometry - pre=a post=-;P update;"},
        EditCase{"name a x", "P update;"}, EditCase{"move P 5 5", "P update;"},
        // Selecting is no edit, and art beside P is none of its business.
        EditCase{"select a; direct a; select P; select none", ""},
        EditCase{"move b 5 5; paint b fill #00ff00; delete b", ""}));

TEST_F(PluginGroupProtocolTest, NewPluginArtIsUpdatedOnceAtTheEndOfItsOperation) {
  run("rect 40 0 10 10 as c");
  // Wrapping c directly in a second object of P's class logs a single update, under -, once the
  // wrapping is done.
  Art& q = wrapInPluginArt(host(), {&object("c")}, object("P").pluginClass);
  EXPECT_EQ(takeLog(), "- update;");
  EXPECT_FALSE(q.dirty);
  ASSERT_NE(q.resultArt->firstChild, nullptr) << "the probe copied its edit art";
}

TEST_F(PluginGroupProtocolTest, InnerObjectsAreUpdatedFirstAndTheOuterOneHearsOfIt) {
  run("rect 40 0 10 10 as c; name c c");
  probeArt("Q", {"c"});
  probeArt("R", {"Q"});
  run("isolate Q/edit; rect 41 1 2 2");
  // Q hears of the edit inside it and is updated before R, which then hears of the change to Q and
  // is updated in turn.
  EXPECT_EQ(takeLog(),
            "Q before topology PINT pre=- post=-;Q update;"
            "R after change PLUG pre=Q post=Q;R update;");
  EXPECT_FALSE(dirty("Q"));
  EXPECT_FALSE(dirty("R"));
}

TEST_F(PluginGroupProtocolTest, AnOwnerThatAsksHearsOfTheEndOfTheEdit) {
  // Answering the before notice with the after reply asks for a second notice once the edit is
  // done.
  setReply("ReplyBefore", PLUGIN_GROUP_REPLY_AFTER);
  run("arrange b into-top P/edit");
  EXPECT_EQ(takeLog(),
            "P before ordering MVIN pre=b post=-;P after ordering MVIN pre=b post=-;P update;");
}

TEST_F(PluginGroupProtocolTest, AValidResultArtNeedsNoUpdate) {
  setReply("ReplyBefore", PLUGIN_GROUP_REPLY_AFTER);
  // Answering the after notice with the valid reply skips the update and still leaves P clean.
  setReply("ReplyAfter", PLUGIN_GROUP_REPLY_VALID);
  run("arrange b into-top P/edit");
  EXPECT_EQ(takeLog(), "P before ordering MVIN pre=b post=-;P after ordering MVIN pre=b post=-;");
  EXPECT_FALSE(dirty("P"));
  // Clearing the before reply sets the normal path back.
  setReply("ReplyBefore", 0);
  run("move b 1 1");
  EXPECT_EQ(takeLog(), "P before transform - pre=b post=-;P update;")
      << "the next operation updates as usual";
}

TEST_F(PluginGroupProtocolTest, AnErrorReplyCancelsTheEditBeforeAnythingChanged) {
  const std::string before = dump();
  setReply("ReplyBefore", HOST_ERR_INTERNAL);
  // Each edit is refused with the owner's error: the shell reports it, no update follows, and P
  // stays clean.
  for (const char* edit : {"arrange b into-top P/edit", "delete a", "isolate P/edit; rect 2 2 3 3",
                           "move a 5 5", "paint a fill #ff0000", "duplicate a"}) {
    SCOPED_TRACE(edit);
    const std::string said = refused(edit);
    EXPECT_NE(said.find("!Int"), std::string::npos) << said;
    EXPECT_EQ(takeLog().find("update"), std::string::npos);
    // Leaves isolation, which one of the refused edits enters.
    run("isolate none");
    EXPECT_FALSE(dirty("P"));
  }
  // All six refusals together left the document exactly as it was.
  EXPECT_EQ(dump(), before);
}

TEST_F(PluginGroupProtocolTest, AFailedUpdateWaitsForTheNextEdit) {
  // The probe fails its updates of P while this text names P.
  setText("FailUpdate", "P");
  run("move a 1 1");
  EXPECT_EQ(takeLog(), "P before transform - pre=a post=-;P update;");
  EXPECT_TRUE(dirty("P"));
  // Edits that leave P alone bring no second try at the failed update.
  run("move b 1 1; select a");
  EXPECT_EQ(takeLog(), "") << "nothing touched P: no second try";
  EXPECT_TRUE(dirty("P"));
  setText("FailUpdate", "");
  run("move a 1 1");
  EXPECT_EQ(takeLog(), "P before transform - pre=a post=-;P update;");
  EXPECT_FALSE(dirty("P"));
}

TEST_F(PluginGroupProtocolTest, ADocumentSavedWhileAnUpdateWaitedIsUpdatedAsItOpens) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "plugin_group_protocol_test.json";
  setText("FailUpdate", "P");
  // The document is saved while P is still waiting for an update.
  run("move a 1 1; save " + file.string());
  setText("FailUpdate", "");
  takeLog();
  run("open " + file.string());
  std::filesystem::remove(file);
  // Opening the file brings P's waiting update, and P is clean after it.
  EXPECT_EQ(takeLog(), "P update;");
  EXPECT_FALSE(dirty("P"));
  const UndoHistory* history = documents().journal().history(*documents().current());
  EXPECT_TRUE(history == nullptr || history->undoable().empty()) << "opening is no step";
}

TEST_F(PluginGroupProtocolTest, UndoAndRedoBringTheResultArtBackWithoutUpdates) {
  const std::string before = dump();
  run("move a 5 5");
  const std::string after = dump();
  takeLog();
  // Undo and redo restore the dumped states exactly and call no owner.
  run("undo");
  EXPECT_EQ(dump(), before);
  run("redo");
  EXPECT_EQ(dump(), after);
  EXPECT_EQ(takeLog(), "");
}

class UpdateNowTest : public PluginGroupProtocolTest {
 protected:
  // Takes the plug-in group suite table straight from the host's suite registry.
  const PluginGroupSuite& suite() {
    const void* table = nullptr;
    EXPECT_EQ(
        host().suites().acquire(PLUGIN_GROUP_SUITE_NAME, PLUGIN_GROUP_SUITE_VERSION, 0, &table),
        HOST_NO_ERR);
    return *static_cast<const PluginGroupSuite*>(table);
  }
};

TEST_F(UpdateNowTest, UpdatesAtOnceAndAnswersOnlyTheHostsOwnRefusals) {
  // Every call below runs inside this operation.
  Host::Operation operation(host(), "Test");
  EXPECT_EQ(suite().updatePluginArt(object("P").handle), HOST_NO_ERR);
  EXPECT_EQ(takeLog(), "P update;") << "a clean object is updated when asked";
  setText("FailUpdate", "P");
  // The owner's failure still returns no error, and P stays dirty.
  EXPECT_EQ(suite().updatePluginArt(object("P").handle), HOST_NO_ERR)
      << "the owner's failure is its own to report";
  EXPECT_EQ(takeLog(), "P update;");
  EXPECT_TRUE(dirty("P"));
  EXPECT_EQ(suite().updatePluginArt(object("a").handle), HOST_ERR_BAD_PARAMETER)
      << "not plug-in art";
  // Clears the misuse recorded for asking to update a.
  host().misuses().clear();
}

TEST_F(UpdateNowTest, AStaleObjectIsRefused) {
  // Keeps P's handle before the delete makes it stale.
  const ArtHandle gone = object("P").handle;
  run("delete P");
  EXPECT_EQ(suite().updatePluginArt(gone), HOST_ERR_BAD_PARAMETER);
  // Besides the refusal, the stale handle is recorded as a misuse.
  EXPECT_FALSE(host().misuses().empty());
  host().misuses().clear();
}

}  // namespace
}  // namespace refhost::testing
