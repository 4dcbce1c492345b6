#include "livecopy/markers.h"

namespace morvellan {
namespace {

// Goes on into a visited object only when the action did not run on it. tagTree marks every
// member of a tree, so entering a moved group would move its members out of it one by one,
// leaving the group empty and its contents in reverse order on the layer.
class MoveOutTaggedPolicy : public KeyedArtPolicy {
 public:
  using KeyedArtPolicy::KeyedArtPolicy;

  HostErr visit(ArtHandle art) override {
    const bool foundBefore = found;
    found = false;
    const HostErr result = KeyedArtPolicy::visit(art);
    acted_ = found;
    found = found || foundBefore;
    return result;
  }
  bool descendAfterVisit() const override { return !acted_; }

 private:
  bool acted_ = false;
};

}  // namespace

HostErr tagTree(ArtHandle art, const char* key) {
  ClearKeyPolicy policy(key);
  return walkArt(policy, art, everyArt, false);
}

HostErr moveOutTagged(ArtHandle art, const char* key, ArtAction action, bool* found) {
  MoveOutTaggedPolicy policy(key, action);
  const HostErr result = walkArt(policy, art, everyArt, false);
  *found = policy.found;
  return result;
}

}  // namespace morvellan
