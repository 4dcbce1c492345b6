/*
 * Records the modifier keys for palette buttons. trackPaletteButton, installed on the tracked
 * items, sets the globals flag of each held modifier before the host's default tracking.
 * clearModifierFlags resets all three flags.
 */
#include "palette/palette_tracking.h"

#include "adm_types.h"
#include "host_errors.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {

HostBool HOST_API trackPaletteButton(ItemRef item, TrackerRef tracker) {
  struct Modifier {
    int32_t key;
    HostBool Globals::*flag;
  };
  // The member pointers let one loop set the matching flag. A key that is not held leaves its flag
  // untouched, so the flags build up until cleared.
  static constexpr Modifier kModifiers[] = {{ADM_MODIFIER_SHIFT, &Globals::shiftDown},
                                            {ADM_MODIFIER_ALT, &Globals::altDown},
                                            {ADM_MODIFIER_CTRL, &Globals::ctrlDown}};
  for (const Modifier& modifier : kModifiers) {
    if (suite::admTracker->testModifier(tracker, modifier.key)) gGlobals->*modifier.flag = true;
  }
  return suite::admItem->defaultTrack(item, tracker);
}

void clearModifierFlags() {
  gGlobals->shiftDown = false;
  gGlobals->altDown = false;
  gGlobals->ctrlDown = false;
}

}  // namespace morvellan
