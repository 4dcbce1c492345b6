// The walks of the live copy engine over plain art: moving nested objects out of an edit art,
// marking and finding marked objects, and finding the first object of a kind. None of them
// enters symbol definitions except FindFirstPolicy when asked to.
#pragma once

#include "art/art_walk.h"

namespace morvellan {

// Something done to one object, such as moveToLayerTop.
using ArtAction = HostErr (*)(ArtHandle art);

// Moves each match out with the action. A match is not entered: what lies inside it travels with
// it. Before the first match the current layer can be deselected, so that afterwards only the
// moved contents are selected.
class MoveOutPolicy : public WalkPolicy {
 public:
  MoveOutPolicy(ArtAction action, bool deselectFirst, bool selectMoved)
      : deselectFirst(deselectFirst), selectMoved(selectMoved), action(action) {}

  HostErr visit(ArtHandle art) override;
  bool descendAfterVisit() const override { return false; }
  bool enterPluginArt(ArtHandle) const override { return false; }
  int32_t pluginArtParts() const override { return 0; }
  bool enterSymbolDefinition(ArtHandle) const override { return false; }

  bool matched = false;
  bool deselectFirst;
  bool selectMoved;
  ArtAction action;
};

// Writes the integer key = 0 into the dictionary of every object it visits: a marker whose
// presence alone counts.
class ClearKeyPolicy : public WalkPolicy {
 public:
  explicit ClearKeyPolicy(const char* key) : key(key) {}

  HostErr visit(ArtHandle art) override;
  bool descendAfterVisit() const override { return true; }
  bool enterPluginArt(ArtHandle) const override { return false; }
  int32_t pluginArtParts() const override { return 0; }
  bool enterSymbolDefinition(ArtHandle) const override { return false; }

  const char* key;
};

// Runs the action on every object whose dictionary holds key, and goes on into it, so that the
// members of a moved group are reached too.
class KeyedArtPolicy : public WalkPolicy {
 public:
  KeyedArtPolicy(const char* key, ArtAction action) : key(key), action(action) {}

  HostErr visit(ArtHandle art) override;
  bool descendAfterVisit() const override { return true; }
  bool enterPluginArt(ArtHandle) const override { return false; }
  int32_t pluginArtParts() const override { return 0; }
  bool enterSymbolDefinition(ArtHandle) const override { return false; }

  const char* key;
  ArtAction action;
  bool found = false;  // the action ran at least once, whether or not it succeeded
};

// Throws MatchFoundArt with the first object in walk order that passes the predicate, so that
// nothing after it is visited. Plug-in art is always entered, through the trees parts names.
class FindFirstPolicy : public WalkPolicy {
 public:
  FindFirstPolicy(int32_t parts, bool enterSymbols) : parts(parts), enterSymbols(enterSymbols) {}

  HostErr visit(ArtHandle art) override;
  bool descendAfterVisit() const override { return false; }  // never asked: visit throws
  bool enterPluginArt(ArtHandle) const override { return true; }
  int32_t pluginArtParts() const override { return parts; }
  bool enterSymbolDefinition(ArtHandle) const override { return enterSymbols; }

  int32_t parts;
  bool enterSymbols;
};

}  // namespace morvellan
