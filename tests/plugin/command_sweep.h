// A fault sweep of one user command: the command runs once as it should, then once more for
// every host call it made, with that call failing as the host would fail it. After each run the
// user has lost nothing: no crash, no misuse of the host, nothing the plug-in holds left behind,
// at most one error report, a consistent document, and undo gives back the document as it was
// before the command.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "failing_calls.h"
#include "host/document/undo_history.h"
#include "host/report/document_check.h"
#include "livecopy/notify_edits.h"
#include "livecopy/record_keys.h"
#include "plugin/resource_ids.h"
#include "plugin_group_fixture.h"

namespace refhost::testing {

struct SweptCommand {
  const char* name;
  const char* setup;    // shell commands, after the document of kSwatchesAndSymbols
  const char* command;  // what the user does, as shell commands
  // Opening a document makes no undo step: such a command is checked against the document its
  // clean run opened, which it closes afterwards.
  bool opensDocument = false;
  // A Make: a run that ends with no live copy in the document leaves no private pattern or
  // symbol, no swatch and no art behind, right away and not only after undo (the selection and
  // the insertion point may differ).
  bool makes = false;
};

inline void PrintTo(const SweptCommand& command, std::ostream* out) {
  *out << command.name;
}

class CommandSweep : public PluginGroupFixture {
 protected:
  // Sweeps the command and answers the number of failing calls it ran.
  int sweep(const SweptCommand& swept) {
    run(swept.setup);
    // Timers and answers the setup left are not the command's.
    run("wait 1000");
    host().dialogs().clearAnswers();
    host().dialogs().clearShown();
    before_ = comparable(swept);
    const std::string definitionsBefore = definitionsAndArt();
    steps_ = undoableSteps();
    documents_ = host().documents().all().size();
    blocks_ = host().blocks().live().size();

    const std::vector<int64_t> callsBefore = host().faults().calls();
    runCommand(swept.command);
    const std::vector<int64_t> callsAfter = host().faults().calls();
    EXPECT_TRUE(host().misuses().empty()) << host().misuses().describe();
    expectUserLostNothing("the clean run", swept);
    if (::testing::Test::HasFailure()) return 0;
    opened_ = swept.opensDocument ? comparable(swept) : std::string();
    goBack(swept);

    int swept_calls = 0;
    int failedMakes = 0;
    for (const FailingCall& failing : callsToFail(callsBefore, callsAfter)) {
      host().faults().failCall(failing.site->suite, failing.site->function, failing.n,
                               failureOf(*failing.site));
      runCommand(swept.command);
      host().faults().clear();
      ++swept_calls;
      expectUserLostNothing(failing.name(), swept);
      if (swept.makes && !holdsLiveCopy()) {
        ++failedMakes;
        const std::string now = definitionsAndArt();
        EXPECT_TRUE(now == definitionsBefore)
            << swept.name << ", " << failing.name() << ": the failed Make left something behind, "
            << firstDifference(now, definitionsBefore);
      }
      goBack(swept);
      if (::testing::Test::HasFatalFailure()) break;
    }
    if (swept.makes) {
      EXPECT_GT(failedMakes, 0) << "no failing call made Make fail";
    }
    return swept_calls;
  }

 private:
  // The error dialog, and alerts other than the notices of what may not go into a live copy.
  size_t errorReports() {
    static const std::string kNotices[] = {morvellan::kCannotInsertAlert,
                                           morvellan::kSameSymbolAlert,
                                           morvellan::kNestedLiveCopyAlert};
    size_t reports = std::count_if(shown().begin(), shown().end(), [](const ShownDialog& dialog) {
      return dialog.resourceId == morvellan::kErrorDialogId;
    });
    for (const std::string& alert : alerts()) {
      if (std::find(std::begin(kNotices), std::end(kNotices), alert) == std::end(kNotices)) {
        ++reports;
      }
    }
    return reports;
  }

  // What a user keeps of an opened document. Each opening numbers the objects it reads anew,
  // and the labels scripts gave them go with the newest copy; a live copy whose update failed
  // again keeps its edit art and waits, dirty, with whatever result art and findings the update
  // left.
  static nlohmann::ordered_json kept(nlohmann::ordered_json dumped) {
    std::vector<nlohmann::ordered_json*> pending{&dumped};
    while (!pending.empty()) {
      nlohmann::ordered_json* node = pending.back();
      pending.pop_back();
      if (node->is_object()) {
        // What an update finds out of the tile, a failed one may have found in part; the next
        // finds it again.
        if (node->contains("dictionary")) {
          nlohmann::ordered_json entries = nlohmann::ordered_json::array();
          for (const auto& entry : (*node)["dictionary"]) {
            const std::string key = entry.value("key", "");
            if (key != morvellan::kHasSiblingArtKey && key != morvellan::kHasBoundingBoxKey &&
                key != morvellan::kCanMakeBoundingBoxKey && key != morvellan::kHasClipPathKey &&
                key != morvellan::kHadSiblingArtKey) {
              entries.push_back(entry);
            }
          }
          (*node)["dictionary"] = std::move(entries);
        }
        for (const char* unkept : {"object", "dirty", "result art"}) node->erase(unkept);
        if (node->contains("selection")) (*node)["selection"] = (*node)["selection"].size();
      }
      if (node->is_structured()) {
        for (auto& child : *node) pending.push_back(&child);
      }
    }
    return dumped;
  }
  // The lines around the first that differs, as a failure shows them.
  static std::string firstDifference(const std::string& actual, const std::string& expected) {
    std::istringstream a(actual), e(expected);
    std::string lineA, lineE;
    for (int line = 1; std::getline(a, lineA) && std::getline(e, lineE); ++line) {
      if (lineA != lineE) {
        return "line " + std::to_string(line) + ": \"" + lineA + "\" instead of \"" + lineE + "\"";
      }
    }
    return "one is longer than the other";
  }
  // The document's patterns, symbols, swatches and art, without the selection and the
  // insertion point.
  std::string definitionsAndArt() {
    nlohmann::ordered_json dumped = dumpDocument(host(), document());
    dumped.erase("selection");
    dumped.erase("insertion point");
    forEachNode(dumped, [](nlohmann::ordered_json& node) {
      if (!node.contains("attributes")) return;
      nlohmann::ordered_json kept = nlohmann::ordered_json::array();
      for (const auto& attribute : node["attributes"]) {
        if (attribute != "selected" && attribute != "fully selected") kept.push_back(attribute);
      }
      if (kept.empty()) {
        node.erase("attributes");
      } else {
        node["attributes"] = std::move(kept);
      }
    });
    return dumped.dump(1);
  }
  bool holdsLiveCopy() {
    bool found = false;
    nlohmann::ordered_json dumped = dumpDocument(host(), document());
    forEachNode(dumped, [&](nlohmann::ordered_json& node) {
      found = found || node.value("class", "") == "Quorvanta Morvellan class";
    });
    return found;
  }
  template <typename Visit>
  static void forEachNode(nlohmann::ordered_json& json, const Visit& visit) {
    if (json.is_object()) visit(json);
    if (json.is_structured()) {
      for (auto& element : json) forEachNode(element, visit);
    }
  }

  std::string comparable(const SweptCommand& swept) {
    return swept.opensDocument ? kept(dumpDocument(host(), document())).dump(1) : dump();
  }

  size_t undoableSteps() {
    const UndoHistory* steps = host().documents().journal().history(document());
    return steps == nullptr ? 0 : steps->undoable().size();
  }

  // Runs every command even after one failed (a failure may make a later one pointless), then
  // lets the time for a double click pass, so that the command's timers have fired.
  void runCommand(const std::string& command) {
    std::istringstream script(Shell::splitCommands(command + "; wait 1000"));
    shell_->runScript(script, "sweep", /*keepGoing=*/true);
    err_.str("");
  }

  void expectUserLostNothing(const std::string& run, const SweptCommand& swept) {
    SCOPED_TRACE(std::string(swept.name) + ", " + run);
    EXPECT_TRUE(host().misuses().empty()) << host().misuses().describe();
    host().misuses().clear();
    EXPECT_LE(errorReports(), 1u) << "more than one error report";
    EXPECT_EQ(host().documents().store().referencesHeld(plugin().ref), 0);
    EXPECT_EQ(host().documents().entries().referencesHeld(plugin().ref), 0);
    EXPECT_EQ(host().blocks().live().size(), blocks_) << "memory blocks left allocated";
    for (const std::string& problem : checkDocuments(host(), Updates::Settled)) {
      ADD_FAILURE() << problem;
    }
    if (swept.opensDocument) {
      if (!opened_.empty() && host().documents().all().size() > documents_) {
        const std::string opened = comparable(swept);
        EXPECT_TRUE(opened == opened_)
            << "the document opened differently, " << firstDifference(opened, opened_);
      }
      return;
    }
    const size_t made = undoableSteps() - std::min(undoableSteps(), steps_);
    EXPECT_LE(made, 1u) << "a command makes one undo step";
  }

  // Undoes what the run did, or closes what it opened, and checks the document is as it was.
  void goBack(const SweptCommand& swept) {
    host().dialogs().clearAnswers();
    host().dialogs().clearShown();
    if (swept.opensDocument) {
      while (host().documents().all().size() > documents_) run("close");
    } else {
      while (undoableSteps() > steps_) ASSERT_TRUE(host().undo().has_value());
    }
    const std::string now = comparable(swept);
    ASSERT_TRUE(now == before_) << "undo did not give back the document, "
                                << firstDifference(now, before_);
  }

  std::string before_;
  std::string opened_;
  size_t steps_ = 0;
  size_t documents_ = 0;
  size_t blocks_ = 0;
};

}  // namespace refhost::testing
