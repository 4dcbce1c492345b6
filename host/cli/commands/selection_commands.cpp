// The selection tools.
#include <ostream>

#include "host/actions/selection_actions.h"
#include "host/cli/commands.h"
#include "host/cli/references.h"
#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/report/document_dump.h"

namespace refhost {

// Registers the selection commands. "select" treats a lone "none" or "all" as those actions, so
// these words win over any object labelled so. Otherwise select and select+ resolve every REF from
// the second word on and call selectObjects, differing only in the flag they pass, false for
// select and true for select+. direct resolves one reference. isolate passes a null pointer for
// "none" to leave isolation. selection prints objectName for each art References::selected
// returns, in its order.
void addSelectionCommands(Shell& shell) {
  using Words = Shell::Words;
  shell.add("select", "select REF... | select none | select all",
            "select whole objects, like the selection tool", [&shell](const Words& words) {
              if (words.size() < 2) shell.usage("select");
              if (words.size() == 2 && words[1] == "none") return selectNone(shell.host());
              if (words.size() == 2 && words[1] == "all") return selectAll(shell.host());
              selectObjects(shell.host(), shell.references().resolveAll(words, 1, words.size()),
                            false);
            });
  shell.add("select+", "select+ REF...", "add whole objects to the selection (shift-click)",
            [&shell](const Words& words) {
              if (words.size() < 2) shell.usage("select+");
              selectObjects(shell.host(), shell.references().resolveAll(words, 1, words.size()),
                            true);
            });
  shell.add("direct", "direct REF",
            "select one object inside a group or an edit art, like the direct selection tool",
            [&shell](const Words& words) {
              if (words.size() != 2) shell.usage("direct");
              directSelect(shell.host(), shell.references().resolve(words[1]));
            });
  shell.add("isolate", "isolate REF | isolate none",
            "draw inside a group or an edit art (REF/edit), or on the layer again",
            [&shell](const Words& words) {
              if (words.size() != 2) shell.usage("isolate");
              isolate(shell.host(),
                      words[1] == "none" ? nullptr : &shell.references().resolve(words[1]));
            });
  shell.add("selection", "selection", "list the selected objects in document order",
            [&shell](const Words&) {
              for (const Art* art : shell.references().selected()) {
                shell.out() << objectName(*art) << "\n";
              }
            });
}

}  // namespace refhost
