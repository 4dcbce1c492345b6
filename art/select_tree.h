// Selecting or deselecting a whole art tree, into the edit art of plug-in art it holds.
#pragma once

#include "art/art_walk.h"

namespace morvellan {

// Selects (after unlocking and showing) or deselects each object it visits; goes on into every
// container and into the edit art of plug-in art, never into symbol definitions.
class SelectTreePolicy : public WalkPolicy {
 public:
  explicit SelectTreePolicy(bool select) : select(select) {}

  HostErr visit(ArtHandle art) override;
  bool descendAfterVisit() const override { return true; }
  bool enterPluginArt(ArtHandle) const override { return true; }
  int32_t pluginArtParts() const override { return kWalkEditArt; }
  bool enterSymbolDefinition(ArtHandle) const override { return false; }

  bool select;
};

// Selects or deselects every object of the tree under art; with includeRoot false the root's
// own state is left alone.
HostErr selectTree(ArtHandle art, bool select, bool includeRoot);

}  // namespace morvellan
