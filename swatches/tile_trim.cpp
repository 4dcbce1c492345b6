#include "swatches/tile_trim.h"

#include "host_errors.h"
#include "plugin/suite_table.h"
#include "swatches/pattern_basics.h"

namespace morvellan {
namespace {

// Trims one child that overlaps the tile, by its kind.
HostErr trimOverlapping(ArtHandle child, const RealRect& tile) {
  int16_t type = 0;
  if (HostErr err = suite::art->getArtType(child, &type)) return err;
  if (type == ART_TYPE_GROUP) {
    HostBool clipped = 0;
    if (HostErr err = suite::group->getGroupClipped(child, &clipped)) return err;
    // A clip group, or a group with an appearance of its own, shows as a whole.
    if (clipped || !hasPlainStyle(child)) return HOST_NO_ERR;
    return trimToTile(child, tile, 0);
  }
  if (type == ART_TYPE_PATH || type == ART_TYPE_COMPOUND_PATH) {
    if (isUnpainted(child) && hasPlainStyle(child)) return suite::art->disposeArt(child);
  }
  return HOST_NO_ERR;
}

}  // namespace

HostErr clipToTile(ArtHandle art, RealRect* tile) {
  ArtHandle backmost = 0;
  if (HostErr err = suite::art->getArtLastChild(art, &backmost)) return err;
  if (backmost == 0) return HOST_ERR_BAD_PARAMETER;
  HostRect bounds{};
  if (HostErr err = suite::art->getArtBounds(backmost, &bounds)) return err;
  *tile = fromHost(bounds);
  return trimToTile(art, *tile, backmost);
}

HostErr trimToTile(ArtHandle container, const RealRect& tile, ArtHandle stopAt) {
  const HostRect hostTile = toHost(tile);
  ArtHandle child = 0;
  if (HostErr err = suite::art->getArtFirstChild(container, &child)) return err;
  while (child != 0 && child != stopAt) {
    HostRect bounds{};
    ArtHandle next = 0;
    // The sibling is read first: the child may be deleted.
    if (HostErr err = suite::art->getArtBounds(child, &bounds)) return err;
    if (HostErr err = suite::art->getArtSibling(child, &next)) return err;
    if (!suite::realMath->rectOverlap(&hostTile, &bounds)) {
      if (HostErr err = suite::art->disposeArt(child)) return err;
    } else if (HostErr err = trimOverlapping(child, tile)) {
      return err;
    }
    child = next;
  }
  return HOST_NO_ERR;
}

}  // namespace morvellan
