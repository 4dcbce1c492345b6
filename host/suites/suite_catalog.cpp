#include "host/suites/suite_catalog.h"

namespace refhost {

void registerAllSuites(SuiteRegistry& registry) {
  registerSpSuites(registry);
  registerAdmDialogSuites(registry);
  registerPendingSuites(registry);
}

}  // namespace refhost
