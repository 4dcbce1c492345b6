// Suites whose calls the plug-in does not use yet: they can be acquired, and their one
// placeholder call answers that it is not served.
#include "ai_paint_style.h"
#include "ai_url.h"
#include "as_lib.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

HostErr HOST_API notServed() {
  return HOST_ERR_NOT_IMPLEMENTED;
}

template <typename Suite>
void offer(SuiteRegistry& registry, const char* name, int32_t version) {
  static const Suite table{notServed};
  registry.add(name, version, &table);
}

}  // namespace

void registerPendingSuites(SuiteRegistry& registry) {
  offer<PaintStyleSuite>(registry, PAINT_STYLE_SUITE_NAME, PAINT_STYLE_SUITE_VERSION);
  offer<UrlSuite>(registry, URL_SUITE_NAME, URL_SUITE_VERSION);
  offer<AsLibSuite>(registry, AS_LIB_SUITE_NAME, AS_LIB_SUITE_VERSION);
}

}  // namespace refhost
