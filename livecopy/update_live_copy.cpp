#include "livecopy/update_live_copy.h"

#include "ai_art.h"
#include "art/walk_signals.h"
#include "geometry/rect_path.h"
#include "host_errors.h"
#include "livecopy/allow_notify_edits.h"
#include "livecopy/art_tests.h"
#include "livecopy/bounding_box_search.h"
#include "livecopy/linked_reference.h"
#include "livecopy/live_copy_record.h"
#include "livecopy/record_keys.h"
#include "livecopy/relink.h"
#include "livecopy/sibling_expansion.h"
#include "livecopy/sibling_tiles.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

// Globals editState after an update the symbol guard stopped.
constexpr int32_t kGuardStopped = 4;

// Inside the update's failure scope a failing host call ends the whole update with its code.
void check(HostErr err) {
  if (err != HOST_NO_ERR) throw AIErr_error{err};
}

// What the update learns about the tile of a pattern live copy.
struct TileFindings {
  ArtHandle bottomPath = 0;
  bool hasBoundingBox = false;
  bool moreThanTile = false;
  bool siblingFound = false;
  bool severalSiblings = false;
  ArtHandle siblingRectangle = 0;
  ArtHandle clipArt = 0;
};

// Finds the bounding box at the bottom of the edit art and snaps it back to a rectangle when an
// edit bent it. Without a bottom path, the tile is more than a lone sibling object when the
// edit art starts with anything else, or with a sibling object that has company.
void findBoundingBox(ArtHandle editArt, TileFindings& tile) {
  findBottomLeafPath(editArt, &tile.bottomPath);
  tile.hasBoundingBox = tile.bottomPath != 0 && isFourSegmentPath(tile.bottomPath);
  if (tile.hasBoundingBox && !isAxisAlignedRect(tile.bottomPath)) {
    check(fitPathToBounds(tile.bottomPath));
  }
  tile.moreThanTile = tile.bottomPath != 0;
  if (tile.moreThanTile) return;
  ArtHandle child = 0;
  if (suite::art->getArtFirstChild(editArt, &child) != HOST_NO_ERR || child == 0) return;
  if (!isSiblingObject(child)) {
    tile.moreThanTile = true;
    return;
  }
  ArtHandle next = 0;
  check(suite::art->getArtSibling(child, &next));
  tile.moreThanTile = next != 0;
}

// Sibling objects in the result become plain art; without a bounding box, the tile rectangle of
// the last of them goes to the bottom of the result and clips the tile.
void expandSiblings(ArtHandle resultGroup, TileFindings& tile) {
  check(expandSiblingObjects(resultGroup, !tile.hasBoundingBox, &tile.siblingRectangle,
                             &tile.siblingFound, &tile.severalSiblings));
  if (tile.siblingRectangle != 0 && !tile.hasBoundingBox) {
    check(suite::art->reorderArt(tile.siblingRectangle, PLACE_INSIDE_ON_BOTTOM, resultGroup));
  }
  tile.clipArt = tile.hasBoundingBox ? tile.bottomPath : tile.siblingRectangle;
}

void writeFindings(DictionaryRef dictionary, const TileFindings& tile) {
  check(suite::dictionary->setBooleanEntry(dictionary, kHasBoundingBoxKey, tile.hasBoundingBox));
  check(suite::dictionary->setBooleanEntry(dictionary, kHasClipPathKey, tile.clipArt != 0));
  check(suite::dictionary->setBooleanEntry(dictionary, kCanMakeBoundingBoxKey,
                                           tile.moreThanTile || tile.severalSiblings));
  check(suite::dictionary->setBooleanEntry(dictionary, kHasSiblingArtKey, tile.siblingFound));
}

// The pattern is redefined from the result before the result is clipped: only what the live
// copy shows is clipped, the tile is trimmed by the pattern's own rules.
void finishPattern(ArtHandle editArt, ArtHandle resultArt, ArtHandle resultGroup,
                   const TileFindings& tile) {
  check(setTileSiblingFlag(resultGroup, tile.siblingFound));
  const PatternHandle pattern = linkedReference();
  if (gGlobals->isLinked && pattern != 0) {
    check(pushToPattern(pattern, resultGroup, tile.clipArt != 0, tile.siblingFound ? editArt : 0,
                        resultArt));
  }
  if (gGlobals->showClipped && tile.clipArt != 0) {
    ArtHandle mask = 0;
    check(suite::art->duplicateArt(tile.clipArt, PLACE_INSIDE_ON_TOP, resultGroup, &mask));
    check(suite::group->setGroupClipped(resultGroup, true));
    check(suite::art->setArtUserAttr(mask, ART_CLIP_MASK, ART_CLIP_MASK));
  }
}

void finishSymbol(ArtHandle resultGroup) {
  const PatternHandle symbol = linkedReference();
  if (!gGlobals->isLinked || symbol == 0) return;
  // Plug-in objects that keep symbols let the coming redefinition through.
  check(broadcastAllowNotifyEdits());
  check(suite::symbol->setSymbolPatternArt(symbol, resultGroup));
}

// The update proper. Answers false when the symbol guard stopped it. Throws AIErr_error.
bool rebuildResult(ArtHandle liveCopy, DictionaryRef* dictionary) {
  Globals& g = *gGlobals;
  check(suite::art->getDictionary(liveCopy, dictionary));
  BoundingBoxState ignored{false, false};
  loadRecord(*dictionary, &ignored);
  ArtHandle editArt = 0;
  check(suite::pluginGroup->getEditArt(liveCopy, &editArt));

  // A symbol may not hold itself: an update that comes with no notify-edits message before it
  // (such as one for an instance placed straight into the edit art) leaves everything as it is.
  const PatternHandle symbol = linkedReference();
  if (g.editState == 0 && g.selectionKind == kSourceSymbol && symbol != 0 &&
      firstChildUsesSymbol(editArt, symbol)) {
    g.editState = kGuardStopped;
    return false;
  }
  g.editState = 0;

  ArtHandle resultArt = 0;
  ArtHandle resultGroup = 0;
  check(suite::pluginGroup->getResultArt(liveCopy, &resultArt));
  check(deleteChildren(resultArt));
  check(suite::art->newArt(ART_TYPE_GROUP, PLACE_INSIDE_ON_BOTTOM, resultArt, &resultGroup));

  const bool isPattern = g.selectionKind == kSourcePattern;
  TileFindings tile;
  if (isPattern) findBoundingBox(editArt, tile);
  check(duplicateChildrenInto(editArt, PLACE_INSIDE_ON_BOTTOM, resultGroup));
  if (isPattern) expandSiblings(resultGroup, tile);
  // A symbol live copy has no tile: its findings stay false.
  writeFindings(*dictionary, tile);
  if (isPattern) {
    finishPattern(editArt, resultArt, resultGroup, tile);
  } else {
    finishSymbol(resultGroup);
  }
  return true;
}

}  // namespace

HostErr handleUpdateMessage(PluginGroupMessage* message) {
  return updateLiveCopy(message->art);
}

HostErr updateLiveCopy(ArtHandle liveCopy) {
  Globals& g = *gGlobals;
  if (liveCopy == g.skipUpdateArt) {
    // Something forbidden is on its way into this live copy and leaves again right after.
    g.skipUpdateArt = 0;
    return HOST_NO_ERR;
  }
  g.selectedLiveCopy = liveCopy;

  DictionaryRef dictionary = 0;
  HostErr result = HOST_NO_ERR;
  bool rebuilt = false;
  try {
    rebuilt = rebuildResult(liveCopy, &dictionary);
  } catch (const AIErr_error& failure) {
    result = failure.code;
  } catch (...) {
    result = HOST_ERR_BAD_PARAMETER;
  }
  if (result == HOST_NO_ERR && rebuilt) result = suite::pluginGroup->markPluginArtClean(liveCopy);
  if (dictionary != 0) suite::dictionary->release(dictionary);
  return result;
}

void holdBackUpdate(ArtHandle liveCopy) {
  HostBool dirty = 0;
  // Clean art gets no update that would take the skip, so the skip would hit a later one.
  if (suite::pluginGroup->isPluginArtDirty(liveCopy, &dirty) == HOST_NO_ERR && dirty != 0) {
    gGlobals->skipUpdateArt = liveCopy;
  }
}

HostErr deleteChildren(ArtHandle art) {
  while (true) {
    ArtHandle child = 0;
    if (HostErr err = suite::art->getArtFirstChild(art, &child)) return err;
    if (child == 0) return HOST_NO_ERR;
    if (HostErr err = suite::art->disposeArt(child)) return err;
  }
}

HostErr duplicateChildrenInto(ArtHandle source, int16_t placement, ArtHandle target) {
  ArtHandle child = 0;
  if (HostErr err = suite::art->getArtFirstChild(source, &child)) return err;
  while (child != 0) {
    ArtHandle copy = 0;
    if (HostErr err = suite::art->duplicateArt(child, placement, target, &copy)) return err;
    if (HostErr err = suite::art->getArtSibling(child, &child)) return err;
  }
  return HOST_NO_ERR;
}

}  // namespace morvellan
