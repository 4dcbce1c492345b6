/*
 * Turns command lines into calls of registered command handlers and reports how each went. The
 * constructor fills a name-keyed map through the command groups. runLine splits a line, looks up
 * its first word and runs the handler, turning CommandError, std::invalid_argument and HostError
 * into a message on err behind `where`. After each non-blank line, printShown prints the dialogs
 * the host recorded since the last print, using shownPrinted_ as a cursor into the dialog
 * manager's list. runScript feeds a stream through runLine, and fileNamed checks file words
 * against the folder set by confineFiles or confineFilesTo.
 */
#include "host/cli/shell.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "host/cli/commands.h"
#include "host/cli/references.h"
#include "host/core/host.h"
#include "host/core/host_error.h"
#include "host/document/documents.h"
#include "host/ui/dialog_manager.h"

namespace refhost {

Shell::Shell(Host& host, std::ostream& out, std::ostream& err)
    : host_(host), out_(out), err_(err), references_(std::make_unique<References>(host)) {
  // add overwrites by name, so a group registered later replaces an earlier command of the same
  // name.
  addApplicationCommands(*this);
  addDocumentCommands(*this);
  addDrawingCommands(*this);
  addEditingCommands(*this);
  addPatternCommands(*this);
  addSelectionCommands(*this);
  addDialogCommands(*this);
  addFileCommands(*this);
  addFaultCommands(*this);
  addMenuCommands(*this);
  addPaletteCommands(*this);
  addUndoCommands(*this);
  add("help", "help", "list the commands", [this](const Words&) { listCommands(); });
  // Starting the cursor at the current count keeps dialogs shown before the shell existed out of
  // the transcript.
  shownPrinted_ = host_.dialogs().shown().size();
}

// Defined here, where References is a complete type, because the unique_ptr's deleter needs it.
Shell::~Shell() = default;

void Shell::add(const std::string& name, std::string usage, std::string help, Run run) {
  commands_[name] = Command{std::move(usage), std::move(help), std::move(run)};
}

Document& Shell::currentDocument() {
  Document* document = host_.documents().current();
  if (document == nullptr) throw CommandError("no document is open (use 'new')");
  return *document;
}

void Shell::confineFiles(bool confined) {
  if (confined) {
    confineFilesTo(std::filesystem::current_path(), "the current folder");
  } else {
    confinedTo_.clear();
  }
}

void Shell::confineFilesTo(const std::filesystem::path& folder, std::string called) {
  // canonical requires the folder to exist and throws std::filesystem::filesystem_error otherwise;
  // the resolved form lets fileNamed compare components with no links or dots in the way.
  confinedTo_ = std::filesystem::canonical(folder);
  confinedCalled_ = std::move(called);
}

std::filesystem::path Shell::fileNamed(const std::string& word) const {
  namespace fs = std::filesystem;
  fs::path path(word);
  // Unconfined, the word is used as given, relative to the process's current folder and
  // unresolved.
  if (confinedTo_.empty()) return path;
  const std::string refusal =
      "'" + word + "': only files below " + confinedCalled_ + " may be used";
  // Checked by component, so "a..b" passes while "a/../b" is refused.
  const bool climbs =
      std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
  if (word.empty() || path.has_root_path() || climbs) throw CommandError(refusal);
  // The path's text stays inside; a symbolic link on the way may still lead out. Follow every
  // link that exists, and refuse a name that is itself a link leading nowhere, which writing
  // would follow out of the folder.
  std::error_code error;
  // weakly_canonical resolves the part that exists and normalises the rest, so a file not yet
  // written still gets a full path.
  const fs::path resolved = fs::weakly_canonical(confinedTo_ / path, error);
  if (error) throw CommandError(refusal);
  // Compares path components, not text. With the folder /work, /work/out/a.svg leaves rootEnd at
  // the end and resolvedAt at "out": accepted. /work itself leaves resolvedAt at the end: refused.
  // /workshop/x differs at "workshop": refused.
  const auto [rootEnd, resolvedAt] =
      std::mismatch(confinedTo_.begin(), confinedTo_.end(), resolved.begin(), resolved.end());
  if (rootEnd != confinedTo_.end() || resolvedAt == resolved.end()) throw CommandError(refusal);
  // A name that does not exist yet reports not_found, not a link, so it passes; the error code is
  // not consulted here.
  if (fs::is_symlink(fs::symlink_status(resolved, error))) throw CommandError(refusal);
  return resolved;
}

void Shell::usage(const std::string& name) const {
  // The name must be registered: commands_.at throws std::out_of_range otherwise, which runLine
  // does not catch.
  throw CommandError("usage: " + commands_.at(name).usage);
}

// Quotes only switch quoting; the word goes on past them, so `"a b"c` is the word "a bc", and `""`
// is an empty word because the opening quote sets inWord.
std::vector<std::string> Shell::split(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '\\' && i + 1 < line.size()) {
        word += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == '"') {
      quoted = true;
      inWord = true;
    } else if (c == '#' && !inWord &&
               (words.empty() || i + 1 == line.size() || line[i + 1] == ' ' ||
                line[i + 1] == '\t')) {
      // A comment: a line that starts with '#', or a '#' standing alone. "#ff0000" and "#12"
      // are words.
      break;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) throw std::invalid_argument("a quote is not closed");
  if (inWord) words.push_back(std::move(word));
  return words;
}

// Escapes inside quotes are copied with their backslash so split still sees them, and an escaped
// quote does not toggle quoting: `new; text "a;b"` becomes "new", a newline, and ` text "a;b"`.
std::string Shell::splitCommands(const std::string& commands) {
  std::string lines;
  bool quoted = false;
  for (size_t i = 0; i < commands.size(); ++i) {
    const char c = commands[i];
    if (quoted && c == '\\' && i + 1 < commands.size()) {
      lines += c;
      lines += commands[++i];
      continue;
    }
    if (c == '"') quoted = !quoted;
    lines += (c == ';' && !quoted) ? '\n' : c;
  }
  return lines;
}

bool Shell::runLine(const std::string& line, const std::string& where) {
  bool ok = false;
  try {
    Words words = split(line);
    // A blank or comment-only line succeeds and returns before printShown.
    if (words.empty()) return true;
    auto command = commands_.find(words[0]);
    if (command == commands_.end()) {
      throw CommandError("unknown command '" + words[0] + "' (try 'help')");
    }
    // Exceptions of other types leave runLine without being reported and without printShown.
    command->second.run(words);
    ok = true;
  } catch (const CommandError& error) {
    err_ << where << error.what() << "\n";
  } catch (const std::invalid_argument& error) {
    err_ << where << error.what() << "\n";
  } catch (const HostError& error) {
    err_ << where << error.what() << " (" << codeText(error.code()) << ")\n";
  }
  // Runs after failures too, so dialogs a failing command brought up still appear.
  printShown();
  return ok;
}

bool Shell::runScript(std::istream& script, const std::string& scriptName, bool keepGoing) {
  std::string line;
  bool allOk = true;
  // Numbers count every line, blank ones included, so messages match the script's own line
  // numbers.
  for (int number = 1; std::getline(script, line); ++number) {
    if (runLine(line, scriptName + ":" + std::to_string(number) + ": ")) continue;
    allOk = false;
    if (!keepGoing) return false;
  }
  return allOk;
}

void Shell::listCommands() {
  // commands_ is a std::map, so commands are listed in name order.
  for (const auto& [name, command] : commands_) {
    out_ << "  " << command.usage << "\n      " << command.help << "\n";
  }
}

void Shell::printShown() {
  const auto& shown = host_.dialogs().shown();
  // If the list were ever shorter than the cursor, nothing would print until it grew past it.
  for (; shownPrinted_ < shown.size(); ++shownPrinted_) {
    const ShownDialog& dialog = shown[shownPrinted_];
    if (dialog.kind == ShownDialog::Kind::Alert) {
      out_ << "alert \"" << dialog.textOf(2) << "\"\n";
      continue;
    }
    out_ << "dialog \"" << dialog.caption << "\"";
    for (const auto& item : dialog.items) {
      // Items with empty text are left out; each other item prints as id:"text".
      if (!item.text.empty()) out_ << " " << item.id << ":\"" << item.text << "\"";
    }
    out_ << " -> " << dialog.result << "\n";
  }
}

}  // namespace refhost
