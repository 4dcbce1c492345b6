// The walks that turn art showing something else into plain art before it becomes a pattern's
// art: symbol instances into copies of their definitions, plug-in art into what its result art
// shows. Each records whether it expanded anything, so that expansion can be repeated until
// nothing is left.
#pragma once

#include "ai_expand.h"
#include "art/art_walk.h"

namespace morvellan {

// Replaces each instance by plain art where the instance showed it, and deletes the instance.
// The walk does not go on into the new art; a later pass reaches what it brought up.
class ExpandSymbolsPolicy : public WalkPolicy {
 public:
  HostErr visit(ArtHandle instance) override;
  bool descendAfterVisit() const override { return false; }
  bool enterPluginArt(ArtHandle) const override { return true; }
  int32_t pluginArtParts() const override { return kWalkEditArt; }
  bool enterSymbolDefinition(ArtHandle) const override { return false; }

  bool expanded = false;
};

// Has each plug-in art's owner bring its result art up to date, then expands the art in place
// into a group of what it showed. The art keeps its handle, so the walk goes on into the
// expanded contents and plug-in art found there is expanded in the same pass.
class ExpandPluginArtPolicy : public WalkPolicy {
 public:
  HostErr visit(ArtHandle pluginArt) override;
  bool descendAfterVisit() const override { return true; }
  bool enterPluginArt(ArtHandle) const override { return true; }
  int32_t pluginArtParts() const override { return kWalkEditArt; }
  bool enterSymbolDefinition(ArtHandle) const override { return false; }

  int32_t expandFlags = EXPAND_PLUGIN_ART;
  bool expanded = false;
};

}  // namespace morvellan
