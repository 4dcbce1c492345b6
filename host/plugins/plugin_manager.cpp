/*
 * Keeps the plug-ins that scan accepted and drives every call into their code. send checks a
 * plug-in's life state. ensureLoaded then opens the library on demand, sending Reload on each load
 * after the first. call fills the message header, marks the plug-in active while its entry runs,
 * and keeps the globals it hands back. callStack_ is pushed by call, callInto and pushContext, and
 * callingPlugin reads it. activeCalls and accessHolds stop unload from closing a library that is
 * in use.
 */
#include "host/plugins/plugin_manager.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "host_errors.h"

namespace refhost {
namespace {

constexpr const char* kPluginExtension = ".aip";

// Keeps the plug-in marked as running code for the duration of a call, so that it is never
// unloaded under its own feet and suite acquisitions are booked to it.
class ActiveCall {
 public:
  // Pushing the ref makes callingPlugin answer this plug-in for the length of the call. The count
  // is what unload checks.
  ActiveCall(Plugin& plugin, std::vector<PluginRef>& stack) : plugin_(plugin), stack_(stack) {
    ++plugin_.activeCalls;
    stack_.push_back(plugin_.ref);
  }
  // Runs when the call returns or unwinds, so an exception leaving the entry does not keep the
  // plug-in counted as running.
  ~ActiveCall() {
    stack_.pop_back();
    --plugin_.activeCalls;
  }
  ActiveCall(const ActiveCall&) = delete;
  ActiveCall& operator=(const ActiveCall&) = delete;

 private:
  Plugin& plugin_;
  std::vector<PluginRef>& stack_;
};

}  // namespace

PluginManager::PluginManager(const BasicSuite* basicSuite, HandleSpace& handles)
    : basicSuite_(basicSuite), handleSpace_(handles) {}

PluginManager::~PluginManager() {
  // Closes each library directly; no Unload message is sent here.
  for (auto& plugin : plugins_) plugin->library.close();
}

void PluginManager::scan(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // An error opening or advancing the iterator ends the loop and rejects the whole folder, and
  // files already collected are dropped.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() == kPluginExtension && it->is_regular_file()) {
      files.push_back(it->path());
    }
  }
  if (error) {
    rejections_.push_back({folder, "cannot read the plug-in folder: " + error.message()});
    return;
  }
  // Sorting by path gives name order, so plugins() and the order of refs follow file names, not
  // directory order.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    // Each file is judged on its own. Any exception, from the resource reader or from the checks
    // below, records a rejection and the scan moves on.
    try {
      ResourceFile resources = ResourceFile::open(file);
      PluginPropertyList properties = loadPluginPropertyList(resources);
      if (properties.kind != PLUGIN_KIND_SPEA) {
        throw std::runtime_error("declares a plug-in kind this host does not load");
      }
      if (properties.interfaceVersion != PLUGIN_INTERFACE_VERSION) {
        throw std::runtime_error("declares interface version " +
                                 std::to_string(properties.interfaceVersion) + ", not " +
                                 std::to_string(PLUGIN_INTERFACE_VERSION));
      }
      if (properties.entryPoint.empty()) throw std::runtime_error("names no entry point");
      auto plugin = std::make_unique<Plugin>(file, std::move(resources), std::move(properties));
      // The list owns the plug-in; the ref table holds only a pointer to the same object.
      plugin->ref = refs_.add(plugin.get());
      plugins_.push_back(std::move(plugin));
    } catch (const std::exception& problem) {
      rejections_.push_back({file, problem.what()});
    }
  }
}

Plugin* PluginManager::findByName(std::string_view name) const {
  for (const auto& plugin : plugins_) {
    if (plugin->name == name) return plugin.get();
  }
  return nullptr;
}

void PluginManager::fillMessage(const Plugin& plugin, HostMessage& message) const {
  message.tag = HOST_MESSAGE_TAG;
  message.self = plugin.ref;
  message.globals = plugin.globals;
  message.basic = basicSuite_;
}

HostErr PluginManager::ensureLoaded(Plugin& plugin) {
  // An open library means entry is already set, so nothing is sent.
  if (plugin.library.isOpen()) return HOST_NO_ERR;
  try {
    SharedLibrary library(plugin.path);
    auto entry = reinterpret_cast<PluginEntryProc>(library.symbol(plugin.properties.entryPoint));
    if (entry == nullptr) return HOST_ERR_NO_RESOURCE;
    // The library and entry are stored only once the symbol is found. On any failure the local
    // library is dropped and the plug-in stays unloaded.
    plugin.library = std::move(library);
    plugin.entry = entry;
  } catch (const std::exception&) {
    return HOST_ERR_NO_RESOURCE;
  }
  ++plugin.loads;
  // The first load sends nothing. A later load sends Reload through call, which skips send's state
  // checks, and its answer is ignored.
  if (plugin.loadedBefore) {
    HostMessage message{};
    call(plugin, CALLER_ACCESS, SELECTOR_RELOAD, &message);
  }
  plugin.loadedBefore = true;
  return HOST_NO_ERR;
}

HostErr PluginManager::call(Plugin& plugin, const char* caller, const char* selector,
                            void* record) {
  // The record is taken to begin with a HostMessage. Its header is overwritten here, so values a
  // caller put there are replaced.
  auto* message = static_cast<HostMessage*>(record);
  fillMessage(plugin, *message);
  HostErr result;
  {
    ActiveCall active(plugin, callStack_);
    result = plugin.entry(caller, selector, record);
  }
  // Whatever globals the plug-in left in the message are kept and passed in again on its next
  // call.
  plugin.globals = message->globals;
  return result;
}

HostErr PluginManager::send(Plugin& plugin, const char* caller, const char* selector,
                            void* record) {
  if (record == nullptr || caller == nullptr || selector == nullptr) {
    return HOST_ERR_BAD_PARAMETER;
  }
  // For a plug-in whose Startup failed, an interface Shutdown passes both checks; a plug-in group
  // Update answers HOST_ERR_BAD_PARAMETER without loading anything.
  const bool interface = std::strcmp(caller, CALLER_INTERFACE) == 0;
  // A plug-in whose start-up failed is disabled: it hears only its shut-down.
  if (plugin.startupFailed && !(interface && std::strcmp(selector, SELECTOR_SHUTDOWN) == 0)) {
    return HOST_ERR_BAD_PARAMETER;
  }
  // Before its start-up a plug-in hears nothing but the messages of its own life.
  if (!plugin.started && !interface && std::strcmp(caller, CALLER_ACCESS) != 0) {
    return HOST_ERR_BAD_PARAMETER;
  }
  // The library is loaded only after the state checks pass, so a refused message never brings it
  // into memory.
  if (HostErr err = ensureLoaded(plugin)) return err;
  return call(plugin, caller, selector, record);
}

void PluginManager::callInto(Plugin& plugin, const std::function<void()>& procedure) {
  ActiveCall active(plugin, callStack_);
  procedure();
}

HostErr PluginManager::startup(Plugin& plugin) {
  HostMessage message{};
  plugin.started = true;
  plugin.startupFailed = false;  // a new start-up gives a plug-in that failed before its chance
  const HostErr result = send(plugin, CALLER_INTERFACE, SELECTOR_STARTUP, &message);
  // Any nonzero answer disables the plug-in. started stays true, so shutdown still sends it
  // Shutdown.
  plugin.startupFailed = result != HOST_NO_ERR;
  return result;
}

HostErr PluginManager::shutdown(Plugin& plugin) {
  if (!plugin.started) return HOST_NO_ERR;
  HostMessage message{};
  const HostErr result = send(plugin, CALLER_INTERFACE, SELECTOR_SHUTDOWN, &message);
  // started is cleared whatever the answer, so a second shutdown sends nothing.
  plugin.started = false;
  return result;
}

bool PluginManager::unload(Plugin& plugin) {
  if (!plugin.library.isOpen()) return true;
  // A plug-in with an access held, or with a call in progress (its own code may be asking), stays
  // loaded.
  if (plugin.accessHolds > 0 || plugin.activeCalls > 0) return false;
  HostMessage message{};
  // Unload goes through call directly, so it also reaches a plug-in that is disabled or not
  // started.
  call(plugin, CALLER_ACCESS, SELECTOR_UNLOAD, &message);
  plugin.library.close();
  plugin.entry = nullptr;
  ++plugin.unloads;
  return true;
}

int PluginManager::unloadIdle() {
  int count = 0;
  for (auto& plugin : plugins_) {
    if (plugin->library.isOpen() && unload(*plugin)) ++count;
  }
  return count;
}

AppContextRef PluginManager::pushContext(Plugin& plugin) {
  const AppContextRef context = contextHandles_.add(&plugin);
  contexts_.push_back(context);
  // The context's plug-in also goes on the call stack, so callingPlugin answers it until
  // popContext.
  callStack_.push_back(plugin.ref);
  return context;
}

bool PluginManager::popContext(AppContextRef context) {
  // Only the innermost context can be popped. After pushing A and then B, popping A answers false
  // and both stay pushed.
  if (contexts_.empty() || contexts_.back() != context) return false;
  contexts_.pop_back();
  contextHandles_.remove(context);
  callStack_.pop_back();
  return true;
}

HostErr PluginManager::acquireAccess(PluginRef ref, AccessRef* access) {
  if (access == nullptr) return HOST_ERR_BAD_PARAMETER;
  *access = 0;
  Plugin* plugin = find(ref);
  if (plugin == nullptr) return HOST_ERR_BAD_PARAMETER;
  // The library is loaded before the hold is counted, so an access always refers to a loaded
  // library until it is released.
  if (HostErr err = ensureLoaded(*plugin)) return err;
  ++plugin->accessHolds;
  *access = accesses_.add(plugin);
  return HOST_NO_ERR;
}

HostErr PluginManager::releaseAccess(AccessRef access) {
  Plugin* plugin = accesses_.find(access);
  if (plugin == nullptr) return HOST_ERR_BAD_PARAMETER;
  // The handle is removed before the count drops, so releasing the same access twice answers
  // HOST_ERR_BAD_PARAMETER instead of lowering the count again.
  accesses_.remove(access);
  --plugin->accessHolds;
  return HOST_NO_ERR;
}

}  // namespace refhost
