/*
 * Turns the New button's click into a new pattern swatch or symbol made from the current state.
 * chooseNew stores the current name in Globals layoutName, then either creates at once with an
 * empty name (Alt held) or runs askName. askName shows the modal dialog again as long as OK was
 * hit and nameDialogResult stays refused. initNameDialog proposes layoutName, or the record's base
 * name, made unique by the record's function. confirmName reads the typed name back into
 * layoutName and stores createFromCurrent's answer in nameDialogResult, so a refused name is
 * proposed again on the next round.
 */
#include "palette/name_dialog.h"

#include <cstring>

#include "livecopy/record_keys.h"
#include "palette/palette_items.h"
#include "palette/palette_layout.h"
#include "palette/palette_state.h"
#include "palette/palette_tracking.h"
#include "palette/undo_text.h"
#include "plugin/error_report.h"
#include "plugin/globals.h"
#include "plugin/host_codes.h"
#include "plugin/resource_ids.h"
#include "plugin/suite_table.h"
#include "swatches/new_pattern_swatch.h"
#include "swatches/pattern_basics.h"
#include "swatches/pattern_name_text.h"
#include "swatches/symbol_services.h"

namespace morvellan {
namespace {

constexpr int32_t kOkItem = 1;
constexpr int32_t kNameItem = 4;
constexpr const char* kNewPatternName = "New Pattern";
constexpr const char* kNewSymbolName = "New Symbol";

const NamingRecord kPatternNaming{kNewPatternName, makeUniquePatternName};
const NamingRecord kSymbolNaming{kNewSymbolName, proposeSymbolName};

// The name of the current swatch or symbol; empty when it cannot be read.
HostErr readCurrentName(char* buffer) {
  buffer[0] = '\0';
  // Without a live copy there is no current state to name.
  if (gGlobals->currentColor.kind != HOST_COLOR_PATTERN) return HOST_ERR_BAD_PARAMETER;
  const HostErr result = getPatternName(gGlobals->currentColor.pattern, buffer);
  if (result != HOST_NO_ERR) buffer[0] = '\0';
  return result;
}

bool forPattern() {
  return gGlobals->selectionKind == kSourcePattern;
}

}  // namespace

void HOST_API chooseNew(ItemRef item, AdmNotifierRef notifier) {
  // Read before the notifier type is checked, so every notification refreshes layoutName; a failed
  // read leaves it empty, and the dialog then proposes the base name.
  readCurrentName(gGlobals->layoutName);
  if (!suite::admNotifier->isNotifierType(notifier, kUserChangedNotifier)) return;
  if (!shownLiveCopyStillThere()) {
    clearModifierFlags();
    return;
  }
  setUndoRedoText(forPattern() ? kNewPatternName : kNewSymbolName);
  const PluginRef plugin = pluginOfItem(item);
  if (gGlobals->altDown) {
    createFromCurrent("");
  } else if (forPattern()) {
    askName(plugin, kNewPatternName, &kPatternNaming);
  } else {
    askName(plugin, kNewSymbolName, &kSymbolNaming);
  }
  clearModifierFlags();
}

void askName(PluginRef plugin, const char* dialogName, const NamingRecord* record) {
  // Starts refused, so a dialog that closes without confirmName accepting a name leaves the result
  // refused.
  gGlobals->nameDialogResult = kNameRefused;
  // Without the plug-in's reference there is no dialog resource to bring up.
  if (plugin == 0) return;
  int32_t itemHit = 0;
  // Only OK with a refused name brings the dialog back; any other item, an accepted name or a
  // failing modal call ends the loop.
  do {
    itemHit = 0;
    if (suite::admDialog->modal(plugin, dialogName, kNameDialogId, ADM_MODAL_STYLE, initNameDialog,
                                const_cast<NamingRecord*>(record), 0, &itemHit) != HOST_NO_ERR) {
      return;
    }
  } while (itemHit == kOkItem && gGlobals->nameDialogResult == kNameRefused);
}

HostErr HOST_API initNameDialog(DialogRef dialog) {
  void* userData = nullptr;
  suite::admDialog->getUserData(dialog, &userData);
  const auto* record = static_cast<const NamingRecord*>(userData);
  if (record == nullptr) return HOST_NO_ERR;
  suite::admDialog->setText(dialog, record->baseName);
  ItemRef ok = 0;
  if (suite::admDialog->getItem(dialog, kOkItem, &ok) == HOST_NO_ERR && ok != 0) {
    suite::admItem->setNotifyProc(ok, confirmName);
  }
  ItemRef field = 0;
  if (suite::admDialog->getItem(dialog, kNameItem, &field) != HOST_NO_ERR || field == 0) {
    return HOST_NO_ERR;
  }
  suite::admItem->setMaxTextLength(field, static_cast<int32_t>(kNameMaxCharacters));
  char proposal[kNameLength];
  copyNameText(proposal, gGlobals->layoutName[0] != '\0' ? gGlobals->layoutName : record->baseName);
  // The unique name replaces the proposal in place; its error is not checked, and the text then
  // goes into the field as it is.
  record->uniqueName(proposal);
  suite::admItem->setText(field, proposal);
  return HOST_NO_ERR;
}

void HOST_API confirmName(ItemRef item, AdmNotifierRef notifier) {
  // The host's own handling first: OK ends the dialog with item 1.
  suite::admItem->defaultNotify(item, notifier);
  DialogRef dialog = 0;
  ItemRef field = 0;
  // Cleared first, so a missing dialog or field, or a failed text read, ends as an empty name,
  // which is refused with the alert.
  gGlobals->layoutName[0] = '\0';
  if (suite::admItem->getDialog(item, &dialog) == HOST_NO_ERR &&
      suite::admDialog->getItem(dialog, kNameItem, &field) == HOST_NO_ERR && field != 0 &&
      suite::admItem->getText(field, gGlobals->layoutName, kNameLength) != HOST_NO_ERR) {
    gGlobals->layoutName[0] = '\0';
  }
  if (gGlobals->layoutName[0] == '\0') {
    showAlert(kInvalidNameAlert);
    gGlobals->nameDialogResult = kNameRefused;
    return;
  }
  // A refused name keeps askName's loop going; any other answer, success or a failure already
  // reported, closes the dialog for good.
  gGlobals->nameDialogResult = createFromCurrent(gGlobals->layoutName);
}

HostErr proposeSymbolName(char* text) {
  PatternHandle temporary = 0;
  if (HostErr err = suite::symbol->newSymbolPattern(0, false, &temporary)) return err;
  // The host picks a name from the text that no symbol has; the proposal shows the one it
  // picked.
  if (setSymbolBaseName(temporary, text) == HOST_NO_ERR) {
    char chosen[kNameLength];
    if (getSymbolName(temporary, chosen) == HOST_NO_ERR && chosen[0] != '\0') {
      copyNameText(text, chosen);
    }
  }
  // The temporary symbol is deleted whatever the naming gave; only this deletion's failure is
  // answered, and a failed base-name step leaves text unchanged.
  return suite::symbol->deleteSymbolPattern(temporary);
}

HostErr createFromCurrent(const char* name) {
  char current[kNameLength];
  // Without a readable current name nothing is created, and the failure goes back unreported.
  if (HostErr err = readCurrentName(current)) return err;
  const HostErr result = forPattern()
                             ? newPatternSwatch(gGlobals->currentColor.pattern, name, current, true)
                             : newSymbol(name, current);
  if (result != HOST_NO_ERR && result != kNameRefused) {
    reportPaletteError(gGlobals->paletteDialog, result);
  }
  return result;
}

}  // namespace morvellan
