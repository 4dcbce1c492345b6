// "AI Group Suite".
#include "ai_group.h"
#include "host/suites/art_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

// Each CallSite pairs the suite name with one call's name and is passed to guardedCall, which runs
// that call's body with the Host.
const CallSite kGetClipped{GROUP_SUITE_NAME, "getGroupClipped"};
const CallSite kSetClipped{GROUP_SUITE_NAME, "setGroupClipped"};

// Resolves the handle through artOfType and asks for ArtType::Group; the text names the kind of
// art the caller should have passed.
Art& groupOf(Host& host, ArtHandle handle) {
  return artOfType(host, handle, ArtType::Group, "a group");
}

HostErr HOST_API getGroupClipped(ArtHandle group, HostBool* clipped) {
  return guardedCall(kGetClipped, [&](Host& host) {
    // The clipped flag is written as exactly 1 or 0, not as a raw bool conversion.
    resultSlot(clipped) = groupOf(host, group).clipped ? 1 : 0;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setGroupClipped(ArtHandle group, HostBool clipped) {
  return guardedCall(kSetClipped, [&](Host& host) {
    // Any nonzero HostBool counts as clipped; the change goes through documents().setClipped
    // rather than writing the field the getter reads.
    host.documents().setClipped(groupOf(host, group), clipped != 0);
    return HOST_NO_ERR;
  });
}

// Aggregate initialisation is positional, so these functions must stay in the order of the
// GroupSuite fields.
const GroupSuite kGroupSuite{getGroupClipped, setGroupClipped};

}  // namespace

void registerGroupSuite(SuiteRegistry& registry) {
  // The registry keeps a pointer to the namespace-scope table, which lasts for the whole program.
  registry.add(GROUP_SUITE_NAME, GROUP_SUITE_VERSION, &kGroupSuite);
}

}  // namespace refhost
