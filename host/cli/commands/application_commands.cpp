// The application: plug-ins, start-up and shut-down, preferences, what plug-ins hold.
#include <ostream>

#include "host/cli/commands.h"
#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/core/host_error.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_classes.h"
#include "host/plugins/plugin_manager.h"

namespace refhost {
namespace {

// Looks up a plug-in by name. An unknown name becomes a CommandError, so callers always get a
// reference.
Plugin& pluginNamed(Host& host, const std::string& name) {
  Plugin* plugin = host.plugins().findByName(name);
  if (plugin == nullptr) throw CommandError("no plug-in named '" + name + "'");
  return *plugin;
}

// Prints one line for each plug-in, flagging failed start-ups, then one line for each refused file
// with its reason.
void listPlugins(Shell& shell) {
  Host& host = shell.host();
  for (const auto& plugin : host.plugins().plugins()) {
    shell.out() << plugin->name << "  kind " << codeText(plugin->properties.kind) << "  interface "
                << plugin->properties.interfaceVersion << "  entry \""
                << plugin->properties.entryPoint << "\"  " << plugin->path.string();
    if (plugin->startupFailed) shell.out() << "  (start-up failed)";
    shell.out() << "\n";
  }
  for (const auto& rejection : host.plugins().rejections()) {
    shell.out() << "refused " << rejection.path.string() << ": " << rejection.reason << "\n";
  }
}

// The name is checked before start-up, so an unknown plug-in is reported first. A non-zero answer
// to the About selector becomes a HostError carrying the plug-in's code.
void about(Shell& shell, const Shell::Words& words) {
  if (words.size() != 2) shell.usage("about");
  Plugin& plugin = pluginNamed(shell.host(), words[1]);
  if (!shell.host().started()) throw CommandError("the application has not started (use 'start')");
  // A zero-initialised message is sent. The command gives the plug-in nothing else.
  HostMessage message{};
  const HostErr result =
      shell.host().plugins().send(plugin, CALLER_INTERFACE, SELECTOR_ABOUT, &message);
  if (result != HOST_NO_ERR) throw HostError(result, "the About box failed");
}

// Lists each suite the plug-in holds, with its version and hold count. Then it prints totals of
// suites, dictionary references and entry references, all keyed by the plug-in's ref.
void listSuites(Shell& shell, const Shell::Words& words) {
  if (words.size() != 2) shell.usage("suites");
  Host& host = shell.host();
  const Plugin& plugin = pluginNamed(host, words[1]);
  for (const auto& holding : host.suites().holdings(plugin.ref)) {
    shell.out() << "  \"" << holding.name << "\" " << holding.version << " x" << holding.count
                << "\n";
  }
  shell.out() << host.suites().heldCount(plugin.ref) << " suites held, "
              << host.documents().store().referencesHeld(plugin.ref)
              << " dictionary references held, "
              << host.documents().entries().referencesHeld(plugin.ref)
              << " entry references held\n";
}

void listBlocks(Shell& shell) {
  // The live blocks are fetched once, so the total printed at the end counts the same list that
  // was printed.
  const auto blocks = shell.host().blocks().live();
  for (const auto& block : blocks) {
    shell.out() << "  \"" << block.name << "\" " << block.size << " bytes\n";
  }
  shell.out() << blocks.size() << " blocks\n";
}

// Takes a section, a key and a value. A value the preferences refuse with invalid_argument becomes
// a CommandError with the same message.
void setPreference(Shell& shell, const Shell::Words& words) {
  if (words.size() != 4) shell.usage("pref");
  try {
    shell.host().preferences().set(words[1], words[2], words[3]);
  } catch (const std::invalid_argument& problem) {
    throw CommandError(problem.what());
  }
}

void listPreferences(Shell& shell) {
  for (const auto& [name, value] : shell.host().preferences().all()) {
    shell.out() << name.first << " " << name.second << " \"" << value << "\"\n";
  }
}

// For each registered class, prints its version and its owner. The owner is "the host" when no
// plug-in matches the owner ref. The options are printed in hex, and std::dec restores decimal for
// later output.
void listClasses(Shell& shell) {
  Host& host = shell.host();
  for (const auto& entry : host.pluginClasses().all()) {
    const Plugin* owner = host.plugins().find(entry->owner);
    shell.out() << "\"" << entry->name << "\" " << entry->majorVersion << "." << entry->minorVersion
                << " of " << (owner != nullptr ? owner->name : std::string("the host"))
                << ", options 0x" << std::hex << entry->options << std::dec << "\n";
  }
}

}  // namespace

void addApplicationCommands(Shell& shell) {
  using Words = Shell::Words;
  shell.add("plugins", "plugins", "list the plug-ins found and the files refused",
            [&shell](const Words&) { listPlugins(shell); });
  shell.add("start", "start", "start the application: every plug-in gets \"Startup\"",
            [&shell](const Words&) { shell.host().start(); });
  shell.add("shutdown", "shutdown", "shut the application down",
            [&shell](const Words&) { shell.host().shutdown(); });
  // Shut-down runs before start-up, so every plug-in goes through a full stop and start again.
  shell.add("restart", "restart", "shut down and start again; preferences are kept",
            [&shell](const Words&) {
              shell.host().shutdown();
              shell.host().start();
            });
  shell.add("about", "about <plug-in>", "show a plug-in's About box",
            [&shell](const Words& words) { about(shell, words); });
  shell.add("suites", "suites <plug-in>", "list the suites and references a plug-in holds",
            [&shell](const Words& words) { listSuites(shell, words); });
  shell.add("blocks", "blocks", "list the host memory blocks not freed",
            [&shell](const Words&) { listBlocks(shell); });
  // unloadIdle answers the number of libraries it unloaded, and that number is printed.
  shell.add("unload", "unload", "unload every plug-in library that nothing holds in memory",
            [&shell](const Words&) {
              shell.out() << "unloaded " << shell.host().plugins().unloadIdle() << "\n";
            });
  shell.add("pref", "pref <section> <key> <value>",
            "set an application preference (before 'start', for what plug-ins read at start-up)",
            [&shell](const Words& words) { setPreference(shell, words); });
  shell.add("prefs", "prefs", "list the application preferences",
            [&shell](const Words&) { listPreferences(shell); });
  shell.add("classes", "classes", "list the plug-in group classes and who owns them",
            [&shell](const Words&) { listClasses(shell); });
  shell.add("misuses", "misuses", "list the calls plug-ins got wrong",
            [&shell](const Words&) { shell.out() << shell.host().misuses().describe(); });
}

}  // namespace refhost
