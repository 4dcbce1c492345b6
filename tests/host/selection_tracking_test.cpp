// The selection as the host keeps it track of: after each drawing, selection, editing and undo
// step, what carries the selected attribute and what reads as selected come in document order,
// and the consistency check (which recounts the host's selection bookkeeping) finds nothing.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/report/document_dump.h"
#include "tests/fixtures/document_consistency.h"

namespace refhost::testing {
namespace {

// The objects' names, front first, one a line.
std::string namesOf(const std::vector<Art*>& objects) {
  // Each name is followed by a newline, so an empty list gives an empty string; the "nothing" case
  // relies on this.
  std::string names;
  for (const Art* art : objects) names += objectName(*art) + "\n";
  return names;
}

// out_ and err_ are declared before host_ and shell_. The shell is therefore built on streams that
// already exist, and after host_, which it refers to.
class SelectionTrackingTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // TearDown checks whichever host is current at the end, including one made by restart().
    EXPECT_TRUE(host_->misuses().empty()) << host_->misuses().describe();
    expectConsistentDocuments(*host_);
  }

  // Runs the commands one by one, checking the documents after each.
  void run(const std::string& commands) {
    // splitCommands turns the semicolons between commands into newlines, so the loop runs one
    // command per line.
    std::istringstream lines(Shell::splitCommands(commands));
    std::string line;
    while (std::getline(lines, line)) {
      // An ASSERT inside this helper returns from run() only. The remaining lines are skipped, but
      // the calling test carries on.
      ASSERT_TRUE(shell_->runLine(line, "test")) << line << ": " << err_.str();
      // The documents are rechecked after every command, not just at the end. A problem is
      // therefore pinned to the line that caused it.
      for (const std::string& problem : checkDocuments(*host_, Updates::Unsettled)) {
        ADD_FAILURE() << "after '" << line << "': " << problem;
      }
    }
  }
  // Starts anew, as another session.
  void restart() {
    // The shell is reset before the host because it holds a reference to the host. Destroying them
    // the other way round would leave that reference dangling for a moment.
    shell_.reset();
    host_.reset();
    host_ = std::make_unique<Host>(Host::Options{});
    // out_ and err_ survive restarts, so any test that compares output must clear out_ itself.
    shell_ = std::make_unique<Shell>(*host_, out_, err_);
  }

  Documents& documents() { return host_->documents(); }
  Document& document() { return documents().requireCurrent(); }
  // The pointer findLabelled returns is dereferenced unchecked, so the label must exist.
  Art& labelled(const std::string& label) { return *documents().findLabelled(label); }
  // selected() lists only art carrying the attribute. readAsSelected() also lists containers that
  // read as selected because of what they hold.
  std::string selected() { return namesOf(documents().selectedArt(document())); }
  std::string readAsSelected() { return namesOf(documents().selectionAsRead(document())); }

  std::ostringstream out_;
  std::ostringstream err_;
  std::unique_ptr<Host> host_ = std::make_unique<Host>(Host::Options{});
  std::unique_ptr<Shell> shell_ = std::make_unique<Shell>(*host_, out_, err_);
};

TEST_F(SelectionTrackingTest, TheSelectionFollowsEveryToolAndStepInDocumentOrder) {
  // Each drawn rectangle becomes the selection and lies in front of the ones before it. After this
  // prefix only c is selected, and the front-to-back order is c, b, a.
  const std::string three = "new; rect 0 0 5 5 as a; rect 10 0 5 5 as b; rect 20 0 5 5 as c; ";
  const struct {
    const char* what;
    std::string script;
    const char* selected;  // carrying the attribute
    const char* read;      // with the containers that read as selected for what they hold
  } cases[] = {
      {"a new object is the selection", three, "c\n", "c\n"},
      {"several come front first", three + "select a c", "c\na\n", "c\na\n"},
      {"shift-click adds", three + "select a; select+ b", "b\na\n", "b\na\n"},
      {"brought to front", three + "select a b; arrange a above c", "a\nb\n", "a\nb\n"},
      {"sent behind", three + "select b c; arrange c below a", "b\nc\n", "b\nc\n"},
      {"moved into a group", three + "group a b as g; select c a; arrange c into-bottom g",
       "a\nc\n", "g\na\nc\n"},
      {"a group taken whole", three + "group a b as g; select g", "g\nb\na\n", "g\nb\na\n"},
      {"one object inside a group", three + "group a b as g; direct a", "a\n", "g\na\n"},
      {"ungrouped", three + "group a b as g; select g; ungroup g", "b\na\n", "b\na\n"},
      {"deleted", three + "select a b c; delete b", "c\na\n", "c\na\n"},
      {"deletion undone", three + "select a b c; delete b; undo", "c\nb\na\n", "c\nb\na\n"},
      {"deletion redone", three + "select a b c; delete b; undo; redo", "c\na\n", "c\na\n"},
      {"drawing undone", three + "undo", "b\n", "b\n"},
      {"drawing redone", three + "undo; redo", "c\n", "c\n"},
      {"grouping undone", three + "group a b as g; select g; undo; undo", "c\n", "c\n"},
      {"reordering undone", three + "select a b; arrange a above c; undo", "b\na\n", "b\na\n"},
      {"nothing", three + "select none", "", ""},
      {"everything", three + "select all", "c\nb\na\n", "c\nb\na\n"},
      {"every unlocked layer",
       three + "layer add Top; rect 0 0 1 1 as d; layer lock \"Layer 1\" on; select all", "d\n",
       "d\n"},
      {"layers front first", three + "layer add Top; rect 0 0 1 1 as d; select a d", "d\na\n",
       "d\na\n"},
      {"a layer added, undone", three + "select a; layer add Top; undo", "a\n", "a\n"},
      {"a duplicate of a selected object", three + "select a; duplicate a as a2", "a2\na\n",
       "a2\na\n"},
  };
  // Each case gets a fresh host and shell through restart(), so no selection or undo history
  // carries over from the case before. For example, in "moved into a group" c goes to the bottom
  // of g, so the carried list reads a then c, and g joins only the read list.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    run(c.script);
    EXPECT_EQ(selected(), c.selected);
    EXPECT_EQ(readAsSelected(), c.read);
    // out_ is cleared right before "selection", so the comparison sees only that command's
    // listing.
    out_.str("");
    run("selection");
    EXPECT_EQ(out_.str(), c.selected) << "the shell lists what carries the attribute";
  }
}

TEST_F(SelectionTrackingTest, DeselectingALayerLeavesTheOthersSelection) {
  // "layer add Top" makes a new front layer at index 0, which holds b and its group g. Layer 1
  // keeps a.
  run("new; rect 0 0 5 5 as a; layer add Top; rect 0 0 5 5 as b; group b as g; "
      "select a g");
  ASSERT_EQ(selected(), "g\nb\na\n");
  {
    // Calls made directly on Documents are wrapped in a Host::Operation scope, which makes them
    // one step the following undo can reverse. The scope closes before the checks.
    Host::Operation operation(*host_, "Deselect");
    documents().deselectLayer(*document().layers[0]);
  }
  EXPECT_EQ(selected(), "a\n");
  run("undo");
  EXPECT_EQ(selected(), "g\nb\na\n");
}

TEST_F(SelectionTrackingTest, ArtInADictionaryEntryIsNoPartOfTheSelection) {
  run("new; rect 0 0 5 5 as a; rect 10 0 5 5 as b; group a b as g; select g");
  Dictionary& dictionary = documents().documentDictionary(document());
  {
    Host::Operation operation(*host_, "Stash");
    // Moving g into a dictionary entry takes it, and the selected children under it, out of the
    // document's selection.
    documents().moveArtToEntry(dictionary, "kept", labelled("g"));
  }
  EXPECT_EQ(selected(), "");
  run("undo");
  EXPECT_EQ(selected(), "g\nb\na\n") << "the group comes back as it was";
  run("redo");
  EXPECT_EQ(selected(), "");
  // Selected art in the entry stays out of the document's selection, and comes in with the art.
  {
    Host::Operation operation(*host_, "Select kept");
    // b is marked selected while it is still in the entry. The document's selection stays empty
    // until the art comes back.
    documents().selectWhole(labelled("b"));
  }
  EXPECT_EQ(selected(), "") << "art held in an entry is not the document's";
  {
    Host::Operation operation(*host_, "Unstash");
    documents().moveEntryToArt(dictionary, "kept", Placement::InsideOnTop,
                               *document().layers[0]->group);
  }
  // Only b, selected while in the entry, returns selected. g reads as selected for holding b, and
  // a does not appear.
  EXPECT_EQ(readAsSelected(), "g\nb\n");
  run("undo");
  EXPECT_EQ(selected(), "");
}

TEST_F(SelectionTrackingTest, ResultArtIsNeverSelected) {
  run("new; rect 0 0 5 5 as a; select a");
  Art* pluginArt = nullptr;
  {
    Host::Operation operation(*host_, "Draw");
    // The whole block is one operation, so a single undo removes the plug-in object and both
    // copies together.
    pluginArt = &documents().newArt(ArtType::PluginArt, Placement::InsideOnTop,
                                    *document().layers[0]->group);
    documents().setLabel(*pluginArt, "p");
    // This copy of the selected a goes into result art, and it comes out unselected.
    Art& drawn =
        documents().duplicateArt(labelled("a"), Placement::InsideOnTop, *pluginArt->resultArt);
    documents().setLabel(drawn, "drawn");
    Art& edited =
        documents().duplicateArt(labelled("a"), Placement::InsideOnTop, *pluginArt->editArt);
    documents().setLabel(edited, "edited");
  }
  EXPECT_EQ(selected(), "edited\na\n") << "a selected copy comes selected, but not into result art";
  EXPECT_EQ(readAsSelected(), "p\nedited\na\n");
  // Selecting the plug-in object whole brings its edit art with it, but not its result art.
  run("select p");
  EXPECT_EQ(selected(), "p\nedited\n");
  // The first undo reverses the selection and the second reverses the Draw operation, leaving a as
  // it was.
  run("undo; undo");
  EXPECT_EQ(selected(), "a\n");
}

}  // namespace
}  // namespace refhost::testing
