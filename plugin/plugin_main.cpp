// The library's one exported function: every message of the host arrives here.
#include <new>

#include "plugin/about_box.h"
#include "plugin/error_report.h"
#include "plugin/host_codes.h"
#include "plugin/lifecycle.h"
#include "plugin/message_dispatch.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

// Codes that go back to the host without a report: the host's own "no such suite", and the
// replies of the plug-in group handlers, which are answers rather than failures.
bool passesSilently(HostErr code) {
  return code == HOST_ERR_SUITE_NOT_FOUND || code == HOST_ERR_REFUSED || code == HOST_REPLY_AFTER ||
         code == HOST_ERR_MOOT || code == HOST_REPLY_VALID;
}

HostErr accessMessage(const BasicSuite* basic, const char* selector, HostMessage* message) {
  if (basic->isEqual(selector, SELECTOR_UNLOAD)) return unloadPlugin(message);
  if (basic->isEqual(selector, SELECTOR_RELOAD)) return reloadPlugin(message);
  return HOST_NO_ERR;
}

HostErr interfaceMessage(const BasicSuite* basic, const char* selector, HostMessage* message) {
  if (basic->isEqual(selector, SELECTOR_STARTUP)) return startupPlugin(message);
  if (basic->isEqual(selector, SELECTOR_ABOUT)) {
    showAboutBox(message);
    return HOST_NO_ERR;
  }
  if (basic->isEqual(selector, SELECTOR_SHUTDOWN)) return shutdownPlugin(message, true);
  return HOST_NO_ERR;
}

HostErr route(const char* caller, const char* selector, HostMessage* message) {
  const BasicSuite* basic = message->basic;
  HostErr result = acquireSuites(basic);
  if (result == HOST_NO_ERR) {
    try {
      if (basic->isEqual(caller, CALLER_INTERFACE)) {
        result = interfaceMessage(basic, selector, message);
      } else {
        result = dispatchMessage(basic, caller, selector, message);
      }
    } catch (const std::bad_alloc&) {
      // Nothing may unwind into the host; memory exhaustion is reported as such.
      result = HOST_ERR_MEMORY_FULL;
    } catch (...) {
      result = HOST_ERR_INTERNAL;
    }
  }
  if (result != HOST_NO_ERR && !passesSilently(result)) reportMessageError(message, result);
  releaseSuites(basic);
  return result;
}

}  // namespace
}  // namespace morvellan

extern "C" PLUGIN_EXPORT HostErr HOST_API PluginMain(const char* caller, const char* selector,
                                                     void* message) {
  auto* record = static_cast<HostMessage*>(message);
  if (record == nullptr || record->basic == nullptr) return HOST_ERR_BAD_PARAMETER;
  if (record->basic->isEqual(caller, CALLER_ACCESS)) {
    return morvellan::accessMessage(record->basic, selector, record);
  }
  return morvellan::route(caller, selector, record);
}
