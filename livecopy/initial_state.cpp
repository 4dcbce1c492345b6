#include "livecopy/initial_state.h"

#include "ai_art.h"
#include "host_errors.h"
#include "livecopy/allow_notify_edits.h"
#include "livecopy/live_copy_record.h"
#include "livecopy/record_keys.h"
#include "palette/palette_layout.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

// A record whose states could not both be read leaves nothing to copy between them.
bool bothStatesKnown() {
  return gGlobals->sourceColor.kind == HOST_COLOR_PATTERN &&
         gGlobals->currentColor.kind == HOST_COLOR_PATTERN;
}

// Gives the pattern (or symbol, which the host keeps as a pattern) a copy of the other's art.
// Plug-ins that keep symbols in their objects are told first that a definition changes.
HostErr copyStateArt(PatternHandle from, PatternHandle to) {
  if (gGlobals->selectionKind == kSourceSymbol) {
    if (HostErr err = broadcastAllowNotifyEdits()) return err;
  }
  ArtHandle art = 0;
  if (HostErr err = suite::pattern->getPatternArt(from, &art)) return err;
  return suite::pattern->setPatternArt(to, art);
}

HostErr deleteSelectedLiveCopy() {
  const HostErr result = suite::art->disposeArt(gGlobals->selectedLiveCopy);
  if (result == HOST_NO_ERR) gGlobals->selectedLiveCopy = 0;
  return result;
}

// The palette's picture of the initial state shows the new one; without a palette there is
// nothing to redraw.
HostErr redrawInitialState() {
  const DialogRef palette = gGlobals->paletteDialog;
  if (palette == 0) return HOST_NO_ERR;
  ItemRef item = 0;
  if (HostErr err = suite::admDialog->getItem(palette, kInitialThumbnailItem, &item)) return err;
  return suite::admItem->invalidate(item);
}

}  // namespace

HostErr revertSwatchAndDeleteCopy() {
  HostErr result = readSelectedRecord();
  if (result == HOST_NO_ERR && !bothStatesKnown()) result = HOST_ERR_BAD_PARAMETER;
  if (result == HOST_NO_ERR) {
    result = copyStateArt(gGlobals->sourceColor.pattern, gGlobals->currentColor.pattern);
  }
  if (result == HOST_NO_ERR) result = deleteSelectedLiveCopy();
  return result;
}

HostErr resetInitialState() {
  HostErr result = readSelectedRecord();
  if (result == HOST_NO_ERR && !bothStatesKnown()) result = HOST_ERR_BAD_PARAMETER;
  if (result == HOST_NO_ERR) {
    result = copyStateArt(gGlobals->currentColor.pattern, gGlobals->sourceColor.pattern);
  }
  if (result == HOST_NO_ERR) result = redrawInitialState();
  return result;
}

HostErr deleteLiveCopy() {
  HostErr result = readSelectedRecord();
  if (result == HOST_NO_ERR) result = deleteSelectedLiveCopy();
  return result;
}

}  // namespace morvellan
