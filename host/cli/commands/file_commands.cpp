// Documents on disk, the dump, and pictures of a document.
#include <fstream>
#include <ostream>

#include "host/cli/commands.h"
#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/report/document_dump.h"
#include "host/report/json_text.h"

namespace refhost {
namespace {

Document& current(Shell& shell) {
  Document* document = shell.host().documents().current();
  if (document == nullptr) throw CommandError("no document is open (use 'new')");
  return *document;
}

void dump(Shell& shell, const Shell::Words& words) {
  if (words.size() > 2) shell.usage("dump");
  const std::string text = readableJson(dumpDocument(shell.host(), current(shell)));
  if (words.size() == 1) {
    shell.out() << text;
    return;
  }
  std::ofstream file(words[1], std::ios::binary | std::ios::trunc);
  file << text;
  if (!file.flush()) throw CommandError("cannot write " + words[1]);
}

}  // namespace

void addFileCommands(Shell& shell) {
  using Words = Shell::Words;
  shell.add("dump", "dump [FILE]", "write the current document as JSON, in a stable order",
            [&shell](const Words& words) { dump(shell, words); });
}

}  // namespace refhost
