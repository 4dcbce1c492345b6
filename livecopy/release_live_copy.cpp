/*
 * Turns a live copy back into plain art. releaseStep is the per-object step of a menu command's
 * loop: only for the Release item does it call releaseLiveCopy, and it then ends the loop by
 * throwing MatchFinished. releaseLiveCopy finds the live copy enclosing art and unlocks it. It
 * duplicates the edit art just below the live copy, so the released art keeps its place in the
 * stacking order, and only then deletes the live copy along with its record.
 */
#include "livecopy/release_live_copy.h"

#include "ai_art.h"
#include "art/tree_operations.h"
#include "art/walk_signals.h"
#include "host_errors.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {

HostErr releaseStep(MenuItemHandle menuItem, ArtHandle art) {
  int16_t type = 0;
  HostErr result = suite::art->getArtType(art, &type);
  if (result == HOST_NO_ERR && type == ART_TYPE_PLUGIN) {
    PluginClassHandle artClass = 0;
    result = suite::pluginGroup->getPluginArtClass(art, &artClass);
  }
  // Any item other than Release, Make included, answers the query result unchanged, so the loop
  // goes on to the next object.
  if (result != HOST_NO_ERR || menuItem == gGlobals->makeMenuItem ||
      menuItem != gGlobals->releaseMenuItem) {
    return result;
  }
  result = releaseLiveCopy(art);
  suite::undo->setUndoText("Undo Release", "Redo Release");
  // 'PARM' means art lies outside every live copy; answering 0 lets the loop try the next object
  // instead of ending.
  if (result == HOST_ERR_BAD_PARAMETER) return HOST_NO_ERR;
  // Every other result, success included, ends the loop here.
  throw MatchFinished{result};
}

HostErr releaseLiveCopy(ArtHandle art) {
  ArtHandle found = 0;
  if (HostErr err = findEnclosingLiveCopy(art, &found, gGlobals->liveCopyClass)) return err;
  if (found == 0) return HOST_ERR_BAD_PARAMETER;
  // Locking and unlocking leaves the live copy unlocked, so that it can be deleted.
  HostErr result = suite::art->setArtUserAttr(found, ART_LOCKED, ART_LOCKED);
  if (result == HOST_NO_ERR) result = suite::art->setArtUserAttr(found, ART_LOCKED, 0);
  ArtHandle editArt = 0;
  if (result == HOST_NO_ERR) result = suite::pluginGroup->getEditArt(found, &editArt);
  ArtHandle released = 0;
  if (result == HOST_NO_ERR) {
    // The duplicate must exist before disposeArt, because deleting the live copy also deletes its
    // edit art.
    result = suite::art->duplicateArt(editArt, PLACE_BELOW, found, &released);
  }
  if (result == HOST_NO_ERR) result = suite::art->disposeArt(found);
  if (result == HOST_NO_ERR) {
    ArtHandle firstChild = 0;
    result = suite::art->getArtFirstChild(released, &firstChild);
  }
  return result;
}

}  // namespace morvellan
