// Reading a live copy's record from its dictionary into the globals record, which mirrors the
// record of the live copy last loaded.
#pragma once

#include "host_types.h"

namespace morvellan {

// The two bounding-box flags of a record, for the caller that wants them; it presets both to
// false.
struct BoundingBoxState {
  HostBool hasBoundingBox;
  HostBool canMakeBoundingBox;
};

// Loads the record of Globals selectedLiveCopy, if it carries one (the current-state key).
// Answers only the failure to get its dictionary; a missing record reads nothing.
HostErr readSelectedRecord();

// Copies the record into the globals record: source kind, link, show-clipped (pattern live
// copies, when present), sibling art (only with the sibling plug-in present), the initial and
// current states; and the bounding-box flags into *state. A key that cannot be read leaves its
// field as it was. Always answers 0.
HostErr loadRecord(DictionaryRef dictionary, BoundingBoxState* state);

// The record's source kind, or 0 when it cannot be read.
int32_t readSourceKind(DictionaryRef dictionary);

// Reads the swatch or symbol under key (which of the two, Globals selectionKind says) into
// *color: kind 2 with the reference. The kind is 6 (none) first; it stays so, with the reference
// as it was, when the dictionary is null or the entry is missing or unreadable.
void readSwatchEntry(DictionaryRef dictionary, const char* key, HostColor* color);

}  // namespace morvellan
