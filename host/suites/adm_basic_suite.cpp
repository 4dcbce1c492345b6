// "ADM Basic Suite".
#include "adm_basic.h"
#include "host/plugins/plugin_manager.h"
#include "host/suites/art_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"
#include "host/ui/dialog_manager.h"

namespace refhost {
namespace {

const CallSite kGetIndexString{ADM_BASIC_SUITE_NAME, "getIndexString"};
const CallSite kGetScreenDimensions{ADM_BASIC_SUITE_NAME, "getScreenDimensions"};

HostErr HOST_API getIndexString(PluginRef plugin, int32_t listId, int32_t index, char* buffer,
                                int32_t size) {
  // The buffer is emptied before any check, so on every failure path (a stale plug-in or a missing
  // string) a caller with a usable buffer reads empty text.
  if (buffer != nullptr && size > 0) buffer[0] = '\0';
  return guardedCall(kGetIndexString, [&](Host& host) {
    Plugin* owner = host.plugins().find(plugin);
    if (owner == nullptr) throw misuse("stale plug-in");
    if (buffer == nullptr || size <= 0) throw misuse("no buffer for the text");
    const auto text = owner->resources.listString(listId, index);
    // A missing list entry is an ordinary result code rather than a misuse, and the buffer keeps
    // the empty text set above.
    if (!text) return HOST_ERR_NO_RESOURCE;
    copyOut(*text, buffer, size);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getScreenDimensions(HostPixelRect* rect) {
  return guardedCall(kGetScreenDimensions, [&](Host& host) {
    // The screen the headless host pretends to have.
    resultSlot(rect) = HostPixelRect{0, 0, host.options().screenWidth, host.options().screenHeight};
    return HOST_NO_ERR;
  });
}

void HOST_API messageAlert(const char* text) {
  // The alert has no result code, so outside a host call, when no host is current, it is dropped.
  // A null text is recorded as empty.
  if (Host* host = Host::currentOrNull()) {
    host->dialogs().recordAlert(host->callingPlugin(), text != nullptr ? text : "");
  }
}

// Aggregate initialisation fills the suite's function slots in declaration order, so this order
// must follow the fields of AdmBasicSuite.
const AdmBasicSuite kBasicSuite{getIndexString, getScreenDimensions, messageAlert};

}  // namespace

void registerAdmBasicSuite(SuiteRegistry& registry) {
  registry.add(ADM_BASIC_SUITE_NAME, ADM_BASIC_SUITE_VERSION, &kBasicSuite);
}

}  // namespace refhost
