#include "palette/palette_menu.h"

#include "host_errors.h"
#include "livecopy/art_dictionary.h"
#include "livecopy/record_keys.h"
#include "palette/palette_layout.h"
#include "palette/palette_state.h"
#include "palette/undo_text.h"
#include "plugin/error_report.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {

ListEntryRef showClippedEntry(DialogRef dialog, int32_t index) {
  ItemRef menuItem = 0;
  AdmListRef list = 0;
  ListEntryRef entry = 0;
  if (suite::admDialog->getItem(dialog, ADM_DIALOG_MENU_ITEM, &menuItem) != HOST_NO_ERR ||
      suite::admItem->getList(menuItem, &list) != HOST_NO_ERR ||
      suite::admList->indexEntry(list, index, &entry) != HOST_NO_ERR || entry == 0) {
    return 0;
  }
  suite::admEntry->check(entry, gGlobals->showClipped);
  return entry;
}

void HOST_API chooseShowClipped(ItemRef menuItem, AdmNotifierRef notifier) {
  if (!suite::admNotifier->isNotifierType(notifier, kUserChangedNotifier)) return;
  AdmListRef list = 0;
  ListEntryRef entry = 0;
  int32_t index = -1;
  if (suite::admItem->getList(menuItem, &list) != HOST_NO_ERR ||
      suite::admList->getActiveEntry(list, &entry) != HOST_NO_ERR || entry == 0 ||
      suite::admEntry->getIndex(entry, &index) != HOST_NO_ERR || index != 0) {
    return;
  }
  // The live copy the palette shows may have gone without news of the selection.
  const bool liveCopyShown =
      gGlobals->currentColor.kind == HOST_COLOR_PATTERN && shownLiveCopyStillThere();
  gGlobals->showClipped = !gGlobals->showClipped;
  suite::admEntry->check(entry, gGlobals->showClipped);
  // Only a pattern live copy shows its result clipped; otherwise the setting is what the next
  // Make gives its live copy.
  if (liveCopyShown && gGlobals->selectionKind == 2) {
    setUndoRedoText(kShowClippedText);
    setArtBoolean(gGlobals->selectedLiveCopy, kShowClippedKey, gGlobals->showClipped != 0);
    // The live copy shows the new setting at once; the update reports its own failures, the
    // host answers only its refusal of the request.
    if (HostErr err = suite::pluginGroup->updatePluginArt(gGlobals->selectedLiveCopy)) {
      PluginRef plugin = 0;
      suite::admDialog->getPluginRef(gGlobals->paletteDialog, &plugin);
      reportError(plugin, err);
    }
  }
}

}  // namespace morvellan
