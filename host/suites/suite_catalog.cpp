#include "host/suites/suite_catalog.h"

namespace refhost {

void registerAllSuites(SuiteRegistry& registry) {
  registerSpSuites(registry);
  registerAdmDialogSuites(registry);
  registerAdmBasicSuite(registry);
  registerArtSuite(registry);
  registerDocumentSuites(registry);
  registerDictionarySuite(registry);
  registerUserSuite(registry);
  registerPendingSuites(registry);
}

}  // namespace refhost
