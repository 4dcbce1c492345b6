// Every suite the host offers, registered under its name and version.
#pragma once

#include "host/core/suite_registry.h"
#include "sp_basic.h"

namespace refhost {

// Calls each registration function declared below once, against the same registry.
void registerAllSuites(SuiteRegistry& registry);

// Returns the basic suite's static table. Its address stays valid, which is why registerSpSuites
// can register a pointer to it.
const BasicSuite& hostBasicSuite();

// One registration function per suite family.
void registerSpSuites(SuiteRegistry& registry);
void registerAdmDialogSuites(SuiteRegistry& registry);
void registerAdmBasicSuite(SuiteRegistry& registry);
void registerAdmItemSuite(SuiteRegistry& registry);
void registerAdmListSuites(SuiteRegistry& registry);
void registerAdmDialogGroupSuite(SuiteRegistry& registry);
void registerAdmDrawerSuite(SuiteRegistry& registry);
void registerAdmIconSuite(SuiteRegistry& registry);
void registerAdmTrackerSuite(SuiteRegistry& registry);
void registerDrawArtSuite(SuiteRegistry& registry);
void registerArtSuite(SuiteRegistry& registry);
void registerDocumentSuites(SuiteRegistry& registry);
void registerDictionarySuite(SuiteRegistry& registry);
void registerUserSuite(SuiteRegistry& registry);
void registerPluginGroupSuite(SuiteRegistry& registry);
void registerNotifierSuite(SuiteRegistry& registry);
// Adds one table under PREFERENCE_SUITE_NAME and PREFERENCE_SUITE_VERSION.
void registerPreferenceSuite(SuiteRegistry& registry);
void registerSymbolSuite(SuiteRegistry& registry);
void registerGroupSuite(SuiteRegistry& registry);
void registerEntrySuites(SuiteRegistry& registry);
void registerMdMemorySuite(SuiteRegistry& registry);
void registerPathSuites(SuiteRegistry& registry);
// Adds one table of pure functions under REAL_MATH_SUITE_NAME and REAL_MATH_SUITE_VERSION.
void registerRealMathSuite(SuiteRegistry& registry);
void registerPatternSuite(SuiteRegistry& registry);
// Adds one table under SWATCH_LIST_SUITE_NAME and SWATCH_LIST_SUITE_VERSION.
void registerSwatchListSuite(SuiteRegistry& registry);
void registerArtStyleSuite(SuiteRegistry& registry);
void registerTransformSuites(SuiteRegistry& registry);
void registerMatchingArtSuite(SuiteRegistry& registry);
void registerApplicationSuites(SuiteRegistry& registry);
void registerMenuSuite(SuiteRegistry& registry);
void registerDocumentViewSuite(SuiteRegistry& registry);
void registerPendingSuites(SuiteRegistry& registry);

}  // namespace refhost
