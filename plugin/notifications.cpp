#include "plugin/notifications.h"

#include "palette/palette_state.h"
#include "palette/palette_window.h"
#include "plugin/globals.h"
#include "plugin/host_codes.h"
#include "plugin/registration.h"
#include "plugin/suite_table.h"
#include "swatches/sibling_objects.h"

namespace morvellan {

void findSiblingClass() {
  PluginClassHandle found = 0;
  int32_t major = 0;
  int32_t minor = 0;
  const bool usable =
      findPluginGroupClass(kSiblingClassName, &found) == HOST_NO_ERR &&
      suite::pluginGroup->getPluginClassVersion(found, &major, &minor) == HOST_NO_ERR &&
      isUsableSiblingVersion(major, minor);
  gGlobals->siblingClass = usable ? found : 0;
}

HostErr handleNotifier(NotifierMessage* message) {
  if (message->notifier == gGlobals->appStartedNotifier) {
    createPalette(message->d.self);
    findSiblingClass();
    // The palette's items start as the host made them; until the first news of the selection
    // they would offer commands that nothing selected supports.
    if (gGlobals->paletteDialog != 0) refreshPaletteState();
  } else if (message->notifier == gGlobals->selectionChangedNotifier) {
    if (gGlobals->paletteDialog != 0) refreshPaletteState();
  }
  return HOST_NO_ERR;
}

}  // namespace morvellan
