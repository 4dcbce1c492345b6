/*
 * MoveOutPolicy, ClearKeyPolicy and KeyedArtPolicy answer their first failing code, which ends the
 * walk; FindFirstPolicy throws its match instead of answering.
 */
#include "art/walk_policies.h"

#include "art/art_keys.h"

#include "art/document_context.h"
#include "art/select_tree.h"
#include "host_errors.h"
#include "plugin/suite_table.h"

namespace morvellan {

HostErr MoveOutPolicy::visit(ArtHandle art) {
  if (deselectFirst && !matched) {
    if (HostErr err = deselectCurrentLayer()) return err;
  }
  if (HostErr err = action(art)) return err;
  // The art has left: later matches must not deselect it again, even if selecting fails.
  matched = true;
  // includeRoot is false, so the moved root itself is not selected, only its contents.
  if (selectMoved) return selectTree(art, true, false);
  return HOST_NO_ERR;
}

HostErr ClearKeyPolicy::visit(ArtHandle art) {
  DictionaryRef dictionary = 0;
  if (HostErr err = suite::art->getDictionary(art, &dictionary)) return err;
  // An object without a dictionary is passed over, not treated as a failure.
  if (dictionary == 0) return HOST_NO_ERR;
  const HostErr result = suite::dictionary->setIntegerEntry(dictionary, key, 0);
  suite::dictionary->release(dictionary);
  return result;
}

HostErr KeyedArtPolicy::visit(ArtHandle art) {
  if (!artKnowsKey(art, key)) return HOST_NO_ERR;
  found = true;
  return action(art);
}

HostErr FindFirstPolicy::visit(ArtHandle art) {
  throw MatchFoundArt{art};
}

}  // namespace morvellan
