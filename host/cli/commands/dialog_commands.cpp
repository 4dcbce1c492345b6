// What the user does in modal dialogs, and what was shown.
#include <ostream>

#include "host/cli/commands.h"
#include "host/cli/shell.h"
#include "host/cli/shell_words.h"
#include "host/core/host.h"
#include "host/ui/dialog_manager.h"

namespace refhost {
namespace {

void answer(Shell& shell, const Shell::Words& words) {
  DialogManager& dialogs = shell.host().dialogs();
  if (words.size() == 2 && words[1] == "dismiss") {
    dialogs.queueAnswer(ModalAnswer::dismiss());
  } else if (words.size() == 3 && words[1] == "click") {
    dialogs.queueAnswer(ModalAnswer::click(parseInteger(words[2])));
  } else if (words.size() == 4 && words[1] == "type") {
    ModalAnswer typed;
    typed.thenType(parseInteger(words[2]), words[3]);
    dialogs.queueAnswer(std::move(typed));
  } else {
    shell.usage("answer");
  }
}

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
  shell.add("answer", "answer click <item> | answer type <item> <text> | answer dismiss",
            "queue what the user does in the next modal dialog",
            [&shell](const Words& words) { answer(shell, words); });
  shell.add("dialogs", "dialogs", "list every dialog and alert shown so far",
            [&shell](const Words&) { listDialogs(shell); });
}

}  // namespace refhost
