#include "livecopy/source_copy.h"

#include "art/document_context.h"
#include "art/select_tree.h"
#include "host_errors.h"
#include "livecopy/allow_notify_edits.h"
#include "livecopy/art_tests.h"
#include "plugin/error_report.h"
#include "plugin/host_codes.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

// Asks the host for a copy of the source at the insertion point. A symbol that holds a live copy
// is refused with its alert.
HostErr insertSource(PatternHandle reference, bool isPattern, bool* refused) {
  ArtHandle placed = 0;
  if (isPattern) return suite::pattern->insertPatternArt(reference, &placed);
  ArtHandle definition = 0;
  if (HostErr err = suite::symbol->getSymbolPatternArt(reference, &definition)) return err;
  if (containsLiveCopy(definition, kWalkEditThenResultArt, false)) {
    *refused = true;
    return kAlertShown;
  }
  if (HostErr err = broadcastAllowNotifyEdits()) return err;
  return suite::symbol->insertSymbolArt(reference, &placed);
}

}  // namespace

HostErr placeSourceCopy(PatternHandle reference, ArtHandle editArt, bool isPattern, ArtHandle* copy,
                        ArtHandle* leftover) {
  *copy = 0;
  if (leftover != nullptr) *leftover = 0;
  // The host places copies at the insertion point; a group of our own there gives the copy a
  // place from which it can be taken whole.
  ArtHandle group = 0;
  HostErr result = newArtOnLayerTop(ART_TYPE_GROUP, &group);
  if (result == HOST_NO_ERR) result = suite::art->setInsertionPoint(group, PLACE_INSIDE_ON_TOP);
  bool refused = false;
  if (result == HOST_NO_ERR) result = insertSource(reference, isPattern, &refused);
  if (refused) {
    showAlert(kSymbolHoldsLiveCopyAlert);
    suite::art->disposeArt(group);
    return kAlertShown;
  }
  if (result == HOST_NO_ERR) result = suite::art->getArtFirstChild(group, copy);
  if (result == HOST_NO_ERR && *copy == 0) result = HOST_ERR_BAD_PARAMETER;
  if (result == HOST_NO_ERR) result = selectTree(*copy, true, false);
  bool moved = false;
  if (result == HOST_NO_ERR) {
    result = suite::art->reorderArt(*copy, PLACE_INSIDE_ON_BOTTOM, editArt);
    moved = result == HOST_NO_ERR;
  }
  // The group goes in every case, and with it a copy that did not reach the edit art: a failed
  // placement leaves nothing on the layer.
  if (group != 0) {
    const HostErr disposed = suite::art->disposeArt(group);
    if (disposed != HOST_NO_ERR && leftover != nullptr) *leftover = group;
    if (result == HOST_NO_ERR) result = disposed;
  }
  if (!moved) *copy = 0;
  return result;
}

}  // namespace morvellan
