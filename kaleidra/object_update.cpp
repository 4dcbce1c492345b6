/*
 * Rebuilds a plug-in object's result art from its edit art. It empties the result group, puts a
 * copy of the edit art inside it on top, and adds at the bottom a closed, unpainted four-corner
 * path along the edit art's bounds, tagged with a boolean dictionary key. Each step runs only when
 * all before it succeeded, so the first failure is answered and what was done up to it stays.
 */
#include "kaleidra/object_update.h"

#include "host_errors.h"

namespace kaleidra {
namespace {

// Asks for the first child again after each disposal until none is left; a null first child ends
// the loop with success.
HostErr deleteChildren(const Suites& suites, ArtHandle group) {
  ArtHandle child = 0;
  while (true) {
    if (HostErr err = suites.art->getArtFirstChild(group, &child)) return err;
    if (child == 0) return HOST_NO_ERR;
    if (HostErr err = suites.art->disposeArt(child)) return err;
  }
}

HostErr markTileRectangle(const Suites& suites, ArtHandle rectangle) {
  DictionaryRef dictionary = 0;
  if (HostErr err = suites.art->getDictionary(rectangle, &dictionary)) return err;
  // The dictionary reference is released whether or not setting the entry succeeded.
  const HostErr result = suites.dictionary->setBooleanEntry(dictionary, kTileRectangleKey, 1);
  suites.dictionary->release(dictionary);
  return result;
}

// The tile the object repeats: the bounds of its art, as an unpainted rectangle from the
// bottom left corner round to the top left.
HostErr shapeTileRectangle(const Suites& suites, ArtHandle rectangle, const HostRect& tile) {
  // Every point of each segment lies on its corner, so all four sides are straight.
  const HostPathSegment corners[] = {
      {{tile.left, tile.bottom}, {tile.left, tile.bottom}, {tile.left, tile.bottom}, 1},
      {{tile.right, tile.bottom}, {tile.right, tile.bottom}, {tile.right, tile.bottom}, 1},
      {{tile.right, tile.top}, {tile.right, tile.top}, {tile.right, tile.top}, 1},
      {{tile.left, tile.top}, {tile.left, tile.top}, {tile.left, tile.top}, 1}};
  if (HostErr err = suites.path->setPathSegmentCount(rectangle, 4)) return err;
  if (HostErr err = suites.path->setPathSegments(rectangle, 0, 4, corners)) return err;
  if (HostErr err = suites.path->setPathClosed(rectangle, 1)) return err;
  HostPathStyle style{};
  // The current style is read first so that only fill and stroke are changed.
  if (HostErr err = suites.pathStyle->getPathStyle(rectangle, &style)) return err;
  style.fillPaint = 0;
  style.strokePaint = 0;
  return suites.pathStyle->setPathStyle(rectangle, &style);
}

}  // namespace

HostErr rebuildResultArt(const Suites& suites, ArtHandle object) {
  ArtHandle editArt = 0;
  ArtHandle resultArt = 0;
  ArtHandle copy = 0;
  ArtHandle rectangle = 0;
  HostRect tile{};
  HostErr result = suites.pluginGroup->getEditArt(object, &editArt);
  // The bounds are taken before the result art is emptied or filled, so the tile follows the edit
  // art alone.
  if (result == HOST_NO_ERR) result = suites.art->getArtBounds(editArt, &tile);
  if (result == HOST_NO_ERR) result = suites.pluginGroup->getResultArt(object, &resultArt);
  if (result == HOST_NO_ERR) result = deleteChildren(suites, resultArt);
  if (result == HOST_NO_ERR) {
    result = suites.art->duplicateArt(editArt, PLACE_INSIDE_ON_TOP, resultArt, &copy);
  }
  if (result == HOST_NO_ERR) {
    // The copy went inside on top and this path goes inside on the bottom, so the rectangle ends
    // up as the bottom-most child.
    result = suites.art->newArt(ART_TYPE_PATH, PLACE_INSIDE_ON_BOTTOM, resultArt, &rectangle);
  }
  if (result == HOST_NO_ERR) result = shapeTileRectangle(suites, rectangle, tile);
  if (result == HOST_NO_ERR) result = markTileRectangle(suites, rectangle);
  // Reached only when the whole rebuild succeeded.
  if (result == HOST_NO_ERR) result = suites.pluginGroup->markPluginArtClean(object);
  return result;
}

}  // namespace kaleidra
