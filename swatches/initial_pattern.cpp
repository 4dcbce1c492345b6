#include "swatches/initial_pattern.h"

#include "host_errors.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"
#include "swatches/pattern_basics.h"
#include "swatches/pattern_from_art.h"
#include "swatches/pattern_name_text.h"

namespace morvellan {
namespace {

// Marks the private copy's name apart from the source's.
constexpr const char* kInitialNameSuffix = "__";

HostErr setPatternEntry(DictionaryRef dictionary, const char* key, PatternHandle pattern) {
  EntryRef entry = 0;
  if (HostErr err = suite::entry->fromPattern(pattern, &entry)) return err;
  const HostErr result = suite::dictionary->setEntry(dictionary, key, entry);
  suite::entry->release(entry);
  return result;
}

}  // namespace

HostErr storeInitialPattern(DictionaryRef dictionary, const char* key, ArtHandle art,
                            PatternHandle source) {
  char name[kNameLength];
  if (HostErr err = getPatternName(source, name)) return err;
  appendToNameText(name, kInitialNameSuffix);
  if (HostErr err = makeUniquePatternName(name)) return err;

  PatternHandle pattern = 0;
  if (HostErr err = suite::pattern->newPattern(&pattern)) return err;
  HostErr result = setPatternName(pattern, name);
  if (result == HOST_NO_ERR) result = setPatternArtFromArt(pattern, art, false);
  if (result == HOST_NO_ERR) result = setPatternEntry(dictionary, key, pattern);
  // Without the entry nothing would ever refer to the pattern: it would stay in the document
  // unseen, holding its name.
  if (result != HOST_NO_ERR) suite::pattern->deletePattern(pattern);
  return result;
}

}  // namespace morvellan
