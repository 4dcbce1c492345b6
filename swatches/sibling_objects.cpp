/*
 * Finds the sibling's tile rectangle inside an expanded object. It takes the last child twice,
 * then checks the dictionary of the art it reaches for the marker key.
 */
#include "swatches/sibling_objects.h"

#include "host_errors.h"
#include "plugin/suite_table.h"

namespace morvellan {

HostErr findSiblingRectangle(ArtHandle group, ArtHandle* rectangle) {
  *rectangle = 0;
  ArtHandle resultGroup = 0;
  if (HostErr err = suite::art->getArtLastChild(group, &resultGroup)) return err;
  if (resultGroup == 0) return HOST_ERR_BAD_PARAMETER;
  ArtHandle candidate = 0;
  if (HostErr err = suite::art->getArtLastChild(resultGroup, &candidate)) return err;
  if (candidate == 0) return HOST_ERR_BAD_PARAMETER;
  DictionaryRef dictionary = 0;
  if (HostErr err = suite::art->getDictionary(candidate, &dictionary)) return err;
  const bool marked = suite::dictionary->isKnown(dictionary, kSiblingRectangleKey) != 0;
  // Released before the result is acted on, so neither outcome holds on to the dictionary.
  suite::dictionary->release(dictionary);
  if (!marked) return HOST_ERR_BAD_PARAMETER;
  *rectangle = candidate;
  return HOST_NO_ERR;
}

}  // namespace morvellan
