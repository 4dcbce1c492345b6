// The walks that turn the sibling plug-in's objects into plain art and back: for the stored
// edit art of a pattern tile, and for the expanded result that becomes the tile. Each matches
// art it then deletes or replaces, so none goes on into a match, and none enters plug-in art or
// symbol definitions. They work with the sibling's class in the globals record.
#pragma once

#include "art/art_walk.h"

namespace morvellan {

// Turns each marked group (see kSiblingMarkerKey) back into a live sibling object: new plug-in
// art of the sibling's class just above the group, with the group's children as its edit art.
// The marker goes away with the emptied group.
class KaleidraRestorePolicy : public WalkPolicy {
 public:
  HostErr visit(ArtHandle group) override;
  bool descendAfterVisit() const override { return false; }
  bool enterPluginArt(ArtHandle) const override { return false; }
  int32_t pluginArtParts() const override { return 0; }
  bool enterSymbolDefinition(ArtHandle) const override { return false; }

  bool found = false;
};

// Replaces each sibling object by a marked plain copy of its edit art, just above it. A failing
// step leaves what was done before it.
class KaleidraFlattenPolicy : public WalkPolicy {
 public:
  HostErr visit(ArtHandle pluginArt) override;
  bool descendAfterVisit() const override { return false; }
  bool enterPluginArt(ArtHandle) const override { return false; }
  int32_t pluginArtParts() const override { return 0; }
  bool enterSymbolDefinition(ArtHandle) const override { return false; }
};

// Replaces each sibling object by a group holding a copy of its result art, just below it. With
// wantTileArt, keeps the tile rectangle of the last object replaced in tileArt and deletes the
// ones found before it, so that one clipping rectangle at most is left in the document.
class KaleidraResultCopyPolicy : public WalkPolicy {
 public:
  explicit KaleidraResultCopyPolicy(bool wantTileArt) : wantTileArt(wantTileArt) {}

  HostErr visit(ArtHandle pluginArt) override;
  bool descendAfterVisit() const override { return false; }
  bool enterPluginArt(ArtHandle) const override { return false; }
  int32_t pluginArtParts() const override { return 0; }
  bool enterSymbolDefinition(ArtHandle) const override { return false; }

  bool wantTileArt;
  ArtHandle tileArt = 0;
  bool found = false;
  bool multiple = false;
};

}  // namespace morvellan
