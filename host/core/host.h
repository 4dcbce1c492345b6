// The reference host: one application instance with its plug-ins, suites, memory, dialogs and
// fault injection. Suite functions are plain C functions without a context argument, so the
// host that serves them is the one current host of the process.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "host/core/block_allocator.h"
#include "host/core/fault_injector.h"
#include "host/core/handle_space.h"
#include "host/core/misuse_log.h"
#include "host/core/preferences.h"
#include "host/core/suite_registry.h"
#include "sp_basic.h"

namespace refhost {

class PluginManager;
class PluginClasses;
class Notifiers;
class DialogManager;
class Documents;
class Menus;
class PluginArtUpdates;

class Host {
 public:
  // The memory the undo histories of all open documents may hold together, redo steps
  // included: 1 GiB.
  static constexpr size_t kDefaultHistoryBudget = size_t{1} << 30;

  struct Options {
    std::filesystem::path pluginFolder;
    int32_t appVersion = 12;     // the application's major version, as the runtime suite tells it
    int32_t screenWidth = 1920;  // the main screen, in pixels
    int32_t screenHeight = 1080;
    // The values handles are drawn from; tests shrink the space or start it near its end.
    HandleSpace::Options handles{};
    size_t historyBudget = kDefaultHistoryBudget;  // bytes
  };

  // Becomes the process's current host. Only one host may exist at a time.
  explicit Host(Options options);
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  // Shuts the plug-ins down if that has not happened yet.
  ~Host();

  // The current host; throws std::logic_error when there is none.
  static Host& current();
  static Host* currentOrNull();

  // Sends each plug-in "Startup" in folder order, then announces that the application has
  // started.
  void start();
  // Sends "Shutdown" to each started plug-in and unloads every library.
  void shutdown();
  bool started() const { return started_; }
  const Options& options() const { return options_; }

  // One operation of the application: a user action, or a message the host sends a plug-in on
  // its own account. Operations nest; when the outermost one ends, the owners of dirty plug-in
  // art update it, the host announces a changed selection to the plug-ins ("AI Art Selection
  // Changed Notifier"), and what the operation, the updates and the listeners changed becomes
  // one undo step of each document changed. The step takes the
  // texts a plug-in gave through the undo suite, else "Undo NAME"/"Redo NAME" from the name of
  // the outermost operation, else "Undo"/"Redo".
  void beginOperation(const char* name = nullptr);
  void endOperation();
  class Operation {
   public:
    explicit Operation(Host& host, const char* name = nullptr) : host_(host) {
      host_.beginOperation(name);
    }
    ~Operation() { host_.endOperation(); }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

   private:
    Host& host_;
  };

  const BasicSuite* basicSuite() const;
  PluginRef callingPlugin() const;

  // The texts the current undo step goes by, as a plug-in named it.
  struct UndoTexts {
    std::string undo;
    std::string redo;
  };
  UndoTexts& pendingUndoTexts() { return pendingUndoTexts_; }

  // Undoes the current document's newest step, or redoes its oldest undone one, as an operation
  // of its own (so plug-ins hear of a changed selection). Answers the texts of the step, or
  // nothing when there is none. Refused (std::logic_error) while an operation runs.
  std::optional<UndoTexts> undo();
  std::optional<UndoTexts> redo();
  SuiteRegistry& suites() { return suites_; }
  HandleSpace& handles() { return handles_; }
  FaultInjector& faults() { return faults_; }
  BlockAllocator& blocks() { return blocks_; }
  MisuseLog& misuses() { return misuses_; }
  Preferences& preferences() { return preferences_; }
  PluginManager& plugins() { return *plugins_; }
  PluginClasses& pluginClasses() { return *pluginClasses_; }
  Notifiers& notifiers() { return *notifiers_; }
  DialogManager& dialogs() { return *dialogs_; }
  Documents& documents() { return *documents_; }
  Menus& menus() { return *menus_; }
  PluginArtUpdates& pluginArtUpdates() { return *pluginArtUpdates_; }

 private:
  std::optional<UndoTexts> replay(bool back);
  // Ends the outermost operation's step and names it.
  void closeStep();
  // What the end of the outermost operation brings: updates, then the selection's news.
  void settleOperation();

  Options options_;
  // Declared before every owner of handles: objects give their values back as they go.
  HandleSpace handles_;
  SuiteRegistry suites_;
  FaultInjector faults_;
  BlockAllocator blocks_;
  MisuseLog misuses_;
  Preferences preferences_;
  std::unique_ptr<PluginManager> plugins_;
  std::unique_ptr<PluginClasses> pluginClasses_;
  std::unique_ptr<Notifiers> notifiers_;
  std::unique_ptr<DialogManager> dialogs_;
  std::unique_ptr<Documents> documents_;
  std::unique_ptr<Menus> menus_;
  std::unique_ptr<PluginArtUpdates> pluginArtUpdates_;
  bool started_ = false;
  int operationDepth_ = 0;
  std::string operationName_;  // of the outermost operation
  UndoTexts pendingUndoTexts_;
  uint64_t announcedSelection_ = 0;  // the selection version plug-ins were last told of
};

}  // namespace refhost
