// Finds plug-ins in a folder, loads and unloads their libraries, and sends them messages the
// way the application does: "Startup" to each, "Unload" before a library leaves memory,
// "Reload" when it comes back, "Shutdown" at the end.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/handle_table.h"
#include "host/plugins/plugin.h"
#include "sp_basic.h"

namespace refhost {

class PluginManager {
 public:
  struct Rejection {
    std::filesystem::path path;
    std::string reason;
  };

  PluginManager(const BasicSuite* basicSuite, HandleSpace& handles);
  PluginManager(const PluginManager&) = delete;
  PluginManager& operator=(const PluginManager&) = delete;
  ~PluginManager();

  // Adds every plug-in file (extension ".aip") of the folder, in name order. Files whose
  // resources are missing or damaged, or that declare another kind or interface version, are
  // rejected with a reason and never loaded.
  void scan(const std::filesystem::path& folder);

  const std::vector<std::unique_ptr<Plugin>>& plugins() const { return plugins_; }
  const std::vector<Rejection>& rejections() const { return rejections_; }
  Plugin* find(PluginRef ref) const { return refs_.find(ref); }
  Plugin* findByName(std::string_view name) const;

  // Sends one message; the record must start with a HostMessage, which is filled here. Loads
  // the library first when it is out of memory. Answers the plug-in's code; a library that
  // cannot be loaded answers '!Rsc'. A plug-in whose "Startup" failed gets nothing but
  // "Shutdown": anything else answers 'PARM' without reaching it.
  HostErr send(Plugin& plugin, const char* caller, const char* selector, void* record);

  // Runs a procedure the plug-in handed over (a dialog or item procedure) as a call into it.
  void callInto(Plugin& plugin, const std::function<void()>& procedure);

  // The plug-in whose code is running now (innermost), or 0 when the host itself acts.
  PluginRef callingPlugin() const { return callStack_.empty() ? 0 : callStack_.back(); }

  HostErr startup(Plugin& plugin);
  HostErr shutdown(Plugin& plugin);

  // Unloads the library after sending "Unload". Refused (false) while a hold or a call keeps
  // it in memory.
  bool unload(Plugin& plugin);
  // Unloads every library that nothing holds; answers how many were unloaded.
  int unloadIdle();

  // Application contexts: while one is pushed, calls are booked to its plug-in. They nest and
  // are popped innermost first; popping another answers false and changes nothing.
  AppContextRef pushContext(Plugin& plugin);
  bool popContext(AppContextRef context);
  size_t contextsPushed() const { return contexts_.size(); }

  HostErr acquireAccess(PluginRef ref, AccessRef* access);
  HostErr releaseAccess(AccessRef access);

  void fillMessage(const Plugin& plugin, HostMessage& message) const;

 private:
  HostErr ensureLoaded(Plugin& plugin);
  HostErr call(Plugin& plugin, const char* caller, const char* selector, void* record);

  const BasicSuite* basicSuite_;
  HandleSpace& handleSpace_;
  std::vector<std::unique_ptr<Plugin>> plugins_;
  std::vector<Rejection> rejections_;
  HandleTable<Plugin> refs_{handleSpace_, HandleKind::Plugin};
  HandleTable<Plugin> accesses_{handleSpace_, HandleKind::Access};
  std::vector<PluginRef> callStack_;
  HandleTable<Plugin> contextHandles_{handleSpace_, HandleKind::AppContext};
  std::vector<AppContextRef> contexts_;  // innermost last; each also on the call stack
};

}  // namespace refhost
