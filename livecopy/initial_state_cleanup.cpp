/*
 * Removes a deleted live copy's initial-state entry during notify-edits, choosing the pattern or
 * symbol removal by the selection kind that the live copy's record, loaded earlier in the same
 * message, left in the globals.
 */
#include "livecopy/initial_state_cleanup.h"

#include "art/document_context.h"
#include "host_errors.h"
#include "livecopy/art_tests.h"
#include "livecopy/record_keys.h"
#include "livecopy/swatch_entries.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {

HostErr dropInitialState(PluginGroupMessage* message) {
  if (message->preEditArt == 0 || !isLiveCopy(message->preEditArt)) return HOST_NO_ERR;
  // New drawing must not go into art that is about to go.
  if (insertionPointIs(gGlobals->selectedLiveCopy, true)) insertionPointToLayerTop();
  DictionaryRef dictionary = 0;
  // A dictionary that cannot be reached is passed over, like every other failure here.
  if (suite::art->getDictionary(message->art, &dictionary) != HOST_NO_ERR) return HOST_NO_ERR;
  if (gGlobals->selectionKind == kSourcePattern) {
    removeSwatchEntry(dictionary, kInitialStateKey, false);
  } else if (gGlobals->selectionKind == kSourceSymbol) {
    removeSymbolEntry(dictionary, kInitialStateKey);
  }
  suite::dictionary->release(dictionary);
  return HOST_NO_ERR;
}

}  // namespace morvellan
