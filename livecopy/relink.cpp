/*
 * Writes a live copy's result back into the swatch or symbol it came from. relinkPattern reads the
 * clip and sibling flags from the live copy's record and takes the first child of the result art.
 * It hands both to pushToPattern, which redefines the pattern's tile and, when sibling art is
 * present, also stores the edit art in the swatch. relinkSymbol sets the symbol's definition from
 * that same first child, after other plug-ins have been told to let the definition through. Both
 * report their own failure through reported and then answer 1, so callers need not report it
 * again.
 */
#include "livecopy/relink.h"

#include "host_errors.h"
#include "livecopy/allow_notify_edits.h"
#include "livecopy/art_dictionary.h"
#include "livecopy/record_keys.h"
#include "livecopy/sibling_tiles.h"
#include "plugin/error_report.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"
#include "swatches/pattern_from_art.h"

namespace morvellan {
namespace {

// Reports a failure with the palette's plug-in reference and answers 1, the code of a failure
// already shown.
HostErr reported(HostErr code) {
  // Success passes through and nothing is reported.
  if (code == HOST_NO_ERR) return HOST_NO_ERR;
  PluginRef plugin = 0;
  suite::admDialog->getPluginRef(gGlobals->paletteDialog, &plugin);
  reportError(plugin, code);
  return 1;
}

}  // namespace

HostErr pushToPattern(PatternHandle pattern, ArtHandle art, bool clip, ArtHandle editArt,
                      ArtHandle resultArt) {
  if (HostErr err = setPatternArtFromArt(pattern, art, clip)) return err;
  // editArt is null unless the record says the result held a sibling object, so the edit art is
  // only stored when there is sibling art to bring back.
  if (editArt != 0) return storeEditArtInSwatch(pattern, editArt, resultArt);
  return HOST_NO_ERR;
}

HostErr relinkPattern(ArtHandle liveCopy) {
  HostBool clip = false;
  HostBool holdsSibling = false;
  // A missing key leaves its preset false, which means no clipping and no stored edit art.
  readArtBoolean(liveCopy, kHasClipPathKey, &clip);
  readArtBoolean(liveCopy, kHasSiblingArtKey, &holdsSibling);
  ArtHandle resultArt = 0;
  ArtHandle firstChild = 0;
  ArtHandle editArt = 0;
  HostErr result = suite::pluginGroup->getResultArt(liveCopy, &resultArt);
  // The result art's first child is the art that becomes the tile.
  if (result == HOST_NO_ERR) result = suite::art->getArtFirstChild(resultArt, &firstChild);
  if (result == HOST_NO_ERR && holdsSibling) {
    result = suite::pluginGroup->getEditArt(liveCopy, &editArt);
  }
  if (result == HOST_NO_ERR) {
    result =
        pushToPattern(gGlobals->currentColor.pattern, firstChild, clip != 0, editArt, resultArt);
  }
  return reported(result);
}

HostErr relinkSymbol(PatternHandle symbol, ArtHandle liveCopy) {
  ArtHandle resultArt = 0;
  ArtHandle firstChild = 0;
  HostErr result = suite::pluginGroup->getResultArt(liveCopy, &resultArt);
  if (result == HOST_NO_ERR) result = suite::art->getArtFirstChild(resultArt, &firstChild);
  // Plug-ins that keep symbols in their objects let the coming definition through.
  if (result == HOST_NO_ERR) result = broadcastAllowNotifyEdits();
  if (result == HOST_NO_ERR) result = suite::symbol->setSymbolPatternArt(symbol, firstChild);
  return reported(result);
}

}  // namespace morvellan
