#include "swatches/nested_art.h"

#include "art/expand_policies.h"
#include "host_errors.h"
#include "livecopy/art_tests.h"

namespace morvellan {

HostErr expandNestedArt(ArtHandle art) {
  // An instance that an expansion brings up (inside an expanded definition, or inside what
  // plug-in art showed) is left behind by this pass's walks and expanded by the next.
  bool expandedSomething = true;
  while (expandedSomething) {
    ExpandSymbolsPolicy symbols;
    if (HostErr err = walkArt(symbols, art, isSymbolInstance, false)) return err;
    ExpandPluginArtPolicy pluginArt;
    if (HostErr err = walkArt(pluginArt, art, isPluginArt, false)) return err;
    expandedSomething = symbols.expanded || pluginArt.expanded;
  }
  return HOST_NO_ERR;
}

}  // namespace morvellan
