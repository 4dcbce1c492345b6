// The live copy record: what a record written into a live copy's dictionary reads into the
// globals mirror, key by key, when keys are missing, of another type or name patterns that are
// gone; and the removal of the swatch entries when a live copy goes.
#include "livecopy/live_copy_record.h"

#include <variant>

#include "live_copy_fixture.h"
#include "livecopy/record_keys.h"
#include "livecopy/swatch_entries.h"

namespace refhost::testing {
namespace {

using namespace morvellan;

// The error every injected failure in these tests returns, so an expectation can tell it from any
// other error.
constexpr HostErr kFault = HOST_ERR_INTERNAL;
// What the mirror held before a read: a colour's reference word and a flag no read writes.
constexpr PatternHandle kOldReference = 0x5eed;
// Neither 0 nor 1, so a flag still holding it after a read shows the read never wrote that field.
constexpr HostBool kUntouched = 7;

// The values a test writes, and the swatches they name.
enum class Value {
  False,
  True,
  Two,
  Three,
  Text,
  PatternA,
  PatternB,
  SymbolA,
  SymbolB,
  // An entry written from a fresh pattern that is deleted right after, so the dictionary names a
  // pattern the document no longer has.
  GonePattern
};

// One dictionary entry to write: the key and which of the test values goes under it.
struct Write {
  const char* key;
  Value value;
};

// SetUp makes two patterns whose tile art is a path and two symbols made from null art. swatch
// maps the Value names to them, so a case can say which swatch it expects without holding handles.
class LiveCopyRecordTest : public LiveCopyFixture {
 protected:
  void SetUp() override {
    LiveCopyFixture::SetUp();
    patternA_ = newPattern(addPath(layerGroup(), "a"));
    patternB_ = newPattern(addPath(layerGroup(), "b"));
    symbolA_ = newSymbol(0);
    symbolB_ = newSymbol(0);
  }

  // Every value that names no swatch maps to 0; RemovingSwatchEntries relies on that to skip its
  // deletion check.
  PatternHandle swatch(Value value) const {
    switch (value) {
      case Value::PatternA:
        return patternA_;
      case Value::PatternB:
        return patternB_;
      case Value::SymbolA:
        return symbolA_;
      case Value::SymbolB:
        return symbolB_;
      default:
        return 0;
    }
  }

  // Writes the entry the way the record's writers do, through the real dictionary suites.
  void write(DictionaryRef dictionary, const Write& w) {
    SCOPED_TRACE(w.key);
    DictionarySuite const& d = *suite::dictionary;
    // Pattern and symbol values first build an entry here, then break out of the switch so the
    // entry is stored and released after it.
    EntryRef entry = 0;
    switch (w.value) {
      case Value::False:
      case Value::True:
        EXPECT_EQ(d.setBooleanEntry(dictionary, w.key, w.value == Value::True), HOST_NO_ERR);
        return;
      case Value::Two:
      case Value::Three:
        EXPECT_EQ(d.setIntegerEntry(dictionary, w.key, w.value == Value::Two ? 2 : 3), HOST_NO_ERR);
        return;
      case Value::Text:
        EXPECT_EQ(d.setStringEntry(dictionary, w.key, "Stripes"), HOST_NO_ERR);
        return;
      case Value::PatternA:
      case Value::PatternB:
        EXPECT_EQ(suite::entry->fromPattern(swatch(w.value), &entry), HOST_NO_ERR);
        break;
      case Value::SymbolA:
      case Value::SymbolB:
        EXPECT_EQ(suite::entry->fromSymbol(swatch(w.value), &entry), HOST_NO_ERR);
        break;
      case Value::GonePattern: {
        const PatternHandle gone = newPattern(addPath(layerGroup(), "gone"));
        EXPECT_EQ(suite::entry->fromPattern(gone, &entry), HOST_NO_ERR);
        EXPECT_EQ(d.setEntry(dictionary, w.key, entry), HOST_NO_ERR);
        // Released before the pattern is deleted; TearDown fails if any entry reference is still
        // held.
        EXPECT_EQ(suite::entry->release(entry), HOST_NO_ERR);
        EXPECT_EQ(suite::pattern->deletePattern(gone), HOST_NO_ERR);
        return;
      }
    }
    // Reached only by the pattern and symbol cases, which leave their entry in entry.
    EXPECT_EQ(d.setEntry(dictionary, w.key, entry), HOST_NO_ERR);
    EXPECT_EQ(suite::entry->release(entry), HOST_NO_ERR);
  }

  // A live copy carrying the entries.
  ArtHandle liveCopyWith(const std::vector<Write>& writes) {
    // Each call adds a fresh live copy to the layer, so no case sees another case's entries.
    const ArtHandle liveCopy = addLiveCopy(layerGroup(), "live copy");
    DictionaryRef dictionary = 0;
    EXPECT_EQ(suite::art->getDictionary(liveCopy, &dictionary), HOST_NO_ERR);
    for (const Write& w : writes) write(dictionary, w);
    // Released so that TearDown finds no dictionary reference held.
    suite::dictionary->release(dictionary);
    return liveCopy;
  }

  // The mirror as no read has touched it.
  void presetMirror() {
    // 9 is a sentinel. The getDictionary failure case checks it is still there, proving that read
    // wrote nothing.
    globals().selectionKind = 9;
    globals().isLinked = kUntouched;
    globals().showClipped = kUntouched;
    globals().hasSiblingArt = kUntouched;
    globals().sourceColor = HostColor{};
    // Both colours carry kOldReference, so a read that sets only the kind, as a failed swatch read
    // does, can be told from one that also replaced the reference.
    globals().sourceColor.pattern = kOldReference;
    globals().currentColor = globals().sourceColor;
  }

  PatternHandle patternA_ = 0;
  PatternHandle patternB_ = 0;
  PatternHandle symbolA_ = 0;
  PatternHandle symbolB_ = 0;
};

// A colour as the mirror holds it; Value::False stands for "no colour, reference kept".
struct Colour {
  int32_t kind;
  Value reference;
};
// The expectation for a colour a read could not take: kind none, and the reference checked against
// kOldReference rather than any swatch.
constexpr Colour kNoColour{HOST_COLOR_NONE, Value::False};

// In the full record, source kind 2 becomes kSourcePattern, and the initial and current states
// become pattern colours A and B. Without the sibling class, hasSiblingArt keeps kUntouched. Under
// kind 3 (kSourceSymbol), show clipped stays untouched although it was written, and pattern
// entries give no colour. A source kind of another type reads as 0, replacing the sentinel 9.
// Other wrongly typed or missing keys keep their preset. A deleted pattern gives no colour.
TEST_F(LiveCopyRecordTest, ARecordReadsIntoTheMirrorKeyByKey) {
  struct Case {
    const char* name;
    bool siblingPresent;
    std::vector<Write> writes;
    int32_t selectionKind;
    HostBool isLinked, showClipped, hasSiblingArt;
    BoundingBoxState box;
    Colour source, current;
  };
  const std::vector<Write> patternRecord = {
      {kSourceKindKey, Value::Two},        {kLinkedKey, Value::False},
      {kShowClippedKey, Value::True},      {kHasSiblingArtKey, Value::True},
      {kHasBoundingBoxKey, Value::True},   {kCanMakeBoundingBoxKey, Value::False},
      {kInitialStateKey, Value::PatternA}, {kCurrentStateKey, Value::PatternB},
      {kHasClipPathKey, Value::True},      {kHadSiblingArtKey, Value::True},
      {kOptionWasDownKey, Value::False},
  };
  const Case cases[] = {
      {"a pattern's full record",
       true,
       patternRecord,
       kSourcePattern,
       0,
       1,
       1,
       {1, 0},
       {HOST_COLOR_PATTERN, Value::PatternA},
       {HOST_COLOR_PATTERN, Value::PatternB}},
      {"without the sibling plug-in the sibling flag is not read",
       false,
       patternRecord,
       kSourcePattern,
       0,
       1,
       kUntouched,
       {1, 0},
       {HOST_COLOR_PATTERN, Value::PatternA},
       {HOST_COLOR_PATTERN, Value::PatternB}},
      {"a symbol's record never reads show clipped",
       true,
       {{kSourceKindKey, Value::Three},
        {kLinkedKey, Value::True},
        {kShowClippedKey, Value::False},
        {kHasSiblingArtKey, Value::False},
        {kInitialStateKey, Value::SymbolA},
        {kCurrentStateKey, Value::SymbolB}},
       kSourceSymbol,
       1,
       kUntouched,
       0,
       {0, 0},
       {HOST_COLOR_PATTERN, Value::SymbolA},
       {HOST_COLOR_PATTERN, Value::SymbolB}},
      {"missing keys leave their fields",
       true,
       {{kSourceKindKey, Value::Two}, {kCurrentStateKey, Value::PatternB}},
       kSourcePattern,
       kUntouched,
       kUntouched,
       kUntouched,
       {0, 0},
       kNoColour,
       {HOST_COLOR_PATTERN, Value::PatternB}},
      {"keys of another type read as missing",
       true,
       {{kSourceKindKey, Value::True},
        {kLinkedKey, Value::Two},
        {kShowClippedKey, Value::Two},
        {kHasSiblingArtKey, Value::Three},
        {kHasBoundingBoxKey, Value::Two},
        {kCanMakeBoundingBoxKey, Value::Text},
        {kInitialStateKey, Value::Two},
        {kCurrentStateKey, Value::Text}},
       0,
       kUntouched,
       kUntouched,
       kUntouched,
       {0, 0},
       kNoColour,
       kNoColour},
      {"a pattern that is gone names no colour",
       true,
       {{kSourceKindKey, Value::Two},
        {kInitialStateKey, Value::GonePattern},
        {kCurrentStateKey, Value::PatternB}},
       kSourcePattern,
       kUntouched,
       kUntouched,
       kUntouched,
       {0, 0},
       kNoColour,
       {HOST_COLOR_PATTERN, Value::PatternB}},
      {"a symbol's record does not read patterns",
       true,
       {{kSourceKindKey, Value::Three},
        {kInitialStateKey, Value::PatternA},
        {kCurrentStateKey, Value::SymbolB}},
       kSourceSymbol,
       kUntouched,
       kUntouched,
       kUntouched,
       {0, 0},
       kNoColour,
       {HOST_COLOR_PATTERN, Value::SymbolB}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    globals().siblingClass = c.siblingPresent ? siblingClass() : 0;
    presetMirror();
    DictionaryRef dictionary = 0;
    ASSERT_EQ(suite::art->getDictionary(liveCopyWith(c.writes), &dictionary), HOST_NO_ERR);

    // The box starts all false, so cases that write no bounding box keys expect {0, 0}.
    BoundingBoxState box{false, false};
    EXPECT_EQ(loadRecord(dictionary, &box), HOST_NO_ERR);
    suite::dictionary->release(dictionary);

    EXPECT_EQ(globals().selectionKind, c.selectionKind);
    EXPECT_EQ(globals().isLinked, c.isLinked);
    EXPECT_EQ(globals().showClipped, c.showClipped);
    EXPECT_EQ(globals().hasSiblingArt, c.hasSiblingArt);
    EXPECT_EQ(box.hasBoundingBox, c.box.hasBoundingBox);
    EXPECT_EQ(box.canMakeBoundingBox, c.box.canMakeBoundingBox);
    const std::pair<const HostColor*, Colour> colours[] = {{&globals().sourceColor, c.source},
                                                           {&globals().currentColor, c.current}};
    for (const auto& [read, expected] : colours) {
      EXPECT_EQ(read->kind, expected.kind);
      // When no colour was read, the reference word must still be the preset, not zero; otherwise
      // it must be the named swatch's handle.
      EXPECT_EQ(read->pattern,
                expected.kind == HOST_COLOR_NONE ? kOldReference : swatch(expected.reference));
    }
  }
}

// readSelectedRecord reads globals().selectedLiveCopy. A live copy without a current state entry
// changes nothing in the mirror. Only a failure to get the dictionary is returned, while a failed
// integer read only drops the source kind to 0.
TEST_F(LiveCopyRecordTest, OnlyALiveCopyWithACurrentStateIsRead) {
  const ArtHandle linked = liveCopyWith({{kSourceKindKey, Value::Two},
                                         {kLinkedKey, Value::True},
                                         {kInitialStateKey, Value::PatternA},
                                         {kCurrentStateKey, Value::PatternB}});
  // Holds a record of a different kind, but no current state key.
  const ArtHandle recordless = liveCopyWith({{kSourceKindKey, Value::Three},
                                             {kLinkedKey, Value::False},
                                             {kInitialStateKey, Value::SymbolA}});
  presetMirror();
  globals().selectedLiveCopy = linked;
  ASSERT_EQ(readSelectedRecord(), HOST_NO_ERR);
  EXPECT_EQ(globals().selectionKind, kSourcePattern);
  EXPECT_EQ(globals().isLinked, 1);
  EXPECT_EQ(globals().currentColor.pattern, patternB_);

  // The mirror keeps the previous live copy's values.
  globals().selectedLiveCopy = recordless;
  // Even its source kind 3 and linked false are not applied; the values read from linked stay,
  // including its source colour.
  ASSERT_EQ(readSelectedRecord(), HOST_NO_ERR);
  EXPECT_EQ(globals().selectionKind, kSourcePattern);
  EXPECT_EQ(globals().isLinked, 1);
  EXPECT_EQ(globals().sourceColor.pattern, patternA_);

  // Only the dictionary's own failure is answered.
  globals().selectedLiveCopy = linked;
  presetMirror();
  // The only failure returned; the mirror keeps the preset 9 because nothing was read.
  host().faults().failCall(ART_SUITE_NAME, "getDictionary", 1, kFault);
  EXPECT_EQ(readSelectedRecord(), kFault);
  EXPECT_EQ(globals().selectionKind, 9);
  // This failure is not returned. The source kind reads as 0, and with that kind the pattern
  // written as current state gives no colour.
  host().faults().failCall(DICTIONARY_SUITE_NAME, "getIntegerEntry", 1, kFault);
  EXPECT_EQ(readSelectedRecord(), HOST_NO_ERR);
  EXPECT_EQ(globals().selectionKind, 0);
  EXPECT_EQ(globals().currentColor.kind, HOST_COLOR_NONE) << "read as a symbol, which it is not";
}

// readSwatchEntry returns nothing, so each failing path is seen only in the colour. A null
// dictionary, a failing getEntry and a failing toPattern each leave the kind none and the
// reference untouched. With nothing failing, the same call reads pattern B.
TEST_F(LiveCopyRecordTest, ASwatchEntryThatCannotBeReadLeavesNoColour) {
  const ArtHandle liveCopy = liveCopyWith({{kCurrentStateKey, Value::PatternB}});
  DictionaryRef dictionary = 0;
  ASSERT_EQ(suite::art->getDictionary(liveCopy, &dictionary), HOST_NO_ERR);
  // Set before the reads, so the entry is taken as a pattern; the toPattern failure case depends
  // on that route.
  globals().selectionKind = kSourcePattern;

  struct Case {
    DictionaryRef dictionary;
    const char* suite;
    const char* function;
  };
  const Case cases[] = {
      {0, nullptr, nullptr},
      {dictionary, DICTIONARY_SUITE_NAME, "getEntry"},
      {dictionary, ENTRY_SUITE_NAME, "toPattern"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function != nullptr ? c.function : "no dictionary");
    if (c.suite != nullptr) host().faults().failCall(c.suite, c.function, 1, kFault);
    HostColor colour{};
    colour.kind = HOST_COLOR_PATTERN;
    colour.pattern = kOldReference;
    readSwatchEntry(c.dictionary, kCurrentStateKey, &colour);
    EXPECT_EQ(colour.kind, HOST_COLOR_NONE);
    EXPECT_EQ(colour.pattern, kOldReference);
  }
  HostColor colour{};
  readSwatchEntry(dictionary, kCurrentStateKey, &colour);
  EXPECT_EQ(colour.kind, HOST_COLOR_PATTERN);
  EXPECT_EQ(colour.pattern, patternB_);
  suite::dictionary->release(dictionary);
}

// removeSymbolEntry deletes the symbol along with its entry. removeSwatchEntry deletes the pattern
// only when deletePattern is true. A missing entry, or one whose pattern is already gone, still
// returns no error. In every case the key goes and the other keys stay.
TEST_F(LiveCopyRecordTest, RemovingSwatchEntries) {
  struct Case {
    const char* name;
    Value written;  // Value::False: no entry at all
    bool symbolEntry;
    bool deletePattern;
    bool swatchDeleted;
  };
  const Case cases[] = {
      {"the private symbol goes with its entry", Value::SymbolA, true, false, true},
      {"the private pattern stays", Value::PatternA, false, false, false},
      {"or goes when asked", Value::PatternB, false, true, true},
      {"no entry, nothing to remove", Value::False, true, false, false},
      {"an entry whose pattern is gone", Value::GonePattern, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The source kind is written in every case so the check that it survives shows only the named
    // key was removed.
    std::vector<Write> writes = {{kSourceKindKey, Value::Two}};
    if (c.written != Value::False) writes.push_back({kInitialStateKey, c.written});
    DictionaryRef dictionary = 0;
    ASSERT_EQ(suite::art->getDictionary(liveCopyWith(writes), &dictionary), HOST_NO_ERR);

    const HostErr result = c.symbolEntry
                               ? removeSymbolEntry(dictionary, kInitialStateKey)
                               : removeSwatchEntry(dictionary, kInitialStateKey, c.deletePattern);
    EXPECT_EQ(result, HOST_NO_ERR);
    EXPECT_FALSE(suite::dictionary->isKnown(dictionary, kInitialStateKey));
    EXPECT_TRUE(suite::dictionary->isKnown(dictionary, kSourceKindKey));
    suite::dictionary->release(dictionary);
    // swatch is 0 for "no entry" and for the gone pattern, so only cases naming a fixture swatch
    // check whether it left the document.
    if (swatch(c.written) != 0) {
      EXPECT_EQ(documents().findPattern(swatch(c.written)) == nullptr, c.swatchDeleted);
    }
  }
}

}  // namespace
}  // namespace refhost::testing
