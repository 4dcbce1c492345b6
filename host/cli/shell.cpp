#include "host/cli/shell.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "host/core/host.h"
#include "host/core/host_error.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_classes.h"
#include "host/plugins/plugin_manager.h"
#include "host/ui/dialog_manager.h"

namespace refhost {
namespace {

// A failed command: its message is shown to the user as it stands.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

int32_t parseNumber(const std::string& word) {
  try {
    size_t used = 0;
    const long value = std::stol(word, &used);
    if (used == word.size() && value >= INT32_MIN && value <= INT32_MAX) {
      return static_cast<int32_t>(value);
    }
  } catch (const std::exception&) {
  }
  throw CommandError("'" + word + "' is not a number");
}

}  // namespace

Shell::Shell(Host& host, std::ostream& out, std::ostream& err) : host_(host), out_(out), err_(err) {
  addCommands();
}

void Shell::add(const std::string& name, std::string usage, std::string help,
                std::function<void(const Words&)> run) {
  commands_[name] = Command{std::move(usage), std::move(help), std::move(run)};
}

void Shell::addCommands() {
  add("help", "help", "list the commands", [this](const Words&) { help(); });
  add("plugins", "plugins", "list the plug-ins found and the files refused",
      [this](const Words&) { listPlugins(); });
  add("start", "start", "start the application: every plug-in gets \"Startup\"",
      [this](const Words&) { host_.start(); });
  add("shutdown", "shutdown", "shut the application down",
      [this](const Words&) { host_.shutdown(); });
  add("about", "about <plug-in>", "show a plug-in's About box",
      [this](const Words& words) { about(words); });
  add("answer", "answer click <item> | answer type <item> <text> | answer dismiss",
      "queue what the user does in the next modal dialog",
      [this](const Words& words) { answer(words); });
  add("dialogs", "dialogs", "list every dialog and alert shown so far",
      [this](const Words&) { listDialogs(); });
  add("unload", "unload", "unload every plug-in library that nothing holds in memory",
      [this](const Words&) { out_ << "unloaded " << host_.plugins().unloadIdle() << "\n"; });
  add("suites", "suites <plug-in>", "list the suites a plug-in holds",
      [this](const Words& words) { listSuites(words); });
  add("blocks", "blocks", "list the host memory blocks not freed",
      [this](const Words&) { listBlocks(); });
  add("pref", "pref <section> <key> <value>",
      "set an application preference (before 'start', for what plug-ins read at start-up)",
      [this](const Words& words) { setPreference(words); });
  add("prefs", "prefs", "list the application preferences",
      [this](const Words&) { listPreferences(); });
  add("classes", "classes", "list the plug-in group classes and who owns them",
      [this](const Words&) { listClasses(); });
  add("misuses", "misuses", "list the calls plug-ins got wrong",
      [this](const Words&) { out_ << host_.misuses().describe(); });
}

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
  try {
    Words words = split(line);
    if (words.empty() || words[0][0] == '#') return true;
    auto command = commands_.find(words[0]);
    if (command == commands_.end()) {
      throw CommandError("unknown command '" + words[0] + "' (try 'help')");
    }
    command->second.run(words);
    return true;
  } catch (const CommandError& error) {
    err_ << where << error.what() << "\n";
  } catch (const std::invalid_argument& error) {
    err_ << where << error.what() << "\n";
  } catch (const HostError& error) {
    err_ << where << error.what() << " (" << codeText(error.code()) << ")\n";
  }
  return false;
}

bool Shell::runScript(std::istream& script, const std::string& scriptName) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    if (!runLine(line, scriptName + ":" + std::to_string(number) + ": ")) return false;
  }
  return true;
}

void Shell::help() {
  for (const auto& [name, command] : commands_) {
    out_ << "  " << command.usage << "\n      " << command.help << "\n";
  }
}

void Shell::listPlugins() {
  for (const auto& plugin : host_.plugins().plugins()) {
    out_ << plugin->name << "  kind " << codeText(plugin->properties.kind) << "  interface "
         << plugin->properties.interfaceVersion << "  entry \"" << plugin->properties.entryPoint
         << "\"  " << plugin->path.string();
    if (plugin->startupFailed) out_ << "  (start-up failed)";
    out_ << "\n";
  }
  for (const auto& rejection : host_.plugins().rejections()) {
    out_ << "refused " << rejection.path.string() << ": " << rejection.reason << "\n";
  }
}

void Shell::about(const Words& words) {
  if (words.size() != 2) throw CommandError("usage: about <plug-in>");
  Plugin* plugin = host_.plugins().findByName(words[1]);
  if (plugin == nullptr) throw CommandError("no plug-in named '" + words[1] + "'");
  if (!host_.started()) throw CommandError("the application has not started (use 'start')");
  HostMessage message{};
  const HostErr result = host_.plugins().send(*plugin, CALLER_INTERFACE, SELECTOR_ABOUT, &message);
  if (result != HOST_NO_ERR) throw HostError(result, "the About box failed");
}

void Shell::answer(const Words& words) {
  if (words.size() == 2 && words[1] == "dismiss") {
    host_.dialogs().queueAnswer(ModalAnswer::dismiss());
  } else if (words.size() == 3 && words[1] == "click") {
    host_.dialogs().queueAnswer(ModalAnswer::click(parseNumber(words[2])));
  } else if (words.size() == 4 && words[1] == "type") {
    ModalAnswer answer;
    answer.thenType(parseNumber(words[2]), words[3]);
    host_.dialogs().queueAnswer(std::move(answer));
  } else {
    throw CommandError("usage: " + commands_.at("answer").usage);
  }
}

void Shell::listDialogs() {
  for (const ShownDialog& dialog : host_.dialogs().shown()) {
    out_ << (dialog.kind == ShownDialog::Kind::Alert ? "alert" : "dialog") << " \"" << dialog.name
         << "\"";
    if (!dialog.caption.empty()) out_ << " \"" << dialog.caption << "\"";
    out_ << " from " << dialog.plugin << ", " << dialog.width << "x" << dialog.height
         << ", closed with item " << dialog.result
         << (dialog.answeredByQueue ? "" : " (default answer)") << "\n";
    for (const auto& item : dialog.items) {
      out_ << "  item " << item.id << " " << item.type;
      if (!item.text.empty()) out_ << " \"" << item.text << "\"";
      if (item.pictureId != 0) out_ << " picture " << item.pictureId;
      out_ << "\n";
    }
    for (const auto& problem : dialog.problems) out_ << "  problem: " << problem << "\n";
  }
}

void Shell::listSuites(const Words& words) {
  if (words.size() != 2) throw CommandError("usage: suites <plug-in>");
  Plugin* plugin = host_.plugins().findByName(words[1]);
  if (plugin == nullptr) throw CommandError("no plug-in named '" + words[1] + "'");
  for (const auto& holding : host_.suites().holdings(plugin->ref)) {
    out_ << "  \"" << holding.name << "\" " << holding.version << " x" << holding.count << "\n";
  }
  out_ << host_.suites().heldCount(plugin->ref) << " suites held, "
       << host_.documents().store().referencesHeld(plugin->ref) << " dictionary references held\n";
}

void Shell::listBlocks() {
  for (const auto& block : host_.blocks().live()) {
    out_ << "  \"" << block.name << "\" " << block.size << " bytes\n";
  }
  out_ << host_.blocks().live().size() << " blocks\n";
}

void Shell::setPreference(const Words& words) {
  if (words.size() != 4) throw CommandError("usage: " + commands_.at("pref").usage);
  try {
    host_.preferences().set(words[1], words[2], words[3]);
  } catch (const std::invalid_argument& problem) {
    throw CommandError(problem.what());
  }
}

void Shell::listPreferences() {
  for (const auto& [name, value] : host_.preferences().all()) {
    out_ << name.first << " " << name.second << " \"" << value << "\"\n";
  }
}

void Shell::listClasses() {
  for (const auto& entry : host_.pluginClasses().all()) {
    const Plugin* owner = host_.plugins().find(entry->owner);
    out_ << "\"" << entry->name << "\" " << entry->majorVersion << "." << entry->minorVersion
         << " of " << (owner != nullptr ? owner->name : std::string("the host")) << ", options 0x"
         << std::hex << entry->options << std::dec << "\n";
  }
}

}  // namespace refhost
