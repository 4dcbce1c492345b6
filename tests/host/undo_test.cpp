// Undo and redo: each user action undone gives back the document as it was, dump for dump, and
// redone gives back what the action made; handles come back with their objects; steps are
// named, ordered, bounded, and only made by operations that change something.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "ai_art.h"
#include "ai_dictionary.h"
#include "ai_pattern.h"
#include "ai_plugin_group.h"
#include "ai_transform_art.h"
#include "ai_undo.h"
#include "host/cli/references.h"
#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/core/host_error.h"
#include "host/document/documents.h"
#include "host/document/footprint.h"
#include "host/report/document_dump.h"
#include "host/report/json_text.h"
#include "host_errors.h"
#include "tests/fixtures/small_handle_space.h"

namespace refhost {
namespace {

// A document with art of every kind the actions below touch.
constexpr const char* kSetUp =
    "new\n"
    "rect 10 10 50 50 fill #ff0000 as a\n"
    "rect 100 10 40 40 fill #00ff00 as b\n"
    "rect 200 200 30 30 as c\n"
    "ellipse 300 300 20 20 as d\n"
    "group c d as g\n"
    "pattern Stripes from b\n"
    "symbol Star from a\n"
    "instance Star 400 400 as star\n";

// Members are public: the table's actions reach the fixture from outside it.
class UndoTest : public ::testing::Test {
 public:
  UndoTest() : UndoTest(Host::Options{}) {}
  // The members are built in the order they are declared, so host_ exists with these options
  // before shell_ is built on it and on the two streams.
  explicit UndoTest(Host::Options options) : host_(std::move(options)) {}

  // Runs the set-up script, which gives the labels a, b, c, d, g and star that the tests resolve;
  // a failing line aborts the test and shows the shell's error text.
  void SetUp() override {
    std::istringstream script(kSetUp);
    ASSERT_TRUE(shell_.runScript(script, "set-up")) << err_.str();
  }
  // Every test must finish without any suite misuse recorded on the host.
  void TearDown() override { EXPECT_TRUE(host_.misuses().empty()) << host_.misuses().describe(); }

  // The whole current document is rendered as readable JSON text. Two equal dumps are how these
  // tests judge that undo or redo restored a state exactly.
  std::string dump() { return readableJson(dumpDocument(host_, *host_.documents().current())); }
  void run(const std::string& line) {
    ASSERT_TRUE(shell_.runLine(line)) << line << ": " << err_.str();
  }
  // Looks up art by a shell label, so tests can reach objects by the names the script gave them.
  Art& art(const std::string& reference) { return shell_.references().resolve(reference); }
  template <typename Suite>
  const Suite& suite(const char* name, int32_t version) {
    // EXPECT is used rather than ASSERT because gtest's ASSERT only works in functions that return
    // void.
    const void* table = nullptr;
    EXPECT_EQ(host_.suites().acquire(name, version, 0, &table), HOST_NO_ERR) << name;
    return *static_cast<const Suite*>(table);
  }
  // Returns the undo text of the newest undoable step; the front of undoable() is the newest step.
  // The text is empty when the document has no history or no steps.
  std::string undoText() {
    const UndoHistory* history = host_.documents().journal().history(*host_.documents().current());
    const auto steps = history != nullptr ? history->undoable() : std::vector<const UndoStep*>{};
    return steps.empty() ? std::string() : steps.front()->undoText;
  }

  Host host_;
  std::ostringstream out_, err_;
  Shell shell_{host_, out_, err_};
};

// One row of the action table: name becomes the test name, and act is the change whose undo and
// redo are checked.
struct UserAction {
  const char* name;
  std::function<void(UndoTest&)> act;
  // Runs before the "before" dump is taken, so the steps it makes are setup and are not part of
  // what gets undone.
  std::function<void(UndoTest&)> prepare = nullptr;  // steps of its own before the action
};

// Takes dumps before and after the action, then runs undo and redo twice over. The second round
// shows that a redone step can be undone again exactly.
void expectUndoAndRedo(UndoTest& test, const UserAction& action) {
  if (action.prepare) action.prepare(test);
  const std::string before = test.dump();
  action.act(test);
  const std::string after = test.dump();
  // An action that leaves the dump unchanged would pass the undo check trivially, so it fails here
  // instead.
  ASSERT_NE(before, after) << "the action changed nothing";
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(test.host_.undo());
    EXPECT_EQ(test.dump(), before) << "undo, round " << round;
    ASSERT_TRUE(test.host_.redo());
    EXPECT_EQ(test.dump(), after) << "redo, round " << round;
  }
}

// The same action table is run twice: on a normal handle space and on one that has wrapped.
class EveryActionUndoes : public UndoTest, public ::testing::WithParamInterface<UserAction> {};

TEST_P(EveryActionUndoes, UndoGivesBackTheDocumentAndRedoTheAction) {
  expectUndoAndRedo(*this, GetParam());
}

// The same on a handle space whose counter went round its end while the document was set up:
// its objects have values from both ends of the space, and new ones come from the start.
Host::Options wrappingOptions() {
  // The handle space is kept small so that building the set-up document runs its counter past the
  // end.
  Host::Options options;
  options.handles = testing::smallHandleSpace(10);
  return options;
}

class EveryActionUndoesAfterTheWrap : public UndoTest,
                                      public ::testing::WithParamInterface<UserAction> {
 public:
  // The options must reach the Host constructor, because the handle space is fixed when host_ is
  // built.
  EveryActionUndoesAfterTheWrap() : UndoTest(wrappingOptions()) {}
  void SetUp() override {
    UndoTest::SetUp();
    // Guards the premise of this suite: if the set-up never wrapped the counter, these cases would
    // repeat the plain ones.
    ASSERT_GE(host_.handles().wraps(), 1u) << "the set-up did not reach the end of the space";
  }
};

TEST_P(EveryActionUndoesAfterTheWrap, UndoGivesBackTheDocumentAndRedoTheAction) {
  expectUndoAndRedo(*this, GetParam());
}

// Suite calls a plug-in would make, as one operation.
template <typename Body>
void asOperation(UndoTest& test, Body body) {
  // The operation spans the whole body, so every suite call inside it lands in one step. The step
  // closes when the operation goes out of scope, and an ASSERT failing in the body only returns
  // from the lambda.
  Host::Operation operation(test.host_);
  body();
}

// Each entry must change the dump from the set-up document. Several entries reach the suites
// directly to cover changes that shell commands do not make.
const UserAction kActions[] = {
    {"draw", [](UndoTest& t) { t.run("path 1,1 5,9 9,1 closed stroke none as v"); }},
    {"move", [](UndoTest& t) { t.run("move a g 10 -5"); }},
    {"rotate", [](UndoTest& t) { t.run("rotate g 30"); }},
    {"delete", [](UndoTest& t) { t.run("delete g star"); }},
    {"group", [](UndoTest& t) { t.run("group a b as pair"); }},
    {"ungroup", [](UndoTest& t) { t.run("ungroup g"); }},
    {"clip", [](UndoTest& t) { t.run("clip a b"); }},
    {"paint with a pattern", [](UndoTest& t) { t.run("paint a fill pattern:Stripes"); }},
    {"arrange into", [](UndoTest& t) { t.run("arrange a into-top g"); }},
    {"arrange above", [](UndoTest& t) { t.run("arrange a above g"); }},
    {"duplicate", [](UndoTest& t) { t.run("duplicate g as copy"); }},
    {"name", [](UndoTest& t) { t.run("name a Apple"); }},
    {"pattern from art", [](UndoTest& t) { t.run("pattern Dots from a g"); }},
    {"symbol", [](UndoTest& t) { t.run("symbol Ring from d"); }},
    {"delete a swatch and its pattern", [](UndoTest& t) { t.run("swatch delete Stripes"); }},
    {"instance", [](UndoTest& t) { t.run("instance Star 50 60 as star2"); }},
    {"select", [](UndoTest& t) { t.run("select a g"); }},
    {"select all", [](UndoTest& t) { t.run("select all"); }},
    {"direct select", [](UndoTest& t) { t.run("direct g/1"); }},
    {"select none", [](UndoTest& t) { t.run("select none"); }},
    {"layer", [](UndoTest& t) { t.run("layer add Top"); }},
    {"lock a layer", [](UndoTest& t) { t.run("layer lock \"Layer 1\" on"); }},
    {"insertion point",
     [](UndoTest& t) {
       // Moving the insertion point is counted as a document change, so it is expected to make an
       // undoable step.
       const auto& art = t.suite<ArtSuite>(ART_SUITE_NAME, ART_SUITE_VERSION);
       asOperation(t, [&] {
         ASSERT_EQ(art.setInsertionPoint(t.art("g").handle, PLACE_INSIDE_ON_BOTTOM), HOST_NO_ERR);
       });
     }},
    {"dictionary entries",
     [](UndoTest& t) {
       const auto& art = t.suite<ArtSuite>(ART_SUITE_NAME, ART_SUITE_VERSION);
       const auto& dictionaries =
           t.suite<DictionarySuite>(DICTIONARY_SUITE_NAME, DICTIONARY_SUITE_VERSION);
       // Within one step the action sets "count" twice, creates art in an entry, moves g into
       // another entry and releases the dictionary. Undo must bring back the state before all of
       // these changes.
       asOperation(t, [&] {
         DictionaryRef dictionary = 0;
         ASSERT_EQ(art.getDictionary(t.art("a").handle, &dictionary), HOST_NO_ERR);
         EXPECT_EQ(dictionaries.setIntegerEntry(dictionary, "count", 3), HOST_NO_ERR);
         EXPECT_EQ(dictionaries.setStringEntry(dictionary, "text", "hello"), HOST_NO_ERR);
         ArtHandle made = 0;
         EXPECT_EQ(dictionaries.newArtEntry(dictionary, "made", ART_TYPE_GROUP, &made),
                   HOST_NO_ERR);
         EXPECT_EQ(dictionaries.moveArtToEntry(dictionary, "kept", t.art("g").handle), HOST_NO_ERR);
         EXPECT_EQ(dictionaries.setIntegerEntry(dictionary, "count", 4), HOST_NO_ERR);
         EXPECT_EQ(dictionaries.release(dictionary), HOST_NO_ERR);
       });
     }},
    {"art out of a dictionary entry",
     [](UndoTest& t) {
       const auto& dictionaries =
           t.suite<DictionarySuite>(DICTIONARY_SUITE_NAME, DICTIONARY_SUITE_VERSION);
       Documents& documents = t.host_.documents();
       Dictionary& dictionary = documents.documentDictionary(*documents.current());
       // Takes g back out of the "kept" entry, placing it above a, and deletes the "gone" entry;
       // both entries were made by prepare.
       asOperation(t, [&] {
         ArtHandle placed = 0;
         EXPECT_EQ(dictionaries.moveEntryToArt(dictionary.handle, "kept", PLACE_ABOVE,
                                               t.art("a").handle, &placed),
                   HOST_NO_ERR);
         EXPECT_EQ(dictionaries.deleteEntry(dictionary.handle, "gone"), HOST_NO_ERR);
       });
     },
     [](UndoTest& t) {
       Documents& documents = t.host_.documents();
       Dictionary& dictionary = documents.documentDictionary(*documents.current());
       // A separate operation, so putting g into an entry and adding "gone" form a step of their
       // own before the action.
       Host::Operation setUp(t.host_);
       documents.moveArtToEntry(dictionary, "kept", t.art("g"));
       documents.setEntry(dictionary, "gone", int32_t{1});
     }},
    {"pattern art, names, swatches and deletion",
     [](UndoTest& t) {
       const auto& patterns = t.suite<PatternSuite>(PATTERN_SUITE_NAME, PATTERN_SUITE_VERSION);
       const auto& swatches =
           t.suite<SwatchListSuite>(SWATCH_LIST_SUITE_NAME, SWATCH_LIST_SUITE_VERSION);
       Documents& documents = t.host_.documents();
       // Stripes was made by a pattern command and Star by a symbol command in the set-up; the
       // last argument is given accordingly.
       const PatternHandle stripes =
           documents.findPatternNamed(*documents.current(), "Stripes", false)->handle;
       const PatternHandle star =
           documents.findPatternNamed(*documents.current(), "Star", true)->handle;
       // Pattern art, a pattern name, swatch insertion, naming and removal, and a pattern's
       // deletion are all made inside one operation, so a single undo must reverse every one of
       // them.
       asOperation(t, [&] {
         EXPECT_EQ(patterns.setPatternArt(stripes, t.art("g").handle), HOST_NO_ERR);
         // The first byte holds the length of the five characters that follow.
         const unsigned char name[] = "\x05Lines";
         EXPECT_EQ(patterns.setPatternName(stripes, name), HOST_NO_ERR);
         SwatchHandle swatch = 0;
         EXPECT_EQ(swatches.insertNthSwatch(0, 0, &swatch), HOST_NO_ERR);
         EXPECT_EQ(swatches.setSwatchName(swatch, "Fresh"), HOST_NO_ERR);
         SwatchHandle first = 0;
         EXPECT_EQ(swatches.getNthSwatch(0, 1, &first), HOST_NO_ERR);
         EXPECT_EQ(swatches.removeSwatch(0, first), HOST_NO_ERR);
         EXPECT_EQ(patterns.deletePattern(star), HOST_NO_ERR);
       });
     }},
    {"plug-in art expanded",
     [](UndoTest& t) {
       Documents& documents = t.host_.documents();
       Art* made = &t.art("plugin");
       const auto& transform =
           t.suite<TransformArtSuite>(TRANSFORM_ART_SUITE_NAME, TRANSFORM_ART_SUITE_VERSION);
       // The transform and the expansion happen in one operation; the expansion calls the document
       // model directly rather than a suite.
       asOperation(t, [&] {
         const HostMatrix shift{1, 0, 0, 1, 5, 5};
         EXPECT_EQ(transform.transformArt(made->handle, &shift, 1, 0x16F), HOST_NO_ERR);
         documents.expandPluginArt(*made);
       });
     },
     [](UndoTest& t) {
       Documents& documents = t.host_.documents();
       // Prepare creates plug-in art above a, with a path in its result art, plug-in data and the
       // label "plugin" that act resolves.
       Host::Operation setUp(t.host_);
       Art& made = documents.newArt(ArtType::PluginArt, Placement::Above, t.art("a"));
       documents.newArt(ArtType::Path, Placement::InsideOnTop, *made.resultArt);
       documents.setPluginData(made, {1, 2, 3});
       documents.setLabel(made, "plugin");
     }},
};

// Builds the gtest parameter name from only the letters and digits of the action name, so "paint
// with a pattern" becomes "paintwithapattern".
std::string actionName(const ::testing::TestParamInfo<UserAction>& info) {
  std::string name;
  for (char c : std::string(info.param.name)) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(UserActions, EveryActionUndoes, ::testing::ValuesIn(kActions), actionName);

// Both suites share the UserActions prefix; the different fixture names keep their test names
// apart.
INSTANTIATE_TEST_SUITE_P(UserActions, EveryActionUndoesAfterTheWrap, ::testing::ValuesIn(kActions),
                         actionName);

// Deleting g releases both its handle and its child's handle; after undo they must resolve to the
// same objects at the same addresses.
TEST_F(UndoTest, ADeletedObjectComesBackWithItsHandles) {
  Art& group = art("g");
  Art* inside = group.firstChild;
  const ArtHandle handle = group.handle;
  const ArtHandle child = inside->handle;
  run("delete g");
  EXPECT_EQ(host_.documents().findArt(handle), nullptr);
  EXPECT_EQ(host_.documents().findArt(child), nullptr);
  ASSERT_TRUE(host_.undo());
  EXPECT_EQ(host_.documents().findArt(handle), &group);
  EXPECT_EQ(host_.documents().findArt(child), inside);
  EXPECT_EQ(&art("g"), &group);  // the label names it again
}

// Labels are the session's names for objects, not part of the document's history: naming is no
// step, and a label stays with the object it was last given to through undo and redo.
TEST_F(UndoTest, LabelsAreNoStepsAndStayWithTheirObjects) {
  Art& original = art("a");
  // The label is added after the move, so if labelling made a step, the step undone next would not
  // be the move.
  run("move a 5 5");
  run("label first a");
  const auto step = host_.undo();
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->undo, "Undo Move") << "the label made no step of its own";
  EXPECT_EQ(&art("first"), &original);
  ASSERT_TRUE(host_.redo());

  // Deletes the labelled original and gives the label to a new rectangle, so the two objects take
  // turns holding "first" as steps are undone and redone.
  run("delete first");
  run("rect 0 0 5 5 as first");
  Art& newer = art("first");
  ASSERT_TRUE(host_.undo());
  EXPECT_EQ(host_.documents().findLabelled("first"), nullptr) << "its object is undone away";
  ASSERT_TRUE(host_.undo());
  EXPECT_EQ(&art("first"), &original) << "an object brought back takes its label back";
  ASSERT_TRUE(host_.redo());
  ASSERT_TRUE(host_.redo());
  EXPECT_EQ(&art("first"), &newer);
}

// dumps[0] is the set-up state, and dumps[i] is the state after the i-th line.
TEST_F(UndoTest, StepsUndoAndRedoInARowAndANewStepDropsTheRedoList) {
  std::vector<std::string> dumps{dump()};
  for (const char* line : {"move a 5 5", "delete b", "rect 1 1 2 2 as e", "name g Both"}) {
    run(line);
    dumps.push_back(dump());
  }
  // Undoing from the newest step back, the state after i undos from the end must equal dumps[i -
  // 1], down to dumps[0].
  for (size_t i = dumps.size() - 1; i > 0; --i) {
    ASSERT_TRUE(host_.undo());
    EXPECT_EQ(dump(), dumps[i - 1]) << i;
  }
  for (size_t i = 1; i < dumps.size(); ++i) {
    ASSERT_TRUE(host_.redo());
    EXPECT_EQ(dump(), dumps[i]) << i;
  }
  EXPECT_FALSE(host_.redo());
  // Two undos from four steps leave the state at dumps[2]. The new move then replaces the two
  // redoable steps, and undoing it returns to dumps[2].
  ASSERT_TRUE(host_.undo());
  ASSERT_TRUE(host_.undo());
  run("move a -5 0");
  EXPECT_FALSE(host_.redo()) << "a new step drops what could be redone";
  ASSERT_TRUE(host_.undo());
  EXPECT_EQ(dump(), dumps[2]);
}

TEST_F(UndoTest, AStepTakesThePluginsTextsAndOneThatChangesNothingLeavesThemPending) {
  const auto& undo = suite<UndoSuite>(UNDO_SUITE_NAME, UNDO_SUITE_VERSION);
  const std::string before = undoText();
  {
    // The operation changes nothing, so it makes no step; the texts it set stay pending for the
    // next operation that does change something.
    Host::Operation click(host_);
    ASSERT_EQ(undo.setUndoText("Undo Revert", "Redo Revert"), HOST_NO_ERR);
  }
  EXPECT_EQ(undoText(), before) << "nothing changed: no step";
  EXPECT_EQ(host_.pendingUndoTexts().undo, "Undo Revert");
  {
    Host::Operation timer(host_);
    // The operation changes the document without setting any texts, and its step takes the pending
    // texts, which clears them.
    host_.documents().setName(art("a"), "Reverted");
  }
  EXPECT_EQ(undoText(), "Undo Revert");
  EXPECT_TRUE(host_.pendingUndoTexts().undo.empty());
  run("move a 1 1");
  EXPECT_EQ(undoText(), "Undo Move");
  // Setting a value to what it is changes nothing.
  run("name a Reverted");
  EXPECT_EQ(undoText(), "Undo Move");
}

TEST_F(UndoTest, ChangesUndoneWithinTheirStepStillUndoInOrder) {
  Documents& documents = host_.documents();
  Dictionary& dictionary = documents.documentDictionary(*documents.current());
  {
    Host::Operation first(host_);
    // The entry is first set to 1 in its own step, so the "before" dump already holds n = 1.
    documents.setEntry(dictionary, "n", int32_t{1});
  }
  const std::string before = dump();
  {
    // The step sets values and then sets them back, and moves a through several places. Undo must
    // still reverse its changes in order so that the dump matches exactly.
    Host::Operation there(host_);
    documents.setEntry(dictionary, "n", int32_t{2});
    documents.setEntry(dictionary, "n", int32_t{1});
    documents.reorderArt(art("a"), Placement::InsideOnTop, art("g"));
    documents.reorderArt(art("a"), Placement::Above, art("b"));
    documents.reorderArt(art("a"), Placement::Below, art("b"));
    documents.setName(art("b"), "B");
  }
  const std::string after = dump();
  ASSERT_TRUE(host_.undo());
  EXPECT_EQ(dump(), before);
  ASSERT_TRUE(host_.redo());
  EXPECT_EQ(dump(), after);
}

TEST_F(UndoTest, AnOpenedDocumentStartsWithoutHistoryAndUndoesWhatIsDoneToIt) {
  Documents& documents = host_.documents();
  {
    // Puts g into a document dictionary entry before saving, so the opened document holds art
    // inside an entry.
    Host::Operation keep(host_);
    documents.moveArtToEntry(documents.documentDictionary(*documents.current()), "kept", art("g"));
  }
  const auto file = std::filesystem::temp_directory_path() / "morvellan-undo-test.mvd";
  run("save " + file.string());
  // The file is removed right after opening, so only the opened copy remains.
  run("open " + file.string());
  std::filesystem::remove(file);
  EXPECT_FALSE(host_.undo()) << "opening is no step";
  // Art held by an entry and a pattern's art, in the opened document, change as one step.
  Document& opened = *documents.current();
  // The art in the "kept" entry and the first pattern's art are reached through the opened
  // document's own structures.
  Art& held = *std::get<ArtPtr>(opened.dictionary->entries.at("kept"));
  Art& tile = *opened.patterns.front()->art;
  const std::string before = dump();
  {
    // Both renames are inside one operation, so a single undo must reverse the art inside the
    // entry and the pattern art together.
    Host::Operation change(host_);
    documents.setName(*held.firstChild, "inside an entry");
    documents.setName(*tile.firstChild, "inside a pattern");
  }
  ASSERT_NE(dump(), before);
  ASSERT_TRUE(host_.undo());
  EXPECT_EQ(dump(), before);
}

// A working copy made and deleted within one step (as a plug-in trims a copy of art before
// handing it to a pattern) is freed for good when nothing else the step did names it together
// with art outside it; otherwise the step keeps it. Either way undo and redo stay exact.
struct WorkingCopyCase {
  // Names the case in test output.
  const char* name;
  // Runs inside the step between duplicating g and deleting the copy.
  std::function<void(UndoTest&, Art& copy)> work;
  // Whether the step should let the copy go (a step smaller than half the copy's size) or keep it
  // (a step larger than half).
  bool freed;
};

const WorkingCopyCase kWorkingCopyCases[] = {
    {"Untouched", [](UndoTest&, Art&) {}, true},
    {"PartsRenamedAndReordered",
     [](UndoTest& test, Art& copy) {
       Documents& documents = test.host_.documents();
       documents.setName(*copy.firstChild, "renamed");
       documents.reorderArt(*copy.firstChild, Placement::InsideOnBottom, copy);
     },
     true},
    {"PartDeletedAndArtAddedInside",
     [](UndoTest& test, Art& copy) {
       Documents& documents = test.host_.documents();
       documents.deleteArt(*copy.firstChild);
       documents.newArt(ArtType::Path, Placement::InsideOnTop, copy);
     },
     true},
    {"EntryOfAPartSet",
     [](UndoTest& test, Art& copy) {
       Documents& documents = test.host_.documents();
       documents.setEntry(documents.store().dictionaryOf(*copy.firstChild), "k", int32_t{7});
     },
     true},
    {"OutsideArtChangedToo",
     [](UndoTest& test, Art&) { test.host_.documents().setName(test.art("b"), "B"); }, true},
    {"OutsideArtMovedIntoIt",
     [](UndoTest& test, Art& copy) {
       test.host_.documents().reorderArt(test.art("a"), Placement::InsideOnTop, copy);
     },
     false},
    {"NewArtPlacedInFrontOfIt",
     [](UndoTest& test, Art& copy) {
       test.host_.documents().newArt(ArtType::Path, Placement::Above, copy);
     },
     false},
    {"MovedOutOfItsPlace",
     [](UndoTest& test, Art& copy) {
       test.host_.documents().reorderArt(copy, Placement::Above, test.art("a"));
     },
     false},
};

// Lets gtest print a case by its name.
void PrintTo(const WorkingCopyCase& workingCopy, std::ostream* out) {
  *out << workingCopy.name;
}

class WorkingCopies : public UndoTest, public ::testing::WithParamInterface<WorkingCopyCase> {};

TEST_P(WorkingCopies, AreFreedUnlessTheStepNeedsThemAndUndoStaysExact) {
  Documents& documents = host_.documents();
  Art& group = art("g");
  // The size of g is taken before the step, as the yardstick for whether the step held on to the
  // copy.
  const size_t copyBytes = artBytes(group);
  const std::string before = dump();
  {
    // Duplicate, work and delete all happen in one operation, so the copy never exists outside the
    // step.
    Host::Operation step(host_);
    Art& copy = documents.duplicateArt(group, Placement::Above, group);
    GetParam().work(*this, copy);
    documents.deleteArt(copy);
  }
  const std::string after = dump();
  const UndoHistory* history = documents.journal().history(*documents.current());
  ASSERT_NE(history, nullptr);
  // The front step is the one just made, because the operation above is the newest step.
  const size_t stepBytes = history->undoable().front()->bytes;
  if (GetParam().freed) {
    EXPECT_LT(stepBytes, copyBytes / 2);
  } else {
    EXPECT_GT(stepBytes, copyBytes / 2);
  }
  // Two rounds of undo and redo, as in the action table, so the freed and kept cases are both held
  // to exact dumps.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(host_.undo());
    EXPECT_EQ(dump(), before);
    ASSERT_TRUE(host_.redo());
    EXPECT_EQ(dump(), after);
  }
}

// Names each instantiated test after its case.
INSTANTIATE_TEST_SUITE_P(Steps, WorkingCopies, ::testing::ValuesIn(kWorkingCopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoTest, ArtStaysInItsDocument) {
  // The reference stays valid after new, while the current document becomes the new one.
  Art& a = art("a");
  run("new");
  Art& top = *host_.documents().current()->layers[0]->group;
  // The operation is open when the throw happens, and it closes as the test body ends.
  Host::Operation move(host_);
  // Moving art into a layer of another document throws instead of moving it.
  EXPECT_THROW(host_.documents().reorderArt(a, Placement::InsideOnTop, top), HostError);
}

TEST_F(UndoTest, TheHistoryKeepsItsNewestStepsOnly) {
  // Twenty moves past the depth; only the newest kDepth of them can be undone.
  for (size_t i = 0; i < UndoHistory::kDepth + 20; ++i) run("move a 1 0");
  size_t undone = 0;
  while (host_.undo()) ++undone;
  EXPECT_EQ(undone, UndoHistory::kDepth);
}

TEST_F(UndoTest, ChangesOutsideEveryOperationEndTheHistory) {
  run("move a 1 0");
  // This rename runs outside any operation, and afterward even the earlier move cannot be undone.
  host_.documents().setName(art("a"), "Loose");
  EXPECT_FALSE(host_.undo());
}

TEST_F(UndoTest, TheShellUndoesRedoesAndListsTheHistory) {
  run("move a 1 0");
  run("delete b");
  run("undo");
  out_.str("");
  run("history");
  // Compares only the first two lines of the listing: the redo step comes first, then the undo
  // step marked current.
  EXPECT_EQ(out_.str().substr(0, out_.str().find('\n', out_.str().find('\n') + 1) + 1),
            "redo \"Redo Delete\"\nundo \"Undo Move\"  (current)\n");
  run("redo");
  // Everything has been redone, so a second redo fails with the message that there is nothing to
  // redo.
  EXPECT_FALSE(shell_.runLine("redo"));
  EXPECT_NE(err_.str().find("there is nothing to redo"), std::string::npos) << err_.str();
  run("close");
  // After closing the document and making a new one, undo fails because the new document has no
  // history.
  run("new");
  EXPECT_FALSE(shell_.runLine("undo")) << "a new document has no history";
}

}  // namespace
}  // namespace refhost
