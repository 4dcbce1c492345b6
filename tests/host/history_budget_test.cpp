// The undo histories of all documents share one memory budget: each step's size follows what it
// holds, the oldest steps of any document go first when a step brings the histories over it,
// the step just done always stays, redo steps count, and what stays undoes exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/report/document_check.h"
#include "host/report/document_dump.h"
#include "host/report/json_text.h"

namespace refhost {
namespace {

// Forty squares make one group's deletion much larger than a single object's deletion, which the
// bound in AStepsSizeFollowsWhatItHolds depends on.
constexpr int kGroupSize = 40;

// Each test gets a fresh host with default options, so every test starts with the default budget
// and no documents. The shell writes to out_ and err_. TearDown fails the test on any recorded
// misuse, or if the documents fail the settled check.
class HistoryBudgetTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_TRUE(host_.misuses().empty()) << host_.misuses().describe();
    EXPECT_TRUE(checkDocuments(host_, Updates::Settled).empty());
  }

  void run(const std::string& commands) {
    std::istringstream script(Shell::splitCommands(commands));
    ASSERT_TRUE(shell_.runScript(script, "test")) << err_.str();
  }
  // A group of many small squares, labelled, made in one step per square and one to group.
  void drawGroup(const std::string& label, int row) {
    std::string commands;
    std::string members;
    for (int i = 0; i < kGroupSize; ++i) {
      const std::string name = label + "_" + std::to_string(i);
      // Square i sits at x = i*5 and y = row*20 and is 4 wide, so no squares overlap. For example,
      // label "g1" at row 1 with i = 1 gives "rect 5 20 4 4 as g1_1;".
      commands += "rect " + std::to_string(i * 5) + " " + std::to_string(row * 20) + " 4 4 as " +
                  name + ";";
      members += " " + name;
    }
    run(commands + "group" + members + " as " + label);
  }
  Document& current() { return host_.documents().requireCurrent(); }
  UndoHistory& history(Document& document) {
    UndoHistory* steps = host_.documents().journal().history(document);
    EXPECT_NE(steps, nullptr);
    return *steps;
  }
  // The bytes of the current document's newest step.
  size_t newestStepBytes() { return history(current()).undoable().front()->bytes; }
  std::string dump() { return readableJson(dumpDocument(host_, current())); }
  // The output is cleared first, so the result holds only what this command printed.
  std::string said(const std::string& command) {
    out_.str("");
    run(command);
    return out_.str();
  }
  Journal& journal() { return host_.documents().journal(); }

  Host host_{Host::Options{}};
  std::ostringstream out_, err_;
  Shell shell_{host_, out_, err_};
};

TEST_F(HistoryBudgetTest, TheDefaultBudgetIsOneGibibyte) {
  EXPECT_EQ(Host::kDefaultHistoryBudget, size_t{1} << 30);
  EXPECT_EQ(journal().budget(), Host::kDefaultHistoryBudget);
}

TEST_F(HistoryBudgetTest, AStepsSizeFollowsWhatItHolds) {
  run("new");
  drawGroup("big", 0);
  run("rect 300 300 10 10 as lone");
  run("move lone 1 0");
  const size_t move = newestStepBytes();
  run("delete lone");
  const size_t smallDeletion = newestStepBytes();
  run("delete big");
  const size_t bigDeletion = newestStepBytes();
  EXPECT_GT(move, 0u);
  EXPECT_GT(smallDeletion, move) << "a deletion holds the object taken out";
  // smallDeletion minus move gives roughly the bytes one deleted object adds. A group deletion
  // must hold at least forty times that.
  EXPECT_GE(bigDeletion, kGroupSize * (smallDeletion - move))
      << "a deletion of many objects holds them all";
  EXPECT_EQ(history(current()).bytes(), journal().historyBytes()) << "one document open";
}

TEST_F(HistoryBudgetTest, OnlyWhatAStepChangedIsKeptOfAnObjectsContent) {
  run("new; path 0,0 10,0 10,10 20,20 30,0 40,10 50,0 60,10 70,0 80,10 as zigzag");
  const std::string before = dump();
  run("name zigzag Zigzag");
  const size_t renamed = newestStepBytes();
  run("move zigzag 1 0");
  const size_t moved = newestStepBytes();
  EXPECT_LT(renamed, moved) << "a new name keeps the old name, not the points";
  run("undo; undo");
  EXPECT_EQ(dump(), before);
  // Redoing both steps and undoing them again must also restore the exact dump, so redo steps keep
  // enough to return.
  run("redo; redo; undo; undo");
  EXPECT_EQ(dump(), before);
}

struct DroppingCase {
  const char* name;
  double budgetInDeletions;  // the budget, in bytes of one group's deletion
  size_t stepsLeft;          // after the four deletions
};

class BudgetDropsOldestSteps : public HistoryBudgetTest,
                               public ::testing::WithParamInterface<DroppingCase> {};

TEST_P(BudgetDropsOldestSteps, NeverTheStepJustDoneAndWhatStaysUndoesExactly) {
  run("new");
  for (int row = 0; row < 4; ++row) drawGroup("g" + std::to_string(row), row);
  run("delete g0");
  const size_t deletion = newestStepBytes();
  // The undo puts g0 back so all four groups can be deleted in the loop. The measured size scales
  // the budget: 2.5 gives about two and a half group deletions.
  run("undo");
  journal().setBudget(static_cast<size_t>(GetParam().budgetInDeletions * deletion));

  std::vector<std::string> before;
  for (int row = 0; row < 4; ++row) {
    before.push_back(dump());
    run("delete g" + std::to_string(row));
    // The histories may go over the budget only by the step just done, since that step always
    // stays.
    EXPECT_LE(journal().historyBytes(), std::max(journal().budget(), newestStepBytes()));
  }
  UndoHistory& steps = history(current());
  // The count includes the earlier drawing steps, which are oldest and go first. With 2.5
  // deletions of room, a third deletion would go over, so two remain. With a budget of 0, only the
  // step just done remains.
  ASSERT_EQ(steps.undoable().size(), GetParam().stepsLeft);
  EXPECT_GT(steps.droppedForBudget(), 0u);
  EXPECT_NE(said("history").find("dropped " + std::to_string(steps.droppedForBudget()) +
                                 " older steps for the memory budget"),
            std::string::npos);
  // Undoing newest first must give back each dump taken before that deletion, in reverse order.
  for (size_t undone = 0; undone < GetParam().stepsLeft; ++undone) {
    run("undo");
    EXPECT_EQ(dump(), before[before.size() - 1 - undone]) << "undo " << undone + 1;
  }
  // runLine returns false when nothing is left to undo.
  EXPECT_FALSE(shell_.runLine("undo")) << "the older steps are gone";
}

INSTANTIATE_TEST_SUITE_P(Budgets, BudgetDropsOldestSteps,
                         ::testing::Values(DroppingCase{"NothingButTheStepJustDone", 0.0, 1},
                                           DroppingCase{"LessThanOneStep", 0.5, 1},
                                           DroppingCase{"TwoAndAHalfSteps", 2.5, 2},
                                           DroppingCase{"ThreeAndAHalfSteps", 3.5, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoryBudgetTest, DocumentsShareTheBudgetAndTheOldestStepOfAnyGoesFirst) {
  run("new");
  drawGroup("a", 0);
  Document& first = current();
  run("delete a");
  const size_t deletion = newestStepBytes();
  run("new");
  drawGroup("b", 0);
  Document& second = current();
  const size_t secondSteps = history(second).size();
  // Room for the second document's steps and one more deletion, a little to spare.
  journal().setBudget(history(second).bytes() + deletion + deletion / 4);

  run("delete b");
  EXPECT_TRUE(history(first).empty()) << "the first document's steps were older";
  EXPECT_GT(history(first).droppedForBudget(), 0u);
  EXPECT_EQ(history(second).size(), secondSteps + 1);
  EXPECT_EQ(history(second).droppedForBudget(), 0u);
  EXPECT_LE(journal().historyBytes(), journal().budget());
  host_.documents().makeCurrent(first);
  EXPECT_FALSE(shell_.runLine("undo")) << "nothing is left to undo in the first document";
}

TEST_F(HistoryBudgetTest, RedoStepsCountAndGoWhenNothingOlderIsLeft) {
  run("new");
  drawGroup("a", 0);
  run("duplicate a as copy");
  const size_t done = newestStepBytes();
  run("undo");
  Document& first = current();
  ASSERT_EQ(history(first).redoable().size(), 1u);
  // The undone duplication holds the copy it took out, so as a redo step it is larger than when it
  // was done.
  EXPECT_GT(history(first).redoable().front()->bytes, done)
      << "undone, the step holds the copy it took out";
  // The budget is exactly the redo step's size, so any step in the new document pushes the total
  // over. The first document's undo steps are dropped, and then its redo step is dropped too.
  journal().setBudget(history(first).redoable().front()->bytes);

  run("new; rect 0 0 10 10");
  EXPECT_TRUE(history(first).redoable().empty())
      << "with the older steps gone, the redo step went over the budget";
  EXPECT_TRUE(history(first).undoable().empty());
  EXPECT_LE(journal().historyBytes(), journal().budget());
}

TEST_F(HistoryBudgetTest, HistorySizeTellsTheBytesHeld) {
  run("new");
  drawGroup("a", 0);
  run("delete a");
  const std::string size = said("history size");
  const std::string held = std::to_string(history(current()).bytes()) + " bytes in " +
                           std::to_string(history(current()).size()) + " steps";
  // rfind with position 0 returns 0 only when the output starts with the held text.
  EXPECT_EQ(size.rfind(held, 0), 0u) << size;
  EXPECT_NE(size.find("of a budget of " + std::to_string(Host::kDefaultHistoryBudget)),
            std::string::npos)
      << size;
  EXPECT_EQ(said("history").find("dropped"), std::string::npos) << "nothing was dropped";
  // "sizes" is not a known history subcommand, so the shell refuses it.
  EXPECT_FALSE(shell_.runLine("history sizes"));
}

}  // namespace
}  // namespace refhost
