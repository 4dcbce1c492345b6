/*
 * Loads a live copy's dictionary record into the shared globals, and snapshots those globals so
 * that one message can borrow them. readSelectedRecord fetches the dictionary of Globals
 * selectedLiveCopy and hands it to loadRecord. loadRecord sets the source kind before the two
 * swatch entries, because readSwatchEntry converts each entry as a pattern or a symbol according
 * to that kind. SelectionMirrorKeeper copies the same seven fields when it is built and writes
 * them all back when it is destroyed.
 */
#include "livecopy/live_copy_record.h"

#include "host_errors.h"
#include "livecopy/record_keys.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

// Reads a boolean entry into a 32-bit field, leaving the field alone when the read fails.
void readBoolean(DictionaryRef dictionary, const char* key, HostBool* field) {
  HostBool value = 0;
  if (suite::dictionary->getBooleanEntry(dictionary, key, &value) == HOST_NO_ERR) *field = value;
}

}  // namespace

HostErr readSelectedRecord() {
  DictionaryRef dictionary = 0;
  if (HostErr err = suite::art->getDictionary(gGlobals->selectedLiveCopy, &dictionary)) {
    return err;
  }
  // An art without a dictionary is not an error; nothing is loaded.
  if (dictionary == 0) return HOST_NO_ERR;
  if (suite::dictionary->isKnown(dictionary, kCurrentStateKey)) {
    // The flags land in this local and are dropped; callers here only need the globals.
    BoundingBoxState state{false, false};
    loadRecord(dictionary, &state);
  }
  suite::dictionary->release(dictionary);
  return HOST_NO_ERR;
}

HostErr loadRecord(DictionaryRef dictionary, BoundingBoxState* state) {
  // The kind comes first: it decides how the two swatch entries read.
  gGlobals->selectionKind = readSourceKind(dictionary);
  readBoolean(dictionary, kLinkedKey, &gGlobals->isLinked);
  if (gGlobals->selectionKind == kSourcePattern &&
      suite::dictionary->isKnown(dictionary, kShowClippedKey)) {
    readBoolean(dictionary, kShowClippedKey, &gGlobals->showClipped);
  }
  // Without the sibling plug-in loaded, the flag keeps its earlier value rather than being read.
  if (gGlobals->siblingClass != 0) {
    readBoolean(dictionary, kHasSiblingArtKey, &gGlobals->hasSiblingArt);
  }
  readBoolean(dictionary, kHasBoundingBoxKey, &state->hasBoundingBox);
  readBoolean(dictionary, kCanMakeBoundingBoxKey, &state->canMakeBoundingBox);
  readSwatchEntry(dictionary, kInitialStateKey, &gGlobals->sourceColor);
  readSwatchEntry(dictionary, kCurrentStateKey, &gGlobals->currentColor);
  return HOST_NO_ERR;
}

int32_t readSourceKind(DictionaryRef dictionary) {
  int32_t kind = 0;
  if (suite::dictionary->getIntegerEntry(dictionary, kSourceKindKey, &kind) != HOST_NO_ERR) {
    // readSwatchEntry converts as a symbol for any kind other than kSourcePattern, so a failed
    // read here decides how both state entries are read.
    return 0;
  }
  return kind;
}

void readSwatchEntry(DictionaryRef dictionary, const char* key, HostColor* color) {
  color->kind = HOST_COLOR_NONE;
  if (dictionary == 0 || !suite::dictionary->isKnown(dictionary, key)) return;
  EntryRef entry = 0;
  if (suite::dictionary->getEntry(dictionary, key, &entry) != HOST_NO_ERR) return;
  PatternHandle reference = 0;
  const HostErr converted = gGlobals->selectionKind == kSourcePattern
                                ? suite::entry->toPattern(entry, &reference)
                                : suite::entry->toSymbol(entry, &reference);
  // The entry is released whether or not the conversion worked, before its result is checked.
  suite::entry->release(entry);
  // An entry of another type, or one whose pattern is gone, leaves no colour rather than a
  // pattern colour without a pattern.
  if (converted != HOST_NO_ERR) return;
  color->pattern = reference;
  color->kind = HOST_COLOR_PATTERN;
}

SelectionMirrorKeeper::SelectionMirrorKeeper()
    : sourceColor_(gGlobals->sourceColor),
      currentColor_(gGlobals->currentColor),
      selectedLiveCopy_(gGlobals->selectedLiveCopy),
      selectionKind_(gGlobals->selectionKind),
      isLinked_(gGlobals->isLinked),
      showClipped_(gGlobals->showClipped),
      hasSiblingArt_(gGlobals->hasSiblingArt) {}

// Runs on every exit from the owner's scope, exception unwinding included, so one message's loaded
// record never outlives that message.
SelectionMirrorKeeper::~SelectionMirrorKeeper() {
  Globals& g = *gGlobals;
  g.sourceColor = sourceColor_;
  g.currentColor = currentColor_;
  g.selectedLiveCopy = selectedLiveCopy_;
  g.selectionKind = selectionKind_;
  g.isLinked = isLinked_;
  g.showClipped = showClipped_;
  g.hasSiblingArt = hasSiblingArt_;
}

}  // namespace morvellan
