/*
 * Logs a misuse against the calling plug-in, with its name if the plug-in manager still finds it,
 * otherwise an empty name, and the call site as "suite.function".
 */
#include "host/suites/suite_call.h"

#include "host/plugins/plugin_manager.h"

namespace refhost {

void recordMisuse(Host& host, const CallSite& site, const std::string& reason) {
  const PluginRef caller = host.callingPlugin();
  const Plugin* plugin = host.plugins().find(caller);
  host.misuses().record(Misuse{caller, plugin != nullptr ? plugin->name : std::string(),
                               std::string(site.suite) + "." + std::string(site.function), reason});
}

}  // namespace refhost
