/*
 * Keeps sibling-object state on pattern tiles through the dictionary of an art's first child,
 * reached with firstChildDictionary, which answers a null dictionary for a childless art.
 * storeEditArtInSwatch duplicates the edit art into the result art, swaps its sibling objects for
 * marked groups and moves the copy into the tile's entry. restoreEditArtFromSwatch brings that
 * copy back out, and rebuildMarkedSiblingObjects turns its marked groups back into live sibling
 * objects. Each dictionary opened here is released before returning.
 */
#include "livecopy/sibling_tiles.h"

#include "art/sibling_object_policies.h"
#include "host_errors.h"
#include "livecopy/art_dictionary.h"
#include "livecopy/art_tests.h"
#include "livecopy/record_keys.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

bool isMarkedGroup(ArtHandle art) {
  // Matches the groups that replaceSiblingObjectsByEditArt leaves to stand for sibling objects in
  // stored edit art.
  return artTypeIs(art, ART_TYPE_GROUP) && artHasKey(art, kSiblingMarkerKey);
}

// Removes the key from the dictionary of art's first child if it is there, answering the
// removal's code (failing queries too).
HostErr removeFromFirstChild(ArtHandle art, const char* key) {
  ArtHandle child = 0;
  DictionaryRef dictionary = 0;
  if (HostErr err = firstChildDictionary(art, &child, &dictionary)) return err;
  // A childless art has no dictionary, which counts as nothing to remove.
  if (dictionary == 0) return HOST_NO_ERR;
  HostErr result = HOST_NO_ERR;
  // Checking for the key first means an absent key is not an error.
  if (suite::dictionary->isKnown(dictionary, key)) {
    result = suite::dictionary->deleteEntry(dictionary, key);
  }
  suite::dictionary->release(dictionary);
  return result;
}

}  // namespace

HostErr setTileSiblingFlag(ArtHandle group, bool hasSibling) {
  ArtHandle child = 0;
  DictionaryRef dictionary = 0;
  if (HostErr err = firstChildDictionary(group, &child, &dictionary)) return err;
  // A group without children has nowhere to hold the flag and is left alone.
  if (dictionary == 0) return HOST_NO_ERR;
  HostErr result = HOST_NO_ERR;
  if (hasSibling) {
    result = suite::dictionary->setBooleanEntry(dictionary, kHasSiblingArtKey, 1);
  } else if (suite::dictionary->isKnown(dictionary, kHasSiblingArtKey)) {
    // A flag that stays behind only makes the palette show sibling art that is not there.
    suite::dictionary->deleteEntry(dictionary, kHasSiblingArtKey);
  }
  suite::dictionary->release(dictionary);
  return result;
}

HostErr readTileSiblingFlag(ArtHandle art, HostBool* flag) {
  ArtHandle child = 0;
  if (HostErr err = suite::art->getArtFirstChild(art, &child)) return err;
  // Unlike the setters, a childless art is an error here, because there is no flag to read.
  if (child == 0) return HOST_ERR_BAD_PARAMETER;
  return readArtBoolean(child, kHasSiblingArtKey, flag);
}

HostErr storeEditArtInSwatch(PatternHandle pattern, ArtHandle editArt, ArtHandle resultArt) {
  // Without the sibling plug-in there is nothing that could be rebuilt later, so nothing is
  // stored.
  if (gGlobals->siblingClass == 0) return HOST_NO_ERR;
  // The copy is made in the result art: art must lie in the document to move into an entry, and
  // changes to the result art do not make the live copy dirty.
  ArtHandle duplicate = 0;
  HostErr result = suite::art->duplicateArt(editArt, PLACE_INSIDE_ON_TOP, resultArt, &duplicate);
  // The replacement works on the duplicate, so the live copy's own edit art is not changed.
  if (result == HOST_NO_ERR) result = replaceSiblingObjectsByEditArt(duplicate);
  ArtHandle tileArt = 0;
  if (result == HOST_NO_ERR) result = suite::pattern->getPatternArt(pattern, &tileArt);
  ArtHandle child = 0;
  DictionaryRef dictionary = 0;
  if (result == HOST_NO_ERR) result = firstChildDictionary(tileArt, &child, &dictionary);
  // A tile art without children cannot hold the entry, so this fails with 'PARM'.
  if (result == HOST_NO_ERR && dictionary == 0) result = HOST_ERR_BAD_PARAMETER;
  bool stored = false;
  if (result == HOST_NO_ERR) {
    // On success the entry takes the duplicate out of the document, so it no longer lies in the
    // result art.
    result = suite::dictionary->moveArtToEntry(dictionary, kStoredEditArtKey, duplicate);
    stored = result == HOST_NO_ERR;
  }
  if (dictionary != 0) suite::dictionary->release(dictionary);
  // On any failure the duplicate is deleted so that it does not stay in the result art.
  if (!stored && duplicate != 0) suite::art->disposeArt(duplicate);
  return result;
}

HostErr replaceSiblingObjectsByEditArt(ArtHandle art) {
  KaleidraFlattenPolicy policy;
  return walkArt(policy, art, isSiblingObject, true);
}

HostErr restoreEditArtFromSwatch(ArtHandle* copy) {
  ArtHandle child = 0;
  DictionaryRef dictionary = 0;
  if (HostErr err = firstChildDictionary(*copy, &child, &dictionary)) return err;
  if (dictionary == 0) return HOST_ERR_BAD_PARAMETER;
  ArtHandle restored = 0;
  // The stored art comes out just above *copy, so it takes *copy's place in the stacking order
  // once *copy is deleted.
  HostErr result = suite::dictionary->moveEntryToArt(dictionary, kStoredEditArtKey, PLACE_ABOVE,
                                                     *copy, &restored);
  suite::dictionary->release(dictionary);
  if (result == HOST_NO_ERR) result = suite::art->disposeArt(*copy);
  // *copy is replaced only after both the move and the deletion succeed.
  if (result == HOST_NO_ERR) *copy = restored;
  return result;
}

HostErr dropEditArtFromSwatch(ArtHandle copy) {
  return removeFromFirstChild(copy, kStoredEditArtKey);
}

HostErr rebuildMarkedSiblingObjects(ArtHandle art, bool* rebuilt) {
  *rebuilt = false;
  if (gGlobals->siblingClass == 0) return HOST_NO_ERR;
  KaleidraRestorePolicy policy;
  const HostErr result = walkArt(policy, art, isMarkedGroup, true);
  *rebuilt = policy.found;
  return result;
}

bool holdsSiblingEditArt(ArtHandle art) {
  return artTypeIs(art, ART_TYPE_GROUP) && firstChildKnowsKey(art, kSiblingEditArtKey);
}

bool takeSiblingEditArt(ArtHandle art, int16_t placement, ArtHandle reference, ArtHandle* taken) {
  ArtHandle child = 0;
  DictionaryRef dictionary = 0;
  if (firstChildDictionary(art, &child, &dictionary) != HOST_NO_ERR || dictionary == 0) {
    return false;
  }
  // known is read before the move, so the answer reports whether the entry was there, not whether
  // the move succeeded.
  const bool known = suite::dictionary->isKnown(dictionary, kSiblingEditArtKey) != 0;
  if (known) {
    ArtHandle moved = 0;
    if (suite::dictionary->moveEntryToArt(dictionary, kSiblingEditArtKey, placement, reference,
                                          &moved) == HOST_NO_ERR) {
      *taken = moved;
    }
  }
  suite::dictionary->release(dictionary);
  return known;
}

void dropSiblingEditArt(ArtHandle art) {
  // The removal's result is dropped; callers get no code.
  removeFromFirstChild(art, kSiblingEditArtKey);
}

}  // namespace morvellan
