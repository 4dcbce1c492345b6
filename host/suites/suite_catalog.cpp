/*
 * Fills one registry with every suite family by calling each family's registration function once,
 * in a fixed sequence. Each call adds that family's tables under their names and versions; a
 * family missing from this list is never offered.
 */
#include "host/suites/suite_catalog.h"

namespace refhost {

void registerAllSuites(SuiteRegistry& registry) {
  // Goes first, and also adds the basic suite table that hostBasicSuite hands out directly.
  registerSpSuites(registry);
  registerAdmDialogSuites(registry);
  registerAdmBasicSuite(registry);
  registerAdmItemSuite(registry);
  registerAdmListSuites(registry);
  registerAdmDialogGroupSuite(registry);
  registerAdmDrawerSuite(registry);
  registerAdmIconSuite(registry);
  registerAdmTrackerSuite(registry);
  registerDrawArtSuite(registry);
  registerArtSuite(registry);
  registerDocumentSuites(registry);
  registerDictionarySuite(registry);
  registerUserSuite(registry);
  registerPluginGroupSuite(registry);
  registerNotifierSuite(registry);
  registerPreferenceSuite(registry);
  registerSymbolSuite(registry);
  registerGroupSuite(registry);
  registerEntrySuites(registry);
  registerMdMemorySuite(registry);
  registerPathSuites(registry);
  registerRealMathSuite(registry);
  registerPatternSuite(registry);
  registerSwatchListSuite(registry);
  registerArtStyleSuite(registry);
  registerTransformSuites(registry);
  registerMatchingArtSuite(registry);
  registerApplicationSuites(registry);
  registerMenuSuite(registry);
  registerDocumentViewSuite(registry);
  registerPendingSuites(registry);
}

}  // namespace refhost
