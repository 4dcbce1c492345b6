/*
 * Each function fetches the art's dictionary through the art suite, acts on one key through the
 * dictionary suite and releases the reference before returning. A null dictionary answers success
 * with nothing done. firstChildDictionary instead hands its reference to the caller.
 */
#include "livecopy/art_dictionary.h"

#include "host_errors.h"
#include "plugin/suite_table.h"

namespace morvellan {

HostErr setArtBoolean(ArtHandle art, const char* key, bool value) {
  DictionaryRef dictionary = 0;
  if (HostErr err = suite::art->getDictionary(art, &dictionary)) return err;
  // A null dictionary answers success, so the caller cannot tell it from a written entry.
  if (dictionary == 0) return HOST_NO_ERR;
  const HostErr result = suite::dictionary->setBooleanEntry(dictionary, key, value ? 1 : 0);
  suite::dictionary->release(dictionary);
  return result;
}

HostErr setArtInteger(ArtHandle art, const char* key, int32_t value) {
  DictionaryRef dictionary = 0;
  if (HostErr err = suite::art->getDictionary(art, &dictionary)) return err;
  if (dictionary == 0) return HOST_NO_ERR;
  const HostErr result = suite::dictionary->setIntegerEntry(dictionary, key, value);
  suite::dictionary->release(dictionary);
  return result;
}

HostErr readArtBoolean(ArtHandle art, const char* key, HostBool* flag) {
  DictionaryRef dictionary = 0;
  if (HostErr err = suite::art->getDictionary(art, &dictionary)) return err;
  if (dictionary == 0) return HOST_NO_ERR;
  // Through a local, so that the caller's preset survives whatever a failed read leaves.
  HostBool value = 0;
  const HostErr result = suite::dictionary->getBooleanEntry(dictionary, key, &value);
  // *flag changes only on a successful read; a null dictionary also leaves it alone and answers
  // success.
  if (result == HOST_NO_ERR) *flag = value;
  suite::dictionary->release(dictionary);
  return result;
}

bool firstChildKnowsKey(ArtHandle art, const char* key) {
  ArtHandle child = 0;
  // A failing child query counts as no child.
  if (suite::art->getArtFirstChild(art, &child) != HOST_NO_ERR || child == 0) return false;
  return artKnowsKey(child, key);
}

HostErr firstChildDictionary(ArtHandle art, ArtHandle* child, DictionaryRef* dictionary) {
  *dictionary = 0;
  if (HostErr err = suite::art->getArtFirstChild(art, child)) return err;
  if (*child == 0) return HOST_NO_ERR;
  return suite::art->getDictionary(*child, dictionary);
}

}  // namespace morvellan
