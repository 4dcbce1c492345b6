// Undo and redo of the current document's steps, and its history.
#include <ostream>

#include "host/cli/commands.h"
#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/document/documents.h"

namespace refhost {
namespace {

void replay(Shell& shell, const Shell::Words& words, bool back) {
  const char* name = back ? "undo" : "redo";
  if (words.size() != 1) shell.usage(name);
  shell.currentDocument();
  const auto step = back ? shell.host().undo() : shell.host().redo();
  if (!step) throw CommandError(std::string("there is nothing to ") + name);
}

// Newest first: the steps that can be redone, then the current step (the next to undo), then
// the older ones; last, how many older steps went for the memory budget. "history size" tells
// the bytes the document's history holds, and those of all documents against the budget.
void history(Shell& shell, const Shell::Words& words) {
  const bool size = words.size() == 2 && words[1] == "size";
  if (words.size() != 1 && !size) shell.usage("history");
  const Journal& journal = shell.host().documents().journal();
  const UndoHistory* steps = shell.host().documents().journal().history(shell.currentDocument());
  if (size) {
    shell.out() << (steps != nullptr ? steps->bytes() : 0) << " bytes in "
                << (steps != nullptr ? steps->size() : 0) << " steps; all documents "
                << journal.historyBytes() << " bytes of a budget of " << journal.budget() << "\n";
    return;
  }
  if (steps == nullptr) return;
  const auto redoable = steps->redoable();
  for (auto step = redoable.rbegin(); step != redoable.rend(); ++step) {
    shell.out() << "redo \"" << (*step)->redoText << "\"\n";
  }
  bool current = true;
  for (const UndoStep* step : steps->undoable()) {
    shell.out() << "undo \"" << step->undoText << "\"" << (current ? "  (current)" : "") << "\n";
    current = false;
  }
  if (steps->droppedForBudget() > 0) {
    shell.out() << "dropped " << steps->droppedForBudget()
                << " older steps for the memory budget\n";
  }
}

}  // namespace

void addUndoCommands(Shell& shell) {
  using Words = Shell::Words;
  shell.add("undo", "undo", "undo the current document's last step",
            [&shell](const Words& words) { replay(shell, words, true); });
  shell.add("redo", "redo", "redo the step undone last",
            [&shell](const Words& words) { replay(shell, words, false); });
  shell.add("history", "history [size]",
            "list the steps, newest first: those to redo, then the current one and those before, "
            "and how many older steps went for the memory budget; with size, the bytes held",
            [&shell](const Words& words) { history(shell, words); });
}

}  // namespace refhost
