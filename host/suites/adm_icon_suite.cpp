// "ADM Icon Suite": icons loaded from a plug-in's resources, held until destroyed.
#include "adm_icon.h"
#include "host/plugins/plugin_manager.h"
#include "host/suites/adm_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

// Loads icons from a plug-in's resources into the dialog manager's icon store, each tagged with
// the plug-in that holds it. Callers then measure and destroy icons by handle, and every handle is
// checked through iconOf, so using a destroyed icon is a misuse.
const CallSite kGetFromResource{ADM_ICON_SUITE_NAME, "getFromResource"};
const CallSite kDestroy{ADM_ICON_SUITE_NAME, "destroy"};
const CallSite kGetSize{ADM_ICON_SUITE_NAME, "getSize"};

HostErr HOST_API getFromResource(PluginRef plugin, const char* name, int32_t iconId,
                                 IconRef* icon) {
  return guardedCall(kGetFromResource, [&](Host& host) {
    IconRef& result = resultSlot(icon);
    // Cleared first, so any failure leaves the caller holding 0 rather than an old value.
    result = 0;
    const Plugin* owner = host.plugins().find(plugin);
    if (owner == nullptr) throw misuse("stale plug-in");
    // The icon is the caller's, whoever's resources it came from.
    const PluginRef holder = host.callingPlugin() != 0 ? host.callingPlugin() : plugin;
    // The holder falls back to the named plug-in only when callingPlugin() is 0.
    try {
      // A null name is passed as an empty string, and a missing resource is returned as
      // HOST_ERR_NO_RESOURCE instead of being thrown.
      result = host.dialogs().icons().load(owner->resources, name != nullptr ? name : "", iconId,
                                           holder);
    } catch (const ResourceError&) {
      return HOST_ERR_NO_RESOURCE;
    }
    return HOST_NO_ERR;
  });
}

HostErr HOST_API destroy(IconRef icon) {
  return guardedCall(kDestroy, [&](Host& host) {
    host.dialogs().icons().destroy(iconOf(host, icon).ref);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getSize(IconRef icon, int32_t* width, int32_t* height) {
  return guardedCall(kGetSize, [&](Host& host) {
    const Icon& found = iconOf(host, icon);
    int32_t& w = resultSlot(width);
    int32_t& h = resultSlot(height);
    w = found.image->width;
    h = found.image->height;
    return HOST_NO_ERR;
  });
}

const AdmIconSuite kIconSuite{getFromResource, destroy, getSize};

}  // namespace

void registerAdmIconSuite(SuiteRegistry& registry) {
  registry.add(ADM_ICON_SUITE_NAME, ADM_ICON_SUITE_VERSION, &kIconSuite);
}

}  // namespace refhost
