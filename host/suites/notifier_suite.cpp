// "AI Notifier Suite".
#include <cstring>

#include "ai_notifier.h"
#include "host/plugins/notifiers.h"
#include "host/plugins/plugin_manager.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kAddNotifier{NOTIFIER_SUITE_NAME, "addNotifier"};
const CallSite kBroadcastNotifier{NOTIFIER_SUITE_NAME, "broadcastNotifier"};

// Used by both addNotifier and broadcastNotifier, so a type must be non-empty and at most
// NOTIFIER_TYPE_MAX characters to be added or broadcast.
std::string_view notifierType(const char* type) {
  const std::string_view text = requiredText(type, "notifier type");
  if (text.empty() || text.size() > NOTIFIER_TYPE_MAX) {
    throw misuse("the notifier type is empty or too long");
  }
  return text;
}

HostErr HOST_API addNotifier(PluginRef plugin, const char* name, const char* type,
                             NotifierHandle* notifier) {
  // The output is zeroed before the call runs, so a failure leaves 0 there.
  if (notifier != nullptr) *notifier = 0;
  return guardedCall(kAddNotifier, [&](Host& host) {
    NotifierHandle& result = resultSlot(notifier);
    // The plug-in reference must still be known to the plug-in manager.
    if (host.plugins().find(plugin) == nullptr) throw misuse("stale plug-in");
    const std::string_view notifierName = requiredText(name, "notifier name");
    // The name must be non-empty; its length has no upper bound here.
    if (notifierName.empty()) throw misuse("an empty notifier name");
    result = host.notifiers().add(plugin, notifierName, notifierType(type)).handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API broadcastNotifier(const char* type, void* notifyData) {
  return guardedCall(kBroadcastNotifier, [&](Host& host) {
    // notifyData is passed to broadcast as given; this call never reads it.
    host.notifiers().broadcast(notifierType(type), notifyData);
    return HOST_NO_ERR;
  });
}

// Positional initialisation: the order must match the NotifierSuite fields.
const NotifierSuite kNotifierSuite{addNotifier, broadcastNotifier};

}  // namespace

void registerNotifierSuite(SuiteRegistry& registry) {
  registry.add(NOTIFIER_SUITE_NAME, NOTIFIER_SUITE_VERSION, &kNotifierSuite);
}

}  // namespace refhost
