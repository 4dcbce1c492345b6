/*
 * Removes the entry a live copy's record keeps under a key, and with it the pattern swatch or
 * symbol it names: referenceUnder reads the entry, converts it to a pattern or symbol with the
 * given suite function and releases it again. Both removers do nothing for an unknown key and
 * answer no error whatever the host calls give.
 */
#include "livecopy/swatch_entries.h"

#include "host_errors.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

using Conversion = HostErr(HOST_API*)(EntryRef entry, PatternHandle* pattern);

// The pattern or symbol the entry under key names, or null when it names none.
PatternHandle referenceUnder(DictionaryRef dictionary, const char* key, Conversion convert) {
  EntryRef entry = 0;
  if (suite::dictionary->getEntry(dictionary, key, &entry) != HOST_NO_ERR) return 0;
  PatternHandle reference = 0;
  // A failed conversion counts as no reference, so nothing is deleted, yet the entry is still
  // released.
  if (convert(entry, &reference) != HOST_NO_ERR) reference = 0;
  suite::entry->release(entry);
  return reference;
}

}  // namespace

HostErr removeSwatchEntry(DictionaryRef dictionary, const char* key, bool deletePattern) {
  if (!suite::dictionary->isKnown(dictionary, key)) return HOST_NO_ERR;
  if (deletePattern) {
    const PatternHandle pattern = referenceUnder(dictionary, key, suite::entry->toPattern);
    if (pattern != 0) suite::pattern->deletePattern(pattern);
  }
  // The entry goes even when no pattern could be read from it or deleting that pattern failed.
  suite::dictionary->deleteEntry(dictionary, key);
  return HOST_NO_ERR;
}

HostErr removeSymbolEntry(DictionaryRef dictionary, const char* key) {
  if (!suite::dictionary->isKnown(dictionary, key)) return HOST_NO_ERR;
  const PatternHandle symbol = referenceUnder(dictionary, key, suite::entry->toSymbol);
  if (symbol != 0) suite::symbol->deleteSymbolPattern(symbol);
  suite::dictionary->deleteEntry(dictionary, key);
  return HOST_NO_ERR;
}

}  // namespace morvellan
