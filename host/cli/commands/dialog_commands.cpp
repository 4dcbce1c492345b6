// What the user does in modal dialogs, and what was shown.
#include <ostream>

#include "host/cli/commands.h"
#include "host/cli/shell.h"
#include "host/cli/shell_words.h"
#include "host/core/host.h"
#include "host/ui/dialog_manager.h"

namespace refhost {
namespace {

// "answer click N", "answer type N TEXT", "answer dismiss", or steps one after the other in the
// same dialog: "answer type 3 Tiles click 1".
void answer(Shell& shell, const Shell::Words& words) {
  ModalAnswer answer;
  // at indexes the next unread word, and each branch consumes exactly its step's words. For
  // example, "answer type 3 Tiles click 1" reads type from words 1 to 3 and click from words 4 and
  // 5, and both go into one ModalAnswer for the next dialog.
  size_t at = 1;
  while (at < words.size()) {
    const std::string& step = words[at];
    // dismiss is accepted only as the final word, so no step can follow it.
    if (step == "dismiss" && at + 1 == words.size()) {
      answer.steps.push_back({ModalStep::Kind::Dismiss, 0, {}});
      at += 1;
    } else if (step == "click" && at + 2 <= words.size()) {
      answer.thenClick(parseInteger(words[at + 1]));
      at += 2;
    } else if (step == "type" && at + 3 <= words.size()) {
      answer.thenType(parseInteger(words[at + 1]), words[at + 2]);
      at += 3;
    } else {
      // An unknown step, or a step missing its number or text, prints the usage and queues
      // nothing.
      shell.usage("answer");
    }
  }
  // A bare "answer" has no steps and is refused rather than queued.
  if (answer.steps.empty()) shell.usage("answer");
  shell.host().dialogs().queueAnswer(std::move(answer));
}

// For each dialog, prints alert or dialog, its name, its caption if any, the plug-in, the size and
// the closing item. It marks a default answer, then lists the items and any problems.
void listDialogs(Shell& shell) {
  for (const ShownDialog& dialog : shell.host().dialogs().shown()) {
    std::ostream& out = shell.out();
    out << (dialog.kind == ShownDialog::Kind::Alert ? "alert" : "dialog") << " \"" << dialog.name
        << "\"";
    if (!dialog.caption.empty()) out << " \"" << dialog.caption << "\"";
    out << " from " << dialog.plugin << ", " << dialog.width << "x" << dialog.height
        << ", closed with item " << dialog.result
        << (dialog.answeredByQueue ? "" : " (default answer)") << "\n";
    for (const auto& item : dialog.items) {
      out << "  item " << item.id << " " << item.type;
      if (!item.text.empty()) out << " \"" << item.text << "\"";
      if (item.pictureId != 0) out << " picture " << item.pictureId;
      out << "\n";
    }
    for (const auto& problem : dialog.problems) out << "  problem: " << problem << "\n";
  }
}

}  // namespace

void addDialogCommands(Shell& shell) {
  using Words = Shell::Words;
  shell.add("answer",
            "answer click <item> | answer type <item> <text> | answer dismiss (steps may follow "
            "one another: answer type 3 Tiles click 1)",
            "queue what the user does in the next modal dialog",
            [&shell](const Words& words) { answer(shell, words); });
  shell.add("dialogs", "dialogs", "list every dialog and alert shown so far",
            [&shell](const Words&) { listDialogs(shell); });
}

}  // namespace refhost
