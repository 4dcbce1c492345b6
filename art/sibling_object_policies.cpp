#include "art/sibling_object_policies.h"

#include "art/tree_operations.h"
#include "host_errors.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"
#include "swatches/sibling_objects.h"

namespace morvellan {
namespace {

HostErr markAsSiblingObject(ArtHandle art) {
  DictionaryRef dictionary = 0;
  if (HostErr err = suite::art->getDictionary(art, &dictionary)) return err;
  const HostErr result = suite::dictionary->setBooleanEntry(dictionary, kSiblingMarkerKey, true);
  suite::dictionary->release(dictionary);
  return result;
}

// A plain copy of pluginArt's result art inside holder: an inner group at the holder's bottom
// takes the children of a duplicate of the result art. The duplicate never stays behind.
HostErr copyResultArtInto(ArtHandle pluginArt, ArtHandle holder) {
  ArtHandle resultArt = 0;
  if (HostErr err = suite::pluginGroup->getResultArt(pluginArt, &resultArt)) return err;
  ArtHandle inner = 0;
  if (HostErr err = suite::art->newArt(ART_TYPE_GROUP, PLACE_INSIDE_ON_BOTTOM, holder, &inner)) {
    return err;
  }
  ArtHandle duplicate = 0;
  HostErr result = suite::art->duplicateArt(resultArt, PLACE_ABOVE, inner, &duplicate);
  if (result == HOST_NO_ERR) result = moveChildrenInto(&duplicate, inner);
  if (result != HOST_NO_ERR && duplicate != 0) suite::art->disposeArt(duplicate);
  return result;
}

}  // namespace

HostErr KaleidraRestorePolicy::visit(ArtHandle group) {
  ArtHandle sibling = 0;
  if (HostErr err = suite::art->newArt(ART_TYPE_PLUGIN, PLACE_ABOVE, group, &sibling)) return err;
  if (HostErr err = suite::pluginGroup->setPluginArtClass(sibling, gGlobals->siblingClass)) {
    return err;
  }
  ArtHandle editArt = 0;
  if (HostErr err = suite::pluginGroup->getEditArt(sibling, &editArt)) return err;
  ArtHandle emptied = group;
  if (HostErr err = moveChildrenInto(&emptied, editArt)) return err;
  found = true;
  return HOST_NO_ERR;
}

HostErr KaleidraFlattenPolicy::visit(ArtHandle pluginArt) {
  ArtHandle editArt = 0;
  if (HostErr err = suite::pluginGroup->getEditArt(pluginArt, &editArt)) return err;
  ArtHandle copy = 0;
  if (HostErr err = suite::art->duplicateArt(editArt, PLACE_ABOVE, pluginArt, &copy)) return err;
  if (HostErr err = markAsSiblingObject(copy)) return err;
  return suite::art->disposeArt(pluginArt);
}

HostErr KaleidraResultCopyPolicy::visit(ArtHandle pluginArt) {
  // Below the plug-in art: the walk has already read the sibling that follows, so the holder
  // is not walked.
  ArtHandle holder = 0;
  if (HostErr err = suite::art->newArt(ART_TYPE_GROUP, PLACE_BELOW, pluginArt, &holder)) {
    return err;
  }
  if (HostErr err = copyResultArtInto(pluginArt, holder)) return err;
  if (HostErr err = suite::art->disposeArt(pluginArt)) return err;
  if (found) {
    multiple = true;
  } else {
    found = true;
  }
  if (wantTileArt) {
    // Only the last object's rectangle may clip the tile. A missing or unmarked rectangle is
    // no failure: tileArt simply stays null.
    if (tileArt != 0) suite::art->disposeArt(tileArt);
    tileArt = 0;
    findSiblingRectangle(holder, &tileArt);
  }
  return HOST_NO_ERR;
}

}  // namespace morvellan
