#include "palette/palette_commands.h"

#include <cstring>
#include <utility>

#include "ai_menu.h"
#include "art/document_context.h"
#include "host_errors.h"
#include "livecopy/art_dictionary.h"
#include "livecopy/bounding_box_commands.h"
#include "livecopy/initial_state.h"
#include "livecopy/live_copy_command.h"
#include "livecopy/record_keys.h"
#include "livecopy/relink.h"
#include "livecopy/update_live_copy.h"
#include "palette/palette_items.h"
#include "palette/palette_layout.h"
#include "palette/palette_state.h"
#include "palette/palette_tracking.h"
#include "palette/undo_text.h"
#include "plugin/error_report.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

// A click is told from a double click by this long a wait for a second press.
constexpr uint32_t kDoubleClickMilliseconds = 250;
constexpr size_t kTipLength = 64;

bool userChanged(AdmNotifierRef notifier) {
  return suite::admNotifier->isNotifierType(notifier, kUserChangedNotifier) != 0;
}

bool liveCopySelected() {
  return gGlobals->currentColor.kind == HOST_COLOR_PATTERN;
}

// The press that made a double click is no first click of another: set by the timer's abort
// procedure, which runs before the press's own notification.
bool secondPressOfDoubleClick = false;

// A failed state operation is reported, and what it left half done stays out of the swatch.
void reportFailure(HostErr result) {
  if (result == HOST_NO_ERR) return;
  holdBackUpdate(gGlobals->selectedLiveCopy);
  reportPaletteError(gGlobals->paletteDialog, result);
}

// A thumbnail's click waiting for its timer: the live copy it was made on, and the name of the
// step it makes. Each thumbnail keeps its own, so that a click on the other one before the timer
// runs out neither takes the live copy away from it nor renames its step.
struct PendingClick {
  const char* undoName;
  ArtHandle liveCopy;
};
PendingClick initialClick{kRevertCommand, 0};
PendingClick currentClick{kResetCommand, 0};

// The timer acts on the clicked live copy only while it is still the one selected: the user may
// have released or deleted it, or chosen another, meanwhile.
bool clickedLiveCopyStillSelected(PendingClick& click) {
  if (liveCopyStillSelected(std::exchange(click.liveCopy, 0))) return true;
  // What the palette shows may have gone without news of the selection.
  refreshPaletteState();
  return false;
}

void runClickedOperation(PendingClick& click, HostErr (*operation)()) {
  if (!clickedLiveCopyStillSelected(click)) return;
  setUndoRedoText(click.undoName);
  reportFailure(operation());
}

// The second press of a double click. Its release notifies the item, which takes the mark back,
// unless the item is disabled by then (the palette found its live copy gone): that press ends in
// no click, and the mark would swallow the next real one.
void runDoubleClick(ItemRef item, PendingClick& click, HostErr (*operation)()) {
  secondPressOfDoubleClick = true;
  runClickedOperation(click, operation);
  if (suite::admItem->isEnabled(item) == 0) secondPressOfDoubleClick = false;
}

// A single click, once the timer has run out.
void HOST_API initialClickRanOut(ItemRef, TimerRef) {
  runClickedOperation(initialClick, revertToInitialState);
}
void HOST_API currentClickRanOut(ItemRef, TimerRef) {
  runClickedOperation(currentClick, resetInitialState);
}
// A double click: the second press came before the timer ran out.
void HOST_API initialClickDoubled(ItemRef item, TimerRef, uint32_t) {
  runDoubleClick(item, initialClick, revertSwatchAndDeleteCopy);
}
void HOST_API currentClickDoubled(ItemRef item, TimerRef, uint32_t) {
  runDoubleClick(item, currentClick, deleteLiveCopy);
}

void clickThumbnail(ItemRef item, PendingClick& click, AdmItemTimerProc ranOut,
                    AdmItemTimerAbortProc doubled) {
  if (std::exchange(secondPressOfDoubleClick, false)) {
    // The double click deleted the live copy, which the palette may have shown for the drawing
    // tools' sake with nothing selected: no news of the selection follows.
    refreshPaletteState();
  } else if (liveCopySelected()) {
    setUndoRedoText(click.undoName);
    click.liveCopy = gGlobals->selectedLiveCopy;
    TimerRef timer = 0;
    suite::admItem->createTimer(item, kDoubleClickMilliseconds, ADM_ACTION_BUTTON_DOWN, ranOut,
                                doubled, &timer);
  }
  clearModifierFlags();
}

}  // namespace

void HOST_API clickInitialThumbnail(ItemRef item, AdmNotifierRef notifier) {
  if (!userChanged(notifier)) return;
  clickThumbnail(item, initialClick, initialClickRanOut, initialClickDoubled);
}

void HOST_API clickCurrentThumbnail(ItemRef item, AdmNotifierRef notifier) {
  if (!userChanged(notifier)) return;
  clickThumbnail(item, currentClick, currentClickRanOut, currentClickDoubled);
}

void HOST_API clickLinkButton(ItemRef item, AdmNotifierRef notifier) {
  if (!userChanged(notifier)) return;
  if (!shownLiveCopyStillThere()) {
    clearModifierFlags();
    return;
  }
  Globals& g = *gGlobals;
  g.isLinked = !g.isLinked;
  suite::admItem->invalidate(item);
  if (g.isLinked) {
    setUndoRedoText(kLinkCommand);
    // The live copy's current result goes into its swatch or symbol at once.
    if (g.selectionKind == kSourcePattern) {
      relinkPattern(g.selectedLiveCopy);
    } else {
      relinkSymbol(g.currentColor.pattern, g.selectedLiveCopy);
    }
  } else {
    setUndoRedoText(kUnlinkCommand);
  }
  setArtBoolean(g.selectedLiveCopy, kLinkedKey, g.isLinked != 0);
  setLinkTip(item);
  clearModifierFlags();
}

void HOST_API clickTargetButton(ItemRef item, AdmNotifierRef notifier) {
  if (!userChanged(notifier)) return;
  if (!shownLiveCopyStillThere()) {
    clearModifierFlags();
    return;
  }
  setUndoRedoText(kTargetCommand);
  if (!gGlobals->shiftDown) deselectCurrentLayer();
  doIsolationGroup(pluginOfItem(item), gGlobals->selectedLiveCopy);
  clearModifierFlags();
}

void HOST_API clickBoundingBoxButton(ItemRef item, AdmNotifierRef notifier) {
  if (!userChanged(notifier)) return;
  if (!shownLiveCopyStillThere()) {
    clearModifierFlags();
    return;
  }
  // The state update leaves the button's offer in its tooltip.
  char tip[kTipLength] = "";
  suite::admItem->getTipString(item, tip, sizeof tip);
  const PluginRef plugin = pluginOfItem(item);
  if (std::strstr(tip, kMakeBoundingBoxTip) != nullptr) {
    setUndoRedoText(kMakeBoundingBoxTip);
    makeBoundingBox(plugin, gGlobals->selectedLiveCopy);
  } else {
    setUndoRedoText(kSelectBoundingBoxTip);
    // With Shift the box joins the selection.
    if (!gGlobals->shiftDown) deselectCurrentLayer();
    selectBoundingBox(plugin, gGlobals->selectedLiveCopy);
  }
  clearModifierFlags();
}

void HOST_API clickMakeButton(ItemRef item, AdmNotifierRef notifier) {
  if (!userChanged(notifier)) return;
  const PluginRef plugin = pluginOfItem(item);
  if (plugin == 0) {
    // Without the plug-in's reference there is no message record to run Make with.
    clearModifierFlags();
    return;
  }
  // Make runs as the menu command does, with a message record of the plug-in's own; Alt, as
  // the tracking recorded it, is still held while it runs.
  MenuMessage message{};
  HostErr result = suite::spInterface->setupMessageData(plugin, &message.d);
  if (result == HOST_NO_ERR) {
    message.menuItem = gGlobals->makeMenuItem;
    result = runLiveCopyCommand(&message);
    suite::spInterface->emptyMessageData(plugin, &message.d);
  }
  if (result != HOST_NO_ERR) reportError(plugin, result);
  clearModifierFlags();
}

}  // namespace morvellan
