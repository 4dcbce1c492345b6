#include "art/tree_operations.h"

#include "host_errors.h"
#include "plugin/suite_table.h"

namespace morvellan {

HostErr moveChildrenInto(ArtHandle* container, ArtHandle target) {
  // Always the current first child: each move takes it out of the container.
  for (;;) {
    ArtHandle child = 0;
    if (HostErr err = suite::art->getArtFirstChild(*container, &child)) return err;
    if (child == 0) break;
    if (HostErr err = suite::art->reorderArt(child, PLACE_INSIDE_ON_BOTTOM, target)) return err;
  }
  if (HostErr err = suite::art->disposeArt(*container)) return err;
  *container = 0;
  return HOST_NO_ERR;
}

HostErr findEnclosingLiveCopy(ArtHandle art, ArtHandle* found, PluginClassHandle pluginClass) {
  *found = art;
  while (*found != 0) {
    int16_t type = 0;
    if (HostErr err = suite::art->getArtType(*found, &type)) return err;
    if (type == ART_TYPE_PLUGIN) {
      if (pluginClass == 0) break;
      PluginClassHandle foundClass = 0;
      if (HostErr err = suite::pluginGroup->getPluginArtClass(*found, &foundClass)) return err;
      if (foundClass == pluginClass) break;
    }
    // The parent of edit or result art is its plug-in art, so the climb passes through it.
    if (HostErr err = suite::art->getArtParent(*found, found)) return err;
  }
  return HOST_NO_ERR;
}

}  // namespace morvellan
