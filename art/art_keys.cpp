/*
 * Asks the host for an object's dictionary, tests the key in it and releases the dictionary before
 * answering.
 */
#include "art/art_keys.h"

#include "host_errors.h"
#include "plugin/suite_table.h"

namespace morvellan {

bool artKnowsKey(ArtHandle art, const char* key) {
  DictionaryRef dictionary = 0;
  if (suite::art->getDictionary(art, &dictionary) != HOST_NO_ERR || dictionary == 0) return false;
  const bool known = suite::dictionary->isKnown(dictionary, key) != 0;
  suite::dictionary->release(dictionary);
  return known;
}

}  // namespace morvellan
