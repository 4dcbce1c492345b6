#include "art/select_tree.h"

#include "host_errors.h"
#include "plugin/suite_table.h"

namespace morvellan {

HostErr SelectTreePolicy::visit(ArtHandle art) {
  if (!select) return suite::art->setArtUserAttr(art, ART_SELECTED, 0);
  // Locked or hidden art could not be edited once selected.
  if (HostErr err = suite::art->setArtUserAttr(art, ART_LOCKED | ART_HIDDEN, 0)) return err;
  return suite::art->setArtUserAttr(art, ART_SELECTED, ART_SELECTED);
}

HostErr selectTree(ArtHandle art, bool select, bool includeRoot) {
  SelectTreePolicy policy(select);
  return walkArt(policy, art, everyArt, !includeRoot);
}

}  // namespace morvellan
