/*
 * Builds a live copy as plug-in art on top of the current layer and, when Globals sourceColor
 * holds a pattern or symbol, fills it. makeLiveCopy creates the art and stores four bytes of
 * private data. fillLiveCopy then gets the dictionary, and copySource places a copy of the source
 * in the edit art, stores the private initial state, writes the current-state link and finishes
 * the copy. writeRecordFlags writes the rest of the record. Any failure after the art exists hands
 * it, together with any leftover placement art, to discardHalfBuiltLiveCopy.
 */
#include "livecopy/make_live_copy.h"

#include "ai_art.h"
#include "art/document_context.h"
#include "art/tree_operations.h"
#include "host_errors.h"
#include "livecopy/art_dictionary.h"
#include "livecopy/center_on_view.h"
#include "livecopy/record_keys.h"
#include "livecopy/sibling_tiles.h"
#include "livecopy/source_copy.h"
#include "livecopy/swatch_entries.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"
#include "swatches/initial_pattern.h"
#include "swatches/symbol_services.h"

namespace morvellan {
namespace {

// Four bytes: the size of the uint32_t private data that newLiveCopy writes.
constexpr int32_t kPrivateDataSize = 4;

HostErr newLiveCopy(ArtHandle* liveCopy, uint32_t privateData) {
  if (HostErr err = newArtOnLayerTop(ART_TYPE_PLUGIN, liveCopy)) return err;
  if (HostErr err = suite::pluginGroup->setPluginArtClass(*liveCopy, gGlobals->liveCopyClass)) {
    return err;
  }
  if (HostErr err = suite::pluginGroup->setPluginArtDataCount(*liveCopy, kPrivateDataSize)) {
    return err;
  }
  return suite::pluginGroup->setPluginArtDataRange(*liveCopy, &privateData, 0, kPrivateDataSize);
}

// The source's own swatch (or symbol), written as the entry that links the live copy to it.
HostErr writeCurrentState(DictionaryRef dictionary, PatternHandle source, bool isPattern) {
  EntryRef entry = 0;
  HostErr result = isPattern ? suite::entry->fromPattern(source, &entry)
                             : suite::entry->fromSymbol(source, &entry);
  if (result == HOST_NO_ERR)
    result = suite::dictionary->setEntry(dictionary, kCurrentStateKey, entry);
  // entry starts null, so a conversion that wrote nothing skips the release; a failed setEntry
  // still releases it.
  if (entry != 0) suite::entry->release(entry);
  return result;
}

HostErr copySource(DictionaryRef dictionary, ArtHandle editArt, ArtHandle* leftover) {
  const Globals& g = *gGlobals;
  const PatternHandle source = g.sourceColor.pattern;
  ArtHandle copy = 0;
  HostErr result = HOST_NO_ERR;
  // Both branches run the same four steps in order and stop at the first failure: place, store the
  // initial state, link the current state, finish. leftover is set by placement and reaches the
  // caller even if a later step fails.
  if (g.selectionKind == kSourcePattern) {
    result = placeSourceCopy(source, editArt, true, &copy, leftover);
    if (result == HOST_NO_ERR) {
      result = storeInitialPattern(dictionary, kInitialStateKey, copy, source);
    }
    if (result == HOST_NO_ERR) result = writeCurrentState(dictionary, source, true);
    if (result == HOST_NO_ERR) {
      result = finishPatternCopy(copy, editArt, g.hasSiblingArt != 0, g.altDown != 0);
    }
  } else if (g.selectionKind == kSourceSymbol) {
    result = placeSourceCopy(source, editArt, false, &copy, leftover);
    if (result == HOST_NO_ERR) {
      result = storeInitialSymbol(dictionary, kInitialStateKey, copy, source);
    }
    if (result == HOST_NO_ERR) result = writeCurrentState(dictionary, source, false);
    if (result == HOST_NO_ERR) result = finishSymbolCopy(copy, editArt);
  } else {
    // A kind that is neither pattern nor symbol makes Make fail, and makeLiveCopy then removes the
    // empty live copy.
    result = HOST_ERR_BAD_PARAMETER;
  }
  return result;
}

HostErr writeRecordFlags(DictionaryRef dictionary) {
  Globals& g = *gGlobals;
  // Keys are written in a fixed order, source kind first, and the first failed write leaves the
  // later keys unwritten; Make always marks the new live copy linked, in the globals as well.
  HostErr result = suite::dictionary->setIntegerEntry(dictionary, kSourceKindKey, g.selectionKind);
  g.isLinked = true;
  if (result == HOST_NO_ERR) {
    result = suite::dictionary->setBooleanEntry(dictionary, kLinkedKey, g.isLinked);
  }
  if (result == HOST_NO_ERR) {
    result = suite::dictionary->setBooleanEntry(dictionary, kShowClippedKey, g.showClipped);
  }
  if (result == HOST_NO_ERR) {
    result = suite::dictionary->setBooleanEntry(dictionary, kHadSiblingArtKey, g.hasSiblingArt);
  }
  if (result == HOST_NO_ERR) {
    result = suite::dictionary->setBooleanEntry(dictionary, kOptionWasDownKey, g.altDown);
  }
  return result;
}

HostErr fillLiveCopy(ArtHandle liveCopy, ArtHandle editArt, ArtHandle* leftover) {
  if (HostErr err = deselectCurrentLayer()) return err;
  DictionaryRef dictionary = 0;
  if (HostErr err = suite::art->getDictionary(liveCopy, &dictionary)) return err;
  HostErr result = copySource(dictionary, editArt, leftover);
  if (result == HOST_NO_ERR) result = writeRecordFlags(dictionary);
  suite::dictionary->release(dictionary);
  return result;
}

// A sibling object whose edit art the tile stored comes back to life in the edit art, in place
// of its expanded form.
HostErr rebuildSiblingObject(ArtHandle copy) {
  if (gGlobals->siblingClass == 0) return HOST_NO_ERR;
  ArtHandle taken = 0;
  // A failed take and a take that yields nothing both count as a bad parameter.
  if (!takeSiblingEditArt(copy, PLACE_BELOW, copy, &taken) || taken == 0) {
    return HOST_ERR_BAD_PARAMETER;
  }
  if (HostErr err = centerOnView(taken, true)) return err;
  ArtHandle sibling = 0;
  if (HostErr err = suite::art->newArt(ART_TYPE_PLUGIN, PLACE_ABOVE, taken, &sibling)) return err;
  if (HostErr err = suite::pluginGroup->setPluginArtClass(sibling, gGlobals->siblingClass)) {
    return err;
  }
  ArtHandle siblingEditArt = 0;
  if (HostErr err = suite::pluginGroup->getEditArt(sibling, &siblingEditArt)) return err;
  // The taken art goes into the new sibling object's edit art, and the placed copy is then
  // disposed.
  if (HostErr err = moveChildrenInto(&taken, siblingEditArt)) return err;
  return suite::art->disposeArt(copy);
}

// A failed Make takes back what it stored for its live copy as well as the live copy itself:
// nothing else refers to the private initial state, which would stay in the document unseen,
// holding its name. A placement group the host would not delete is tried once more.
void discardHalfBuiltLiveCopy(ArtHandle liveCopy, ArtHandle leftover) {
  // Each disposal and removal here ignores its own result: the caller returns the failure that is
  // already being reported.
  if (leftover != 0) suite::art->disposeArt(leftover);
  DictionaryRef dictionary = 0;
  if (suite::art->getDictionary(liveCopy, &dictionary) == HOST_NO_ERR && dictionary != 0) {
    if (gGlobals->selectionKind == kSourcePattern) {
      // Passes true, where the cleanup for a deleted live copy passes false, so the private
      // pattern stored by Make does not stay behind.
      removeSwatchEntry(dictionary, kInitialStateKey, true);
    } else if (gGlobals->selectionKind == kSourceSymbol) {
      removeSymbolEntry(dictionary, kInitialStateKey);
    }
    suite::dictionary->release(dictionary);
  }
  suite::art->disposeArt(liveCopy);
}

}  // namespace

HostErr finishPatternCopy(ArtHandle copy, ArtHandle editArt, bool hadSiblingArt, bool altDown) {
  if (hadSiblingArt && !altDown) {
    // Returns at once: rebuildSiblingObject centres the taken art itself, so the move into editArt
    // and the centring below are skipped.
    if (gGlobals->siblingClass != 0 && holdsSiblingEditArt(copy)) return rebuildSiblingObject(copy);
    // Otherwise, a tile whose first child holds stored edit art gets that art back, and its marked
    // sibling objects are rebuilt in place.
    if (firstChildKnowsKey(copy, kStoredEditArtKey)) {
      if (HostErr err = restoreEditArtFromSwatch(&copy)) return err;
      bool rebuilt = false;
      if (HostErr err = rebuildMarkedSiblingObjects(copy, &rebuilt)) return err;
    }
  } else if (hadSiblingArt && altDown) {
    // Alt keeps the sibling objects as the plain expanded art the tile holds.
    dropSiblingEditArt(copy);
    if (HostErr err = dropEditArtFromSwatch(copy)) return err;
  }
  // Every path that reaches here moves the copy's children into editArt, then selects its contents
  // and centres it on the view.
  if (HostErr err = moveChildrenInto(&copy, editArt)) return err;
  return centerOnView(editArt, true);
}

HostErr finishSymbolCopy(ArtHandle copy, ArtHandle editArt) {
  int16_t type = 0;
  if (HostErr err = suite::art->getArtType(copy, &type)) return err;
  // A symbol definition that is not a group stays where placement put it; this is not an error.
  if (type != ART_TYPE_GROUP) return HOST_NO_ERR;
  return moveChildrenInto(&copy, editArt);
}

HostErr makeLiveCopy(ArtHandle* liveCopy, uint32_t privateData) {
  *liveCopy = 0;
  HostErr result = newLiveCopy(liveCopy, privateData);
  ArtHandle editArt = 0;
  ArtHandle leftover = 0;
  if (result == HOST_NO_ERR) result = suite::pluginGroup->getEditArt(*liveCopy, &editArt);
  const HostColor& source = gGlobals->sourceColor;
  // With no pattern or symbol source, the live copy stays empty but still receives the insertion
  // point.
  if (result == HOST_NO_ERR && source.kind == HOST_COLOR_PATTERN && source.pattern != 0) {
    result = fillLiveCopy(*liveCopy, editArt, &leftover);
  }
  if (result == HOST_NO_ERR) result = suite::art->setInsertionPoint(editArt, PLACE_INSIDE_ON_TOP);
  if (result == HOST_NO_ERR) setInsertionArt(editArt, false);
  // Cleanup runs only when the art was created; *liveCopy is cleared afterwards in every case, so
  // callers never receive the handle.
  if (result != HOST_NO_ERR && *liveCopy != 0) discardHalfBuiltLiveCopy(*liveCopy, leftover);
  *liveCopy = 0;
  return result;
}

}  // namespace morvellan
