/*
 * Lets plug-ins acquire and release other suites by name and version through the host's suite
 * registry, tagged with the calling plug-in, and compares C strings. The table is returned by
 * hostBasicSuite and registered in sp_suites.cpp.
 */
#include <cstring>

#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"
#include "sp_basic.h"

namespace refhost {
namespace {

const CallSite kAcquireSuite{BASIC_SUITE_NAME, "acquireSuite"};
const CallSite kReleaseSuite{BASIC_SUITE_NAME, "releaseSuite"};

HostErr HOST_API acquireSuite(const char* name, int32_t version, const void** suite) {
  // The pointer is cleared before the guard, so a fault or a missing host still leaves it null.
  if (suite != nullptr) *suite = nullptr;
  return guardedCall(kAcquireSuite, [&](Host& host) {
    resultSlot(suite);
    return host.suites().acquire(requiredText(name, "suite name"), version, host.callingPlugin(),
                                 suite);
  });
}

HostErr HOST_API releaseSuite(const char* name, int32_t version) {
  return guardedCall(kReleaseSuite, [&](Host& host) {
    const HostErr result =
        host.suites().release(requiredText(name, "suite name"), version, host.callingPlugin());
    if (result == HOST_ERR_BAD_PARAMETER) throw misuse("releases a suite it does not hold");
    return result;
  });
}

HostBool HOST_API isEqual(const char* a, const char* b) {
  // Two nulls are equal; one null is not.
  if (a == nullptr || b == nullptr) return a == b;
  return std::strcmp(a, b) == 0;
}

const BasicSuite kBasicSuite{acquireSuite, releaseSuite, isEqual};

}  // namespace

const BasicSuite& hostBasicSuite() {
  return kBasicSuite;
}

}  // namespace refhost
