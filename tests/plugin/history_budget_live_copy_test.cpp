// A live copy of a pattern edited again and again under a small history budget: each edit's
// step holds the result and pattern art its update replaced, so the budget keeps only the
// newest edits, and those undo to the exact document, result art included, with no update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/report/document_check.h"
#include "session_fixture.h"

namespace refhost::testing {
namespace {

// Sixty 2×2 squares are laid out ten to a row, 3 units apart, so the tile group is large compared
// with a plain object.
constexpr int kTileSquares = 60;

class HistoryBudgetLiveCopyTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    host().start();
    std::string commands = "new 400 300;";
    std::string squares;
    for (int i = 0; i < kTileSquares; ++i) {
      const std::string label = "s" + std::to_string(i);
      // Square i sits at (i % 10 * 3, i / 10 * 3); for example, i = 23 lands at (9, 6).
      commands += "rect " + std::to_string(i % 10 * 3) + " " + std::to_string(i / 10 * 3) +
                  " 2 2 fill #2020d0 stroke none as " + label + ";";
      squares += " " + label;
    }
    // Deleting the tile group after making the pattern leaves the pattern as the only holder of
    // the squares, so the live copy's art is the only other place they appear.
    run(commands + "group" + squares + " as tile; pattern Tiles from tile; delete tile;" +
        "rect 20 20 100 80 fill pattern:Tiles as painted; rect 300 200 10 10 as plain;" +
        "select painted; menu Object/Morvellan/Make; label lc @top; label first lc/edit/0;" +
        "palette show");
  }
  void TearDown() override {
    // Each test must leave every document consistent once the updates have settled.
    EXPECT_TRUE(checkDocuments(host(), Updates::Settled).empty());
    SessionFixture::TearDown();
  }
  Journal& journal() { return host().documents().journal(); }
  UndoHistory& steps() { return *journal().history(document()); }
  // The front of the undoable list is the newest step.
  size_t newestStepBytes() { return steps().undoable().front()->bytes; }
};

TEST_F(HistoryBudgetLiveCopyTest, AnEditOfTheLiveCopyHoldsWhatItsUpdateReplaced) {
  run("move plain 1 0");
  const size_t plainMove = newestStepBytes();
  run("move first 1 0");
  const size_t liveCopyEdit = newestStepBytes();
  // The edit must weigh more than 15 plain moves (60 / 4). If a plain move takes 400 bytes, the
  // edit needs more than 6000.
  EXPECT_GT(liveCopyEdit, kTileSquares * plainMove / 4)
      << "the old result art holds a copy of every square of the tile";
}

TEST_F(HistoryBudgetLiveCopyTest, TheNewestEditsStayAndUndoExactlyWithNoUpdate) {
  run("move first 1 0");
  const size_t edit = newestStepBytes();
  // A budget of 2.5 edits holds only two steps. An edit of 1000 bytes gives a budget of 2500.
  journal().setBudget(edit * 5 / 2);
  std::vector<std::string> before;
  for (int i = 0; i < 6; ++i) {
    before.push_back(dump());
    // The moves alternate +1 and −1, so the position keeps swinging back and forth.
    run(i % 2 == 0 ? "move first 1 0" : "move first -1 0");
    EXPECT_LE(journal().historyBytes(), journal().budget()) << "edit " << i;
  }
  ASSERT_EQ(steps().undoable().size(), 2u);
  EXPECT_GT(steps().droppedForBudget(), 0u);
  for (int undone = 0; undone < 2; ++undone) {
    run("undo");
    // The first undo must restore before[5], and the second before[4].
    EXPECT_EQ(dump(), before[before.size() - 1 - static_cast<size_t>(undone)]);
    EXPECT_FALSE(object("lc").dirty) << "undo brings the result art back, with no update";
  }
  // Redoing both steps and undoing them again must land back on before[4].
  run("redo; redo");
  run("undo; undo");
  EXPECT_EQ(dump(), before[before.size() - 2]) << "redo and undo again";
}

}  // namespace
}  // namespace refhost::testing
