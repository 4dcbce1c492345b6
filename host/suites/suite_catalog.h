// Every suite the host offers, registered under its name and version.
#pragma once

#include "host/core/suite_registry.h"
#include "sp_basic.h"

namespace refhost {

void registerAllSuites(SuiteRegistry& registry);

const BasicSuite& hostBasicSuite();

// One registration function per suite family.
void registerSpSuites(SuiteRegistry& registry);
void registerAdmDialogSuites(SuiteRegistry& registry);
void registerPendingSuites(SuiteRegistry& registry);

}  // namespace refhost
