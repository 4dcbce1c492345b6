/*
 * Walks group with a policy that replaces each sibling object, then copies the policy's tile
 * rectangle and its found and several-siblings flags into the caller's outputs.
 */
#include "livecopy/sibling_expansion.h"

#include "art/art_walk.h"
#include "art/sibling_object_policies.h"
#include "livecopy/art_tests.h"

namespace morvellan {

HostErr expandSiblingObjects(ArtHandle group, bool lookForRectangle, ArtHandle* siblingRectangle,
                             bool* siblingFound, bool* severalSiblings) {
  KaleidraResultCopyPolicy policy(lookForRectangle);
  const HostErr result = walkArt(policy, group, isSiblingObject, true);
  *siblingRectangle = policy.tileArt;
  *siblingFound = policy.found;
  *severalSiblings = policy.multiple;
  return result;
}

}  // namespace morvellan
