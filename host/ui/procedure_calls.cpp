// Calling the procedures plug-ins hand to their dialogs, and keeping dialogs that go away
// during such calls in memory until the host is done with them.
#include "host/core/misuse_log.h"
#include "host/plugins/plugin_manager.h"
#include "host/ui/dialog_manager.h"

namespace refhost {

DialogManager::KeepAlive::KeepAlive(DialogManager& manager) : manager_(manager) {
  ++manager_.busy_;
}

DialogManager::KeepAlive::~KeepAlive() {
  if (--manager_.busy_ == 0) manager_.retired_.clear();
}

bool DialogManager::callProcedure(PluginRef pluginRef, const char* handedBy,
                                  const std::string& what, const std::function<void()>& procedure) {
  KeepAlive keep(*this);
  Plugin* plugin = plugins_.find(pluginRef);
  if (plugin == nullptr || !plugin->library.isOpen()) {
    const std::string name = plugin != nullptr ? plugin->name : std::string();
    misuses_.record(Misuse{pluginRef, name, handedBy,
                           what + " was not called: the library of " +
                               (name.empty() ? std::string("its plug-in") : "'" + name + "'") +
                               " is not loaded"});
    return false;
  }
  plugins_.callInto(*plugin, procedure);
  return true;
}

}  // namespace refhost
