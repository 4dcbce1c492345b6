// Symbols made for the palette's New command and for the initial state of a symbol live copy:
// their names within 63 characters, their definitions, whether they are listed, the alerts for
// refused names, the announcement before an initial state is defined, and what a failure leaves.
#include "swatches/symbol_services.h"

#include "host/plugins/notifiers.h"
#include "live_copy_fixture.h"
#include "livecopy/allow_notify_edits.h"
#include "livecopy/record_keys.h"
#include "plugin/host_codes.h"

namespace refhost::testing {
namespace {

using namespace morvellan;
using Symbols = std::vector<PatternHandle>;

// The code injected into a failing host call in the failure tests; newSymbol and
// storeInitialSymbol are expected to return it unchanged.
constexpr HostErr kFault = HOST_ERR_INTERNAL;
// These are the exact alert texts, compared in full with item 2 of each shown dialog, so any
// change in wording breaks the refused-name tests.
constexpr const char* kNameInUse = "That name is already in use. Please choose another.";
constexpr const char* kInvalidName = "Invalid name. Please choose another.";

// Builds count characters cycling through a to z, so letters(28) is the whole alphabet followed by
// "ab". Because letters(61) is a prefix of letters(63), a name cut to 61 or 63 characters can be
// written as letters(61) or letters(63).
std::string letters(size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

// Each test starts with one listed symbol named "Star" and ends by checking the host's memory
// blocks.
class SymbolServicesTest : public LiveCopyFixture {
 protected:
  void SetUp() override {
    LiveCopyFixture::SetUp();
    // The source group exists only to give the symbol a definition. Once namedSymbol has made the
    // symbol from it, the group is disposed, and star_ is the handle the tests keep.
    const ArtHandle source = addGroup(layerGroup(), "source");
    addPathThrough(source, "star", {{2, 5}, {3, 6}, {4, 5}});
    star_ = namedSymbol("Star", source);
    ASSERT_EQ(suite::art->disposeArt(source), HOST_NO_ERR);
  }

  void TearDown() override {
    for (const auto& block : host().blocks().live()) {
      // Every block still live at teardown must carry a nonzero owner; one with owner 0 is
      // reported by its name. The check runs before the base TearDown.
      EXPECT_NE(block.owner, PluginRef{0}) << "host memory block held: " << block.name;
    }
    LiveCopyFixture::TearDown();
  }

  // A listed symbol named exactly name, whose definition is a copy of art (none: empty).
  PatternHandle namedSymbol(const std::string& name, ArtHandle art = 0) {
    // EXPECT rather than ASSERT, so a failing call still returns a handle (0 if creation failed)
    // and the test goes on. Passing true gives the listed symbol that the comment above promises.
    PatternHandle symbol = 0;
    EXPECT_EQ(suite::symbol->newSymbolPattern(art, true, &symbol), HOST_NO_ERR);
    EXPECT_EQ(suite::symbol->setSymbolPatternName(symbol, name.c_str()), HOST_NO_ERR) << name;
    return symbol;
  }
  // Both read the host's document model directly rather than going through the symbol suite.
  std::string nameOf(PatternHandle symbol) { return documents().symbol(symbol).name; }
  bool listed(PatternHandle symbol) { return documents().symbol(symbol).listed; }
  // The symbols of the document, oldest first.
  Symbols symbols() {
    // Only patterns flagged as symbols count, and swatches in the same list are skipped. The order
    // follows the document's pattern list.
    Symbols found;
    for (const auto& pattern : documents().requireCurrent().patterns) {
      if (pattern->symbol) found.push_back(pattern->handle);
    }
    return found;
  }
  // The symbols made since before.
  Symbols madeSince(const Symbols& before) {
    // Each symbol is looked up linearly in before. The result keeps the order of symbols(), so
    // made[0] is the oldest new symbol.
    Symbols made;
    for (PatternHandle symbol : symbols()) {
      if (std::find(before.begin(), before.end(), symbol) == before.end()) made.push_back(symbol);
    }
    return made;
  }
  // The definition's objects, as their bounds.
  std::vector<HostRect> shapesOf(PatternHandle symbol) {
    // Definitions are compared by the bounds of their children, so a copy matches its source even
    // though every handle differs.
    std::vector<HostRect> shapes;
    for (ArtHandle art : childrenOf(definition(symbol))) shapes.push_back(boundsOf(art));
    return shapes;
  }

  // Calls of the suite function since the host started.
  int64_t callsOf(std::string_view suiteName, std::string_view function) {
    // Finds the call site by suite and function name. Its counter sits at site->index in the
    // host's call vector, and an index past the end of that vector means the function has not been
    // called yet, which gives 0.
    for (const CallSite* site : allCallSites()) {
      if (site->suite == suiteName && site->function == function) {
        const auto& calls = host().faults().calls();
        return site->index < calls.size() ? calls[site->index] : 0;
      }
    }
    // An unknown name fails the test instead of quietly counting 0, which would let a before and
    // after comparison pass.
    ADD_FAILURE() << "no suite function " << function;
    return 0;
  }

  std::vector<std::string> alerts() {
    std::vector<std::string> texts;
    // Every dialog shown must be an alert, and item 2 holds its message.
    for (const ShownDialog& dialog : shown()) {
      EXPECT_EQ(dialog.kind, ShownDialog::Kind::Alert);
      texts.push_back(dialog.textOf(2));
    }
    // Clearing makes each call report only the dialogs shown since the previous call, so a loop
    // case never sees an earlier case's alert.
    host().dialogs().clearShown();
    return texts;
  }

  PatternHandle star_ = 0;
};

// --- newSymbol ---

class NewSymbolTest : public SymbolServicesTest {
 protected:
  // With the current color set to the Star pattern, newSymbol has a symbol to copy.
  // AFailureLeavesNoSymbol resets the kind to test the case without one.
  void SetUp() override {
    SymbolServicesTest::SetUp();
    globals().currentColor.kind = HOST_COLOR_PATTERN;
    globals().currentColor.pattern = star_;
  }
};

// Worked example: an empty typed name with base "Star", already used by star_, gives "Star 2",
// while a free base "Comet" is kept as it is. Typed names of 64 or 300 letters are cut to their
// first 63, which equals letters(63).
TEST_F(NewSymbolTest, ACopyOfTheCurrentSymbolUnderTheTypedNameOrTheBase) {
  struct Case {
    const char* label;
    std::string typed;
    std::string base;
    std::string expected;
  };
  const Case cases[] = {
      {"empty: the base made unique", "", "Star", "Star 2"},
      {"empty: a free base as it is", "", "Comet", "Comet"},
      {"typed", "Planet", "Star", "Planet"},
      {"typed, 63 characters", letters(63), "Star", letters(63)},
      // The name dialog limits its field to 63 characters; longer names are cut the same way.
      {"typed, 64 characters", letters(64), "Star", letters(63)},
      {"typed, 300 characters", letters(300), "Star", letters(63)},
      {"empty: a base of 300 characters", "", letters(300), letters(63)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Symbols before = symbols();
    ASSERT_EQ(morvellan::newSymbol(c.typed.c_str(), c.base.c_str()), HOST_NO_ERR);
    const Symbols made = madeSince(before);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(nameOf(made[0]), c.expected);
    EXPECT_TRUE(listed(made[0]));
    EXPECT_EQ(shapesOf(made[0]), shapesOf(star_));
    EXPECT_NE(definition(made[0]), definition(star_)) << "a copy, not the same art";
    EXPECT_TRUE(alerts().empty());
    // Deleting the made symbol keeps the cases independent. Without it, the 64-character case
    // would find the 63-character name of the case before already taken.
    EXPECT_EQ(suite::symbol->deleteSymbolPattern(made[0]), HOST_NO_ERR);
  }
}

TEST_F(NewSymbolTest, ARefusedNameIsExplainedAndLeavesNoSymbol) {
  // "Planet" is taken here and "Star" is taken by star_, so both typed names meet the name-in-use
  // alert. The tab makes the third name invalid.
  namedSymbol("Planet");
  struct Case {
    const char* typed;
    const char* alert;
  };
  const Case cases[] = {
      {"Star", kNameInUse},
      {"Planet", kNameInUse},
      {"Tab\tbed", kInvalidName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const Symbols before = symbols();
    EXPECT_EQ(morvellan::newSymbol(c.typed, "Star"), kNameRefused);
    EXPECT_EQ(alerts(), std::vector<std::string>{c.alert});
    // A refused name leaves the document's symbols exactly as they were.
    EXPECT_EQ(symbols(), before);
  }

  // Whatever the host's reason, the name dialog asks again.
  host().faults().failCall(SYMBOL_SUITE_NAME, "setSymbolPatternName", 1, kFault);
  // The first setSymbolPatternName call fails with an internal error. The answer is still
  // kNameRefused with the invalid-name alert, not kFault.
  EXPECT_EQ(morvellan::newSymbol("Comet", "Star"), kNameRefused);
  EXPECT_EQ(alerts(), std::vector<std::string>{kInvalidName});
  // The failed rename leaves star_'s name untouched.
  EXPECT_EQ(nameOf(star_), "Star");
}

TEST_F(NewSymbolTest, AFailureLeavesNoSymbol) {
  struct Case {
    const char* suite;
    const char* function;
    const char* typed;
  };
  // The setSymbolPatternBaseName case types an empty name, which is the case where the first test
  // shows the name coming from the base.
  const Case cases[] = {
      {SYMBOL_SUITE_NAME, "newSymbolPattern", "Comet"},
      {PATTERN_SUITE_NAME, "getPatternArt", "Comet"},
      {PATTERN_SUITE_NAME, "setPatternArt", "Comet"},
      {SYMBOL_SUITE_NAME, "setSymbolPatternBaseName", ""},
  };
  // Each case fails the first call of one host function. newSymbol must return that code, leave
  // the symbols as they were and show no alert. Faults are cleared at the end so that the next
  // case starts clean.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    const Symbols before = symbols();
    host().faults().failCall(c.suite, c.function, 1, kFault);
    EXPECT_EQ(morvellan::newSymbol(c.typed, "Star"), kFault);
    EXPECT_EQ(symbols(), before);
    EXPECT_TRUE(alerts().empty());
    host().faults().clear();
  }

  // No current symbol: nothing to copy.
  globals().currentColor.kind = HOST_COLOR_NONE;
  const Symbols before = symbols();
  // When the current color holds no pattern, the answer is a bad-parameter error rather than a
  // host fault.
  EXPECT_EQ(morvellan::newSymbol("Comet", "Star"), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(symbols(), before);
  EXPECT_TRUE(alerts().empty());
}

// --- storeInitialSymbol ---

class StoreInitialSymbolTest : public SymbolServicesTest {
 protected:
  // Builds a live copy whose edit art holds one group with a two-point path. placed_ is the art
  // that storeInitialSymbol copies, and dictionary_ is the live copy's dictionary that the entry
  // is written to.
  void SetUp() override {
    SymbolServicesTest::SetUp();
    liveCopy_ = addLiveCopy(layerGroup(), "live copy");
    placed_ = addGroup(editArt(liveCopy_), "placed copy");
    addPathThrough(placed_, "edited star", {{12, 15}, {13, 16}});
    ASSERT_EQ(suite::art->getDictionary(liveCopy_, &dictionary_), HOST_NO_ERR);
  }
  void TearDown() override {
    // The dictionary reference fetched in SetUp is released before the base teardown runs its
    // check of memory blocks.
    suite::dictionary->release(dictionary_);
    SymbolServicesTest::TearDown();
  }

  HostErr store(PatternHandle source) {
    // Every store uses the same key and the same art, so the cases differ only by their source
    // symbol.
    return storeInitialSymbol(dictionary_, kInitialStateKey, placed_, source);
  }
  // The symbol under the key, or null.
  PatternHandle stored() {
    // An unknown key answers 0, which the failure test uses to show that no entry was written.
    if (!suite::dictionary->isKnown(dictionary_, kInitialStateKey)) return 0;
    EntryRef entry = 0;
    EXPECT_EQ(suite::dictionary->getEntry(dictionary_, kInitialStateKey, &entry), HOST_NO_ERR);
    PatternHandle symbol = 0;
    EXPECT_EQ(suite::entry->toSymbol(entry, &symbol), HOST_NO_ERR);
    // The entry reference is released once its symbol handle has been read.
    suite::entry->release(entry);
    return symbol;
  }

  ArtHandle liveCopy_ = 0;
  ArtHandle placed_ = 0;
  DictionaryRef dictionary_ = 0;
};

TEST_F(StoreInitialSymbolTest, AnUnlistedCopyOfThePlacedArtAfterTheAnnouncement) {
  host().start();  // the sibling plug-in listens from now on
  // The sibling plug-in's reference, used to count the notifier deliveries it received.
  const PluginRef listener = host().plugins().findByName("Kaleidra")->ref;
  const Symbols before = symbols();

  ASSERT_EQ(store(star_), HOST_NO_ERR);
  // Exactly one announcement is delivered for one store.
  EXPECT_EQ(host().notifiers().deliveries(listener, kAllowNotifyEditsNotifier), 1);
  const PatternHandle initial = stored();
  // Exactly one new symbol is made, and it is the one stored under the key.
  EXPECT_EQ(madeSince(before), Symbols{initial});
  // The name is the source's name with "__" appended, so "Star" gives "Star__".
  EXPECT_EQ(nameOf(initial), "Star__");
  EXPECT_FALSE(listed(initial));
  // The definition is a new object with the same bounds as the placed art, while placed_ itself
  // stays as the edit art's only child.
  const ArtHandle copied = definition(initial);
  EXPECT_NE(copied, placed_);
  EXPECT_EQ(boundsOf(copied), boundsOf(placed_));
  EXPECT_EQ(childrenOf(editArt(liveCopy_)), std::vector<ArtHandle>{placed_}) << "the art stays";
  EXPECT_EQ(nameOf(star_), "Star");
}

TEST_F(StoreInitialSymbolTest, NamesStayWithin63Characters) {
  struct Case {
    std::string source;
    std::vector<std::string> taken;
    std::string expected;
  };
  // Worked example: letters(62) is first cut to 61 characters and then gets "__", making 63 in
  // all. When that name is already taken, the host's variant replaces the mark, giving letters(61)
  // + " 2", which is again 63 characters.
  const Case cases[] = {
      {"Comet", {}, "Comet__"},
      {"Moon", {"Moon__"}, "Moon__ 2"},
      {letters(61), {}, letters(61) + "__"},
      // Shortened before "__" is appended, so the mark stays whole.
      {letters(62), {}, letters(61) + "__"},
      {letters(63), {}, letters(61) + "__"},
      // The host's unique variant keeps to 63 characters too.
      {letters(63), {letters(61) + "__"}, letters(61) + " 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const PatternHandle source = namedSymbol(c.source);
    Symbols made{source};
    // The taken names are made before the store, so the host has to pick a unique variant. All
    // handles are collected for deletion.
    for (const std::string& name : c.taken) made.push_back(namedSymbol(name));

    ASSERT_EQ(store(source), HOST_NO_ERR);
    const PatternHandle initial = stored();
    EXPECT_EQ(nameOf(initial), c.expected);
    made.push_back(initial);
    // Deleting every symbol and the entry leaves the next case with no taken names and no stored
    // key.
    for (PatternHandle symbol : made) {
      EXPECT_EQ(suite::symbol->deleteSymbolPattern(symbol), HOST_NO_ERR);
    }
    EXPECT_EQ(suite::dictionary->deleteEntry(dictionary_, kInitialStateKey), HOST_NO_ERR);
  }
}

TEST_F(StoreInitialSymbolTest, AFailureLeavesNoSymbolAndNoEntry) {
  const char* const functions[][2] = {
      {SYMBOL_SUITE_NAME, "getSymbolPatternName"},
      {NOTIFIER_SUITE_NAME, "broadcastNotifier"},
      {SYMBOL_SUITE_NAME, "newSymbolPattern"},
      {SYMBOL_SUITE_NAME, "setSymbolPatternBaseName"},
      {ENTRY_SUITE_NAME, "fromSymbol"},
      {DICTIONARY_SUITE_NAME, "setEntry"},
  };
  // Each listed function fails on its first call. The store must return kFault and leave no new
  // symbol and no entry under the key.
  for (const auto& [suiteName, function] : functions) {
    SCOPED_TRACE(function);
    const Symbols before = symbols();
    host().faults().failCall(suiteName, function, 1, kFault);
    EXPECT_EQ(store(star_), kFault);
    EXPECT_EQ(symbols(), before);
    EXPECT_EQ(stored(), 0u);
    host().faults().clear();
  }

  // The announcement comes before the symbol is made.
  const int64_t made = callsOf(SYMBOL_SUITE_NAME, "newSymbolPattern");
  host().faults().failCall(NOTIFIER_SUITE_NAME, "broadcastNotifier", 1, kFault);
  EXPECT_EQ(store(star_), kFault);
  EXPECT_EQ(callsOf(SYMBOL_SUITE_NAME, "newSymbolPattern"), made);
}

}  // namespace
}  // namespace refhost::testing
