// "ADM Tracker Suite": the modifier keys of a tracked event.
#include "adm_tracker.h"
#include "host/suites/adm_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

// Answers whether modifier keys were held during the event that a track procedure is handling,
// using the tracker that lives for that one call.
const CallSite kTestModifier{ADM_TRACKER_SUITE_NAME, "testModifier"};

HostBool HOST_API testModifier(TrackerRef tracker, int32_t modifier) {
  return guardedQuestion(kTestModifier, [&](Host& host) {
    const Tracker& event = trackerOf(host, tracker);
    // Zero, or any bit outside kAllModifiers, is a misuse. When several bits are given all must be
    // held, so asking for two keys when only one is down gives false.
    if (modifier == 0 || (modifier & ~kAllModifiers) != 0) throw misuse("unknown modifier key");
    return (event.event.modifiers & modifier) == modifier;
  });
}

const AdmTrackerSuite kTrackerSuite{testModifier};

}  // namespace

void registerAdmTrackerSuite(SuiteRegistry& registry) {
  registry.add(ADM_TRACKER_SUITE_NAME, ADM_TRACKER_SUITE_VERSION, &kTrackerSuite);
}

}  // namespace refhost
