#include "livecopy/bounding_box_commands.h"

#include "ai_art.h"
#include "art/art_walk.h"
#include "art/document_context.h"
#include "geometry/bounds_path.h"
#include "host_errors.h"
#include "livecopy/art_tests.h"
#include "livecopy/bounding_box_search.h"
#include "livecopy/update_live_copy.h"
#include "plugin/error_report.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

// The tile rectangle of the first sibling object in the edit art, copied to the bottom of the
// edit art. 'PARM' when there is no object or its rectangle is no axis-aligned rectangle.
HostErr copySiblingRectangle(ArtHandle editArt, ArtHandle* box) {
  ArtHandle sibling = 0;
  if (HostErr err = findFirstArt(editArt, isSiblingObject, kWalkEditArt, false, &sibling)) {
    return err;
  }
  if (sibling == 0) return HOST_ERR_BAD_PARAMETER;
  ArtHandle siblingResult = 0;
  if (HostErr err = suite::pluginGroup->getResultArt(sibling, &siblingResult)) return err;
  ArtHandle rectangle = 0;
  if (HostErr err = findBottomLeafPath(siblingResult, &rectangle)) return err;
  if (rectangle == 0 || !isFourSegmentPath(rectangle) || !isAxisAlignedRect(rectangle)) {
    return HOST_ERR_BAD_PARAMETER;
  }
  return suite::art->duplicateArt(rectangle, PLACE_INSIDE_ON_BOTTOM, editArt, box);
}

HostErr newBoxAroundEditArt(ArtHandle editArt, ArtHandle* box) {
  HostRect bounds{};
  if (HostErr err = suite::art->getArtBounds(editArt, &bounds)) return err;
  return newBoundsPath(fromHost(bounds), PLACE_INSIDE_ON_BOTTOM, editArt, box);
}

HostErr reported(PluginRef plugin, HostErr result) {
  if (result != HOST_NO_ERR) reportError(plugin, result);
  return result;
}

}  // namespace

HostErr makeBoundingBox(PluginRef plugin, ArtHandle liveCopy) {
  ArtHandle editArt = 0;
  if (HostErr err = suite::pluginGroup->getEditArt(liveCopy, &editArt)) {
    return reported(plugin, err);
  }
  ArtHandle box = 0;
  // A sibling object's own rectangle is the tile the user drew it for; failing that, the box
  // goes round everything.
  if (!gGlobals->hasSiblingArt || copySiblingRectangle(editArt, &box) != HOST_NO_ERR) {
    box = 0;
    if (HostErr err = newBoxAroundEditArt(editArt, &box)) return reported(plugin, err);
  }
  HostErr result = deselectCurrentLayer();
  if (result == HOST_NO_ERR) result = setArtAttribute(box, ART_FULLY_SELECTED, ART_FULLY_SELECTED);
  // The host updates it at once and counts that as its update in this operation, so that a
  // failing update is neither tried nor reported a second time at the operation's end; the
  // update reports its own failures. Art the host cannot update for the plug-in (its class is
  // not one of a running plug-in's) is updated here.
  if (result == HOST_NO_ERR) {
    result = suite::pluginGroup->updatePluginArt(liveCopy);
    if (result == HOST_ERR_BAD_PARAMETER) result = updateLiveCopy(liveCopy);
  }
  return reported(plugin, result);
}

HostErr selectBoundingBox(PluginRef plugin, ArtHandle liveCopy) {
  ArtHandle editArt = 0;
  ArtHandle box = 0;
  HostErr result = suite::pluginGroup->getEditArt(liveCopy, &editArt);
  if (result == HOST_NO_ERR) result = findBottomLeafPath(editArt, &box);
  // Without a box there is nothing to select: the answer the host would give for a null path,
  // without asking it.
  if (result == HOST_NO_ERR && box == 0) result = HOST_ERR_BAD_PARAMETER;
  if (result == HOST_NO_ERR) result = setArtAttribute(box, ART_FULLY_SELECTED, ART_FULLY_SELECTED);
  return reported(plugin, result);
}

}  // namespace morvellan
