// The host shell: runs a session of commands against a host, one command per line, the way a
// person works the application. Output goes to one stream, problems to another.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace refhost {

class Host;

class Shell {
 public:
  Shell(Host& host, std::ostream& out, std::ostream& err);

  // Runs one line; answers false (after saying why on err, behind where) when it failed.
  bool runLine(const std::string& line, const std::string& where = "");
  // Runs every line of a script, stopping at the first failure. Answers whether all succeeded.
  bool runScript(std::istream& script, const std::string& scriptName);

  // Splits a line into words; double quotes group words, backslash escapes inside quotes.
  // Throws std::invalid_argument for an unterminated quote.
  static std::vector<std::string> split(const std::string& line);
  // Turns "a; b" into lines "a" and "b", leaving semicolons inside quotes alone.
  static std::string splitCommands(const std::string& commands);

 private:
  using Words = std::vector<std::string>;
  struct Command {
    std::string usage;
    std::string help;
    std::function<void(const Words&)> run;
  };

  void add(const std::string& name, std::string usage, std::string help,
           std::function<void(const Words&)> run);
  void addCommands();

  void listPlugins();
  void about(const Words& words);
  void answer(const Words& words);
  void listDialogs();
  void listSuites(const Words& words);
  void listBlocks();
  void setPreference(const Words& words);
  void listPreferences();
  void listClasses();
  void help();

  Host& host_;
  std::ostream& out_;
  std::ostream& err_;
  std::map<std::string, Command> commands_;
};

}  // namespace refhost
