// The revert to the initial state, declared with the other state operations.
#include "livecopy/initial_state.h"

#include "ai_art.h"
#include "art/document_context.h"
#include "host_errors.h"
#include "livecopy/allow_notify_edits.h"
#include "livecopy/art_dictionary.h"
#include "livecopy/live_copy_record.h"
#include "livecopy/make_live_copy.h"
#include "livecopy/record_keys.h"
#include "livecopy/source_copy.h"
#include "livecopy/update_live_copy.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

// A plain move: the objects, their pattern fills and strokes and plug-in results go along, line
// widths are kept.
constexpr int32_t kMoveOptions = 0x16F;

// A record whose kind or initial state could not be read leaves nothing to place.
bool initialStateKnown() {
  const Globals& g = *gGlobals;
  return (g.selectionKind == kSourcePattern || g.selectionKind == kSourceSymbol) &&
         g.sourceColor.kind == HOST_COLOR_PATTERN;
}

HostPoint centerOf(const HostRect& bounds) {
  return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

// Finishes the placed copy as Make did, with what the live copy remembers of its Make.
HostErr finishCopy(ArtHandle liveCopy, ArtHandle copy, ArtHandle editArt) {
  if (gGlobals->selectionKind != kSourcePattern) return finishSymbolCopy(copy, editArt);
  // Absent flags read as false.
  HostBool hadSiblingArt = false;
  HostBool altDown = false;
  readArtBoolean(liveCopy, kHadSiblingArtKey, &hadSiblingArt);
  readArtBoolean(liveCopy, kOptionWasDownKey, &altDown);
  return finishPatternCopy(copy, editArt, hadSiblingArt != 0, altDown != 0);
}

// Moves the edit art so that the centre of its bounds is where it was: finishing a pattern's copy
// centred it on the view.
HostErr moveBack(ArtHandle editArt, const HostRect& oldBounds) {
  HostRect newBounds{};
  if (HostErr err = suite::art->getArtBounds(editArt, &newBounds)) return err;
  const HostPoint from = centerOf(newBounds);
  const HostPoint to = centerOf(oldBounds);
  const HostMatrix move{1, 0, 0, 1, to.h - from.h, to.v - from.v};
  return suite::transformArt->transformArt(editArt, &move, 1.0f, kMoveOptions);
}

// Placing the copy aimed the insertion point at a place of its own. Drawing that went into the
// live copy (the insertion art, which always takes new art on top) goes on doing so; other
// drawing goes back to the current layer.
HostErr restoreInsertionPoint(bool drawingIntoLiveCopy) {
  const ArtHandle insertionArt = gGlobals->insertionArt;
  if (!drawingIntoLiveCopy) return insertionPointToLayerTop();
  if (insertionArt == 0) return HOST_NO_ERR;
  return suite::art->setInsertionPoint(insertionArt, PLACE_INSIDE_ON_TOP);
}

// The edit art's bounds, and whether it has any: an empty edit art has no place to keep.
HostErr placeOf(ArtHandle editArt, HostRect* bounds, bool* placed) {
  ArtHandle first = 0;
  if (HostErr err = suite::art->getArtFirstChild(editArt, &first)) return err;
  *placed = first != 0;
  if (!*placed) return HOST_NO_ERR;
  return suite::art->getArtBounds(editArt, bounds);
}

}  // namespace

HostErr revertToInitialState() {
  const ArtHandle liveCopy = gGlobals->selectedLiveCopy;
  const bool drawingIntoLiveCopy = insertionPointIsInsertionArt();
  HostErr result = readSelectedRecord();
  if (result == HOST_NO_ERR && !initialStateKnown()) result = HOST_ERR_BAD_PARAMETER;
  ArtHandle editArt = 0;
  HostRect oldBounds{};
  bool placed = false;
  if (result == HOST_NO_ERR) result = suite::pluginGroup->getEditArt(liveCopy, &editArt);
  if (result == HOST_NO_ERR) result = placeOf(editArt, &oldBounds, &placed);
  if (result == HOST_NO_ERR) result = deleteChildren(editArt);
  ArtHandle copy = 0;
  if (result == HOST_NO_ERR) {
    result = placeSourceCopy(gGlobals->sourceColor.pattern, editArt,
                             gGlobals->selectionKind == kSourcePattern, &copy);
  }
  if (result == HOST_NO_ERR) result = finishCopy(liveCopy, copy, editArt);
  // Art the user had deleted entirely leaves the copy where placing it put it.
  if (result == HOST_NO_ERR && placed) result = moveBack(editArt, oldBounds);
  if (result == HOST_NO_ERR) result = restoreInsertionPoint(drawingIntoLiveCopy);
  if (result == HOST_NO_ERR) result = broadcastAllowNotifyEdits();
  return result;
}

}  // namespace morvellan
