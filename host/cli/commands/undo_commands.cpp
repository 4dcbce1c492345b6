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
// the older ones.
void history(Shell& shell) {
  const UndoHistory* steps = shell.host().documents().journal().history(shell.currentDocument());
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
}

}  // namespace

void addUndoCommands(Shell& shell) {
  using Words = Shell::Words;
  shell.add("undo", "undo", "undo the current document's last step",
            [&shell](const Words& words) { replay(shell, words, true); });
  shell.add("redo", "redo", "redo the step undone last",
            [&shell](const Words& words) { replay(shell, words, false); });
  shell.add("history", "history",
            "list the steps, newest first: those to redo, then the current one and those before",
            [&shell](const Words&) { history(shell); });
}

}  // namespace refhost
