// The host shell: runs a session of commands against a host, one command per line, the way a
// person works the application. Output goes to one stream, problems to another; every alert and
// dialog a command brought up is printed after it, so a transcript reads like what the user saw.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace refhost {

class Host;
class References;
struct Document;

// A command that failed: its message is shown to the user as it stands.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Shell {
 public:
  using Words = std::vector<std::string>;
  using Run = std::function<void(const Words&)>;

  Shell(Host& host, std::ostream& out, std::ostream& err);
  ~Shell();

  // Runs one line; answers false (after saying why on err, behind where) when it failed.
  bool runLine(const std::string& line, const std::string& where = "");
  // Runs every line of a script, stopping at the first failure unless keepGoing. Answers
  // whether all succeeded.
  bool runScript(std::istream& script, const std::string& scriptName, bool keepGoing = false);

  // Splits a line into words; double quotes group words, backslash escapes inside quotes.
  // Throws std::invalid_argument for an unterminated quote.
  static std::vector<std::string> split(const std::string& line);
  // Turns "a; b" into lines "a" and "b", leaving semicolons inside quotes alone.
  static std::string splitCommands(const std::string& commands);

  // For scripts nobody vouches for: file names given to commands must then be relative, must
  // not climb out through "..", and must lead, once symbolic links are followed, to a file
  // below the folder (the current folder when none is given). Off by default.
  void confineFiles(bool confined);
  // Confines files to the folder; what refusals call it ("the working folder").
  void confineFilesTo(const std::filesystem::path& folder, std::string called);
  // The file a command was given (with its links resolved when files are confined); a
  // CommandError when confinement refuses it.
  std::filesystem::path fileNamed(const std::string& word) const;

  // For the command groups.
  void add(const std::string& name, std::string usage, std::string help, Run run);
  // Throws the command's usage as a CommandError.
  [[noreturn]] void usage(const std::string& name) const;
  Host& host() { return host_; }
  // The current document; a CommandError when none is open.
  Document& currentDocument();
  std::ostream& out() { return out_; }
  References& references() { return *references_; }
  void listCommands();

 private:
  struct Command {
    std::string usage;
    std::string help;
    Run run;
  };

  // Prints the alerts and dialogs shown since the last call.
  void printShown();

  Host& host_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<References> references_;
  std::map<std::string, Command> commands_;
  size_t shownPrinted_ = 0;
  std::filesystem::path confinedTo_;  // empty: files are not confined
  std::string confinedCalled_;
};

}  // namespace refhost
