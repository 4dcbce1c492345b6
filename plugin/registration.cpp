#include "plugin/registration.h"

#include <cstring>

#include "plugin/globals.h"
#include "plugin/host_codes.h"
#include "plugin/suite_table.h"

namespace morvellan {

HostErr setUpPlugin(HostMessage* message) {
  gGlobals->paletteDialog = 0;
  gGlobals->skipUpdateArt = 0;
  gGlobals->insertionArt = 0;
  gGlobals->siblingClass = 0;

  HostErr result = suite::pluginGroup->addPluginClass(
      message->self, kLiveCopyClassName, kLiveCopyClassMajor, kLiveCopyClassMinor,
      kLiveCopyClassDescription, kLiveCopyClassOptions, &gGlobals->liveCopyClass);
  // The menus (Object > Morvellan with Make and Release, and the palette's item) join here.
  if (result == HOST_NO_ERR) {
    result =
        suite::notifier->addNotifier(message->self, kNotifierName, NOTIFIER_ART_SELECTION_CHANGED,
                                     &gGlobals->selectionChangedNotifier);
  }
  if (result == HOST_NO_ERR) {
    result = suite::notifier->addNotifier(
        message->self, kNotifierName, NOTIFIER_APPLICATION_STARTED, &gGlobals->appStartedNotifier);
  }
  return result;
}

HostErr findPluginGroupClass(const char* name, PluginClassHandle* found) {
  *found = 0;
  int32_t count = 0;
  if (HostErr err = suite::pluginGroup->countPluginClasses(&count)) return err;
  for (int32_t index = 0; index < count; ++index) {
    PluginClassHandle candidate = 0;
    if (suite::pluginGroup->getNthPluginClass(index, &candidate) != HOST_NO_ERR) continue;
    const char* candidateName = nullptr;
    if (HostErr err = suite::pluginGroup->getPluginClassName(candidate, &candidateName)) {
      return err;
    }
    if (candidateName != nullptr && std::strcmp(candidateName, name) == 0) {
      *found = candidate;
      return HOST_NO_ERR;
    }
  }
  return HOST_ERR_BAD_PARAMETER;
}

}  // namespace morvellan
