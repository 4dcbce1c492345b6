// Dictionary entries beyond the plain ones: reals and strings, art held by entries and moved in
// and out of the document, generic pattern and symbol entries with counted references, and
// iterators over the keys.
#include "ai_art.h"
#include "ai_dictionary.h"
#include "ai_pattern.h"
#include "suite_fixture.h"

namespace refhost::testing {
namespace {

// Each test works on the dictionary of holder_, a group made on top of the layer group. TearDown
// releases that dictionary and expects no references or iterators left held, so every test must
// release each entry and iterator it takes.
class DictionaryEntriesTest : public SuiteFixture {
 protected:
  void SetUp() override {
    SuiteFixture::SetUp();
    art_ = acquire<ArtSuite>(ART_SUITE_NAME, ART_SUITE_VERSION);
    dict_ = acquire<DictionarySuite>(DICTIONARY_SUITE_NAME, DICTIONARY_SUITE_VERSION);
    entries_ = acquire<EntrySuite>(ENTRY_SUITE_NAME, ENTRY_SUITE_VERSION);
    iterators_ = acquire<DictionaryIteratorSuite>(DICTIONARY_ITERATOR_SUITE_NAME,
                                                  DICTIONARY_ITERATOR_SUITE_VERSION);
    patterns_ = acquire<PatternSuite>(PATTERN_SUITE_NAME, PATTERN_SUITE_VERSION);
    symbols_ = acquire<SymbolSuite>(SYMBOL_SUITE_NAME, SYMBOL_SUITE_VERSION);
    holder_ = make(ART_TYPE_GROUP, PLACE_INSIDE_ON_TOP, layerGroup().handle);
    // The dictionary reference obtained here is the one TearDown releases. It must still release
    // without error when a test has disposed of holder_.
    EXPECT_EQ(art_->getDictionary(holder_, &dictionary_), HOST_NO_ERR);
  }
  void TearDown() override {
    EXPECT_EQ(dict_->release(dictionary_), HOST_NO_ERR);
    // These zero counts catch any entry or iterator a test forgot to release.
    EXPECT_EQ(documents().store().referencesHeld(0), 0);
    EXPECT_EQ(documents().entries().referencesHeld(0), 0);
    EXPECT_EQ(documents().entries().iteratorsHeld(0), 0);
    SuiteFixture::TearDown();
  }

  // A failed newArt is reported, but the test goes on with handle 0.
  ArtHandle make(int16_t type, int16_t placement, ArtHandle reference) {
    ArtHandle art = 0;
    EXPECT_EQ(art_->newArt(type, placement, reference, &art), HOST_NO_ERR);
    return art;
  }
  std::vector<ArtHandle> children(ArtHandle parent) {
    std::vector<ArtHandle> result;
    // Children are listed in firstChild/next order, so the art on top comes first.
    for (const Art* child = documents().art(parent).firstChild; child; child = child->next) {
      result.push_back(child->handle);
    }
    return result;
  }

  const ArtSuite* art_ = nullptr;
  const DictionarySuite* dict_ = nullptr;
  const EntrySuite* entries_ = nullptr;
  const DictionaryIteratorSuite* iterators_ = nullptr;
  const PatternSuite* patterns_ = nullptr;
  const SymbolSuite* symbols_ = nullptr;
  ArtHandle holder_ = 0;
  DictionaryRef dictionary_ = 0;
};

TEST_F(DictionaryEntriesTest, RealsAndStringsReadBackExactly) {
  ASSERT_EQ(dict_->setRealEntry(dictionary_, "Real", 0.1f), HOST_NO_ERR);
  ASSERT_EQ(dict_->setStringEntry(dictionary_, "Text", "Quorvanta"), HOST_NO_ERR);
  HostReal real = 0;
  ASSERT_EQ(dict_->getRealEntry(dictionary_, "Real", &real), HOST_NO_ERR);
  // 0.1f must come back equal, not just close.
  EXPECT_EQ(real, 0.1f);

  size_t size = 0;
  // A null buffer asks only for the size: nine characters plus the NUL make 10.
  ASSERT_EQ(dict_->getStringEntry(dictionary_, "Text", nullptr, &size), HOST_NO_ERR);
  EXPECT_EQ(size, 10u) << "the terminating NUL counts";
  char text[10];
  ASSERT_EQ(dict_->getStringEntry(dictionary_, "Text", text, &size), HOST_NO_ERR);
  EXPECT_STREQ(text, "Quorvanta");
  // A buffer one byte too small is refused, and the refusal is recorded once as a misuse under the
  // suite and method name.
  size = 9;
  EXPECT_EQ(dict_->getStringEntry(dictionary_, "Text", text, &size), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("AI Dictionary Suite.getStringEntry"), 1u);
  EXPECT_EQ(dict_->getRealEntry(dictionary_, "Text", &real), HOST_ERR_BAD_PARAMETER)
      << "another type is a refusal";
  int32_t type = -1;
  ASSERT_EQ(dict_->getEntryType(dictionary_, "Real", &type), HOST_NO_ERR);
  EXPECT_EQ(type, ENTRY_TYPE_REAL);
}

TEST_F(DictionaryEntriesTest, ArtMovesIntoAnEntryAndBackKeepingItsHandle) {
  // SetUp put holder_ in first, so after these calls the layer group holds stored, first and
  // holder_, from top to bottom.
  const ArtHandle first = make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, layerGroup().handle);
  const ArtHandle stored = make(ART_TYPE_GROUP, PLACE_INSIDE_ON_TOP, layerGroup().handle);
  make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, stored);

  ASSERT_EQ(dict_->moveArtToEntry(dictionary_, "Stored", stored), HOST_NO_ERR);
  EXPECT_EQ(children(layerGroup().handle), (std::vector<ArtHandle>{first, holder_}));
  // parent starts at 7 so the check shows getArtParent really writes 0.
  ArtHandle held = 0, parent = 7;
  ASSERT_EQ(dict_->getArtEntry(dictionary_, "Stored", &held), HOST_NO_ERR);
  EXPECT_EQ(held, stored);
  ASSERT_EQ(art_->getArtParent(stored, &parent), HOST_NO_ERR);
  EXPECT_EQ(parent, 0u) << "outside every document tree";
  int32_t type = -1;
  ASSERT_EQ(dict_->getEntryType(dictionary_, "Stored", &type), HOST_NO_ERR);
  EXPECT_EQ(type, ENTRY_TYPE_ART);

  // A copy of the holder copies the entry's art with it, under new handles.
  ArtHandle copy = 0;
  // This places the copy above holder_, giving first, copy and holder_.
  ASSERT_EQ(art_->duplicateArt(holder_, PLACE_ABOVE, holder_, &copy), HOST_NO_ERR);
  ASSERT_TRUE(documents().art(copy).dictionary->knows("Stored"));

  ArtHandle placed = 0;
  ASSERT_EQ(dict_->moveEntryToArt(dictionary_, "Stored", PLACE_ABOVE, first, &placed), HOST_NO_ERR);
  EXPECT_EQ(placed, stored);
  // PLACE_ABOVE first puts stored back on top under its old handle.
  EXPECT_EQ(children(layerGroup().handle), (std::vector<ArtHandle>{stored, first, copy, holder_}));
  EXPECT_FALSE(dict_->isKnown(dictionary_, "Stored"));
  // The path made inside stored survives the trip through the entry.
  EXPECT_EQ(documents().art(stored).firstChild->type, ArtType::Path);
}

TEST_F(DictionaryEntriesTest, RefusedMovesChangeNothing) {
  const ArtHandle inner = make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, holder_);
  // Art cannot go into its own dictionary, or into that of art below it.
  DictionaryRef innerDictionary = 0;
  ASSERT_EQ(art_->getDictionary(inner, &innerDictionary), HOST_NO_ERR);
  // This holder_ would go into the dictionary of inner, which lies below it.
  EXPECT_EQ(dict_->moveArtToEntry(innerDictionary, "Self", holder_), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(dict_->moveArtToEntry(dictionary_, "Self", holder_), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(dict_->release(innerDictionary), HOST_NO_ERR);
  EXPECT_EQ(dict_->moveArtToEntry(dictionary_, "Layer", layerGroup().handle),
            HOST_ERR_BAD_PARAMETER);

  const ArtHandle loose = make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, layerGroup().handle);
  // While the layer is locked the move is refused. Unlocking it again lets the rest of the test
  // and TearDown work.
  document().layers[0]->locked = true;
  EXPECT_EQ(dict_->moveArtToEntry(dictionary_, "Locked", loose), HOST_ERR_LAYER_LOCKED);
  document().layers[0]->locked = false;

  ASSERT_EQ(dict_->moveArtToEntry(dictionary_, "Loose", loose), HOST_NO_ERR);
  ArtHandle placed = 0;
  // inner is a path, so nothing can be placed inside it. The refusal leaves the entry where it
  // was.
  EXPECT_EQ(dict_->moveEntryToArt(dictionary_, "Loose", PLACE_INSIDE_ON_TOP, inner, &placed),
            HOST_ERR_BAD_PARAMETER)
      << "a path holds no art";
  EXPECT_TRUE(dict_->isKnown(dictionary_, "Loose")) << "the entry stays";
  EXPECT_EQ(dict_->moveEntryToArt(dictionary_, "Missing", PLACE_ABOVE, inner, &placed),
            HOST_ERR_BAD_PARAMETER);
  // Unlike the refusals in the tests above, none of these is counted as a misuse.
  EXPECT_TRUE(host().misuses().empty());
}

TEST_F(DictionaryEntriesTest, DeletingTheOwnerFreesTheArtOfItsEntries) {
  ArtHandle made = 0;
  ASSERT_EQ(dict_->newArtEntry(dictionary_, "Made", ART_TYPE_GROUP, &made), HOST_NO_ERR);
  // Disposing of the owner frees the group made in the entry, so its handle goes stale.
  ASSERT_EQ(art_->disposeArt(holder_), HOST_NO_ERR);
  int16_t type = 0;
  EXPECT_EQ(art_->getArtType(made, &type), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("AI Art Suite.getArtType"), 1u);
}

TEST_F(DictionaryEntriesTest, PatternAndSymbolEntriesReadBackAsWhatTheyReferTo) {
  PatternHandle pattern = 0, symbol = 0;
  ASSERT_EQ(patterns_->newPattern(&pattern), HOST_NO_ERR);
  ASSERT_EQ(symbols_->newSymbolPattern(0, false, &symbol), HOST_NO_ERR);

  EntryRef entry = 0;
  ASSERT_EQ(entries_->fromPattern(pattern, &entry), HOST_NO_ERR);
  ASSERT_EQ(dict_->setEntry(dictionary_, "Pattern", entry), HOST_NO_ERR);
  // The dictionary keeps its own reference. The caller's is released at once, which the zero count
  // below confirms.
  ASSERT_EQ(entries_->release(entry), HOST_NO_ERR);
  ASSERT_EQ(entries_->fromSymbol(symbol, &entry), HOST_NO_ERR);
  ASSERT_EQ(dict_->setEntry(dictionary_, "Symbol", entry), HOST_NO_ERR);
  ASSERT_EQ(entries_->release(entry), HOST_NO_ERR);
  EXPECT_EQ(documents().entries().referencesHeld(0), 0);

  const struct {
    const char* key;
    int32_t type;
    PatternHandle asPattern;  // 0: refused
    PatternHandle asSymbol;
  } cases[] = {
      {"Pattern", ENTRY_TYPE_PATTERN, pattern, 0},
      {"Symbol", ENTRY_TYPE_SYMBOL, symbol, symbol},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_EQ(dict_->getEntry(dictionary_, c.key, &entry), HOST_NO_ERR);
    int32_t type = -1;
    ASSERT_EQ(entries_->getType(entry, &type), HOST_NO_ERR);
    EXPECT_EQ(type, c.type);
    PatternHandle read = 0;
    EXPECT_EQ(entries_->toPattern(entry, &read),
              c.asPattern ? HOST_NO_ERR : HOST_ERR_BAD_PARAMETER);
    EXPECT_EQ(read, c.asPattern);
    EXPECT_EQ(entries_->toSymbol(entry, &read), c.asSymbol ? HOST_NO_ERR : HOST_ERR_BAD_PARAMETER);
    EXPECT_EQ(read, c.asSymbol);
    ASSERT_EQ(entries_->release(entry), HOST_NO_ERR);
  }

  // Once the pattern is gone, its entry refers to nothing.
  ASSERT_EQ(patterns_->deletePattern(pattern), HOST_NO_ERR);
  ASSERT_EQ(dict_->getEntry(dictionary_, "Pattern", &entry), HOST_NO_ERR);
  // read starts at 1 so the check shows a refused toPattern clears it to 0.
  PatternHandle read = 1;
  EXPECT_EQ(entries_->toPattern(entry, &read), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(read, 0u);
  ASSERT_EQ(entries_->release(entry), HOST_NO_ERR);
  // A second release of the same entry is refused and counted as one misuse.
  EXPECT_EQ(entries_->release(entry), HOST_ERR_BAD_PARAMETER) << "released twice";
  EXPECT_EQ(host().misuses().take("AI Entry Suite.release"), 1u);
}

TEST_F(DictionaryEntriesTest, IteratorsVisitKeysInOrderWhileEntriesChange) {
  // Keys are added out of order; the iterator visits them sorted.
  for (const char* key : {"b", "d", "a"}) {
    ASSERT_EQ(dict_->setIntegerEntry(dictionary_, key, 1), HOST_NO_ERR);
  }
  DictionaryIteratorRef iterator = 0;
  ASSERT_EQ(iterators_->newIterator(dictionary_, &iterator), HOST_NO_ERR);
  std::vector<std::string> keys;
  while (!iterators_->isDone(iterator)) {
    const char* key = nullptr;
    ASSERT_EQ(iterators_->getKey(iterator, &key), HOST_NO_ERR);
    keys.push_back(key);
    // After "a" is visited, deleting it and adding "c" must not lose the walk, which goes on to b,
    // c and d.
    if (keys.size() == 1) {
      // Removing the current key and adding one further on: the walk goes on from where it is.
      ASSERT_EQ(dict_->deleteEntry(dictionary_, "a"), HOST_NO_ERR);
      ASSERT_EQ(dict_->setIntegerEntry(dictionary_, "c", 1), HOST_NO_ERR);
    }
    ASSERT_EQ(iterators_->next(iterator), HOST_NO_ERR);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c", "d"}));
  // The open iterator counts as held until deleteIterator.
  EXPECT_EQ(documents().entries().iteratorsHeld(0), 1);
  ASSERT_EQ(iterators_->deleteIterator(iterator), HOST_NO_ERR);

  // An iterator over a dictionary whose art is gone is done.
  ASSERT_EQ(iterators_->newIterator(dictionary_, &iterator), HOST_NO_ERR);
  // Disposing of the art leaves the iterator done, and deleting it still succeeds.
  ASSERT_EQ(art_->disposeArt(holder_), HOST_NO_ERR);
  EXPECT_TRUE(iterators_->isDone(iterator));
  ASSERT_EQ(iterators_->deleteIterator(iterator), HOST_NO_ERR);
}

}  // namespace
}  // namespace refhost::testing
