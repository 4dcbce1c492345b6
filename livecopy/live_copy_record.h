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

// Between messages the globals record holds the selection as the palette's state update
// classified it, which Make, the menus and the palette's commands work from. A message about one
// live copy (its update, its notify-edits) loads that live copy's record into the same fields for
// its own use; a keeper gives the classification back when the message is done.
class SelectionMirrorKeeper {
 public:
  SelectionMirrorKeeper();
  ~SelectionMirrorKeeper();
  SelectionMirrorKeeper(const SelectionMirrorKeeper&) = delete;
  SelectionMirrorKeeper& operator=(const SelectionMirrorKeeper&) = delete;

 private:
  HostColor sourceColor_;
  HostColor currentColor_;
  ArtHandle selectedLiveCopy_;
  int32_t selectionKind_;
  HostBool isLinked_;
  HostBool showClipped_;
  HostBool hasSiblingArt_;
};

}  // namespace morvellan
