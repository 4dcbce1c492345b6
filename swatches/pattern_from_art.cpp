#include "swatches/pattern_from_art.h"

#include "host_errors.h"
#include "plugin/error_report.h"
#include "plugin/host_codes.h"
#include "plugin/suite_table.h"
#include "swatches/nested_art.h"
#include "swatches/tile_flip.h"
#include "swatches/tile_trim.h"

namespace morvellan {
namespace {

// Turns the working copy into what the pattern's art is to be: trimmed, in tile space, plain.
HostErr prepareTileArt(ArtHandle copy, bool clip) {
  RealRect tile;
  if (HostErr err = clip ? clipToTile(copy, &tile) : hostTileOf(copy, &tile)) return err;
  if (HostErr err = transformWhole(copy, verticalFlipAbout(RealPoint{tile.left, tile.bottom}))) {
    return err;
  }
  return expandNestedArt(copy);
}

// The host's refusals of the art are the user's to act on and are explained; 'PARM' (a handle
// gone bad) is not, and goes on to the error report.
HostErr explainRefusal(HostErr refusal) {
  if (refusal == HOST_NO_ERR || refusal == HOST_ERR_BAD_PARAMETER) return refusal;
  showAlert(refusal == HOST_ERR_PATTERN_IN_PATTERN ? kPatternInPatternAlert
                                                   : kUnusablePatternArtAlert);
  return kAlertShown;
}

}  // namespace

HostErr setPatternArtFromArt(PatternHandle pattern, ArtHandle art, bool clipToTile) {
  ArtHandle copy = 0;
  if (HostErr err = suite::art->duplicateArt(art, PLACE_ABOVE, art, &copy)) return err;
  HostErr result = prepareTileArt(copy, clipToTile);
  if (result == HOST_NO_ERR) {
    result = explainRefusal(suite::pattern->setPatternArt(pattern, copy));
  }
  // The pattern holds a copy of its own; the working copy goes whatever happened.
  suite::art->disposeArt(copy);
  return result;
}

}  // namespace morvellan
