// Documents on disk, the dump, and pictures of a document.
#include <ostream>

#include "host/cli/commands.h"
#include "host/cli/shell.h"
#include "host/cli/shell_words.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/export/png_export.h"
#include "host/export/svg_export.h"
#include "host/files/document_file_error.h"
#include "host/files/document_files.h"
#include "host/platform/atomic_file.h"
#include "host/report/document_dump.h"
#include "host/report/json_text.h"

namespace refhost {
namespace {

// Registers and implements four file commands: dump, save, open and export. Each checks its word
// count through shell.usage and turns the file word into a path with shell.fileNamed. It then
// calls the document, dump or export code on the current document, or for open only on the host. A
// DocumentFileError, or for export any std::runtime_error, is caught and thrown again as a
// CommandError carrying the problem's text. dump alone can write to the shell's output instead of
// a file.
void dump(Shell& shell, const Shell::Words& words) {
  if (words.size() > 2) shell.usage("dump");
  // The path is resolved before the dump is built; with no FILE word it stays empty and is never
  // used.
  const std::filesystem::path file = words.size() == 2 ? shell.fileNamed(words[1]) : "";
  // The text is built once, so standard output and a file receive the same readable JSON.
  const std::string text = readableJson(dumpDocument(shell.host(), shell.currentDocument()));
  if (words.size() == 1) {
    shell.out() << text;
    return;
  }
  try {
    writeFileAtomically(file, text);
  } catch (const DocumentFileError& problem) {
    // The message names the word as typed, not the resolved path.
    throw CommandError("cannot write '" + words[1] + "': " + problem.what());
  }
}

void save(Shell& shell, const Shell::Words& words) {
  if (words.size() != 2) shell.usage("save");
  try {
    saveDocument(shell.host(), shell.currentDocument(), shell.fileNamed(words[1]));
  } catch (const DocumentFileError& problem) {
    throw CommandError(problem.what());
  }
}

void open(Shell& shell, const Shell::Words& words) {
  if (words.size() != 2) shell.usage("open");
  try {
    openDocument(shell.host(), shell.fileNamed(words[1]));
  } catch (const DocumentFileError& problem) {
    throw CommandError(problem.what());
  }
}

// export svg FILE | export png FILE [DPI]
void exportPicture(Shell& shell, const Shell::Words& words) {
  // "export png a.png 150" has four words and is png; "export svg a.svg 150" has four words and is
  // neither, so it goes to usage.
  const bool svg = words.size() == 3 && words[1] == "svg";
  const bool png = (words.size() == 3 || words.size() == 4) && words[1] == "png";
  if (!svg && !png) shell.usage("export");
  // Without a DPI word, svg and png both take kDefaultPictureDpi; the svg branch never reads it.
  const double dpi = words.size() == 4 ? parseReal(words[3]) : kDefaultPictureDpi;
  // The negated comparison also refuses NaN, which no ordered comparison lets through.
  if (!(dpi > 0) || dpi > kMaxPictureDpi) {
    throw CommandError("'" + words[3] + "': the dpi is a number above 0 and at most " +
                       std::to_string(static_cast<int>(kMaxPictureDpi)));
  }
  const std::filesystem::path file = shell.fileNamed(words[2]);
  const Document& document = shell.currentDocument();
  try {
    if (svg) {
      exportSvgFile(shell.host(), document, file);
    } else {
      exportPng(shell.host(), document, file, dpi);
    }
  } catch (const std::runtime_error& problem) {
    // Any runtime failure of the export is reported with the FILE word in front.
    throw CommandError(words[2] + ": " + problem.what());
  }
}

}  // namespace

// Each lambda captures the Shell by reference, so the Shell must outlive the commands it holds.
void addFileCommands(Shell& shell) {
  using Words = Shell::Words;
  shell.add("dump", "dump [FILE]", "write the current document as JSON, in a stable order",
            [&shell](const Words& words) { dump(shell, words); });
  shell.add("export", "export svg FILE | export png FILE [DPI]",
            "draw the page as SVG, or as PNG at DPI dots per inch (72: a pixel a point)",
            [&shell](const Words& words) { exportPicture(shell, words); });
  shell.add("save", "save FILE", "save the current document (the file is replaced whole)",
            [&shell](const Words& words) { save(shell, words); });
  shell.add("open", "open FILE", "open a saved document; it becomes current",
            [&shell](const Words& words) { open(shell, words); });
}

}  // namespace refhost
