// Names of patterns and symbols, and the document's swatch list, as plug-ins reach them.
#include <cstring>

#include "ai_art.h"
#include "ai_pattern.h"
#include "host/document/paint.h"
#include "suite_fixture.h"

namespace refhost::testing {
namespace {

// A counted string is a length byte followed by that many bytes, with no terminator.
std::string fromCounted(const unsigned char* counted) {
  return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

// The length goes in the first byte; the texts used here stay under 256 bytes, so it fits.
std::basic_string<unsigned char> counted(const std::string& text) {
  std::basic_string<unsigned char> result(1, static_cast<unsigned char>(text.size()));
  for (const char c : text) result.push_back(static_cast<unsigned char>(c));
  return result;
}

// Acquires the pattern, symbol and swatch list suites for every test, on top of the base fixture's
// set-up.
class NamesAndSwatchesTest : public SuiteFixture {
 protected:
  void SetUp() override {
    SuiteFixture::SetUp();
    patterns_ = acquire<PatternSuite>(PATTERN_SUITE_NAME, PATTERN_SUITE_VERSION);
    symbols_ = acquire<SymbolSuite>(SYMBOL_SUITE_NAME, SYMBOL_SUITE_VERSION);
    swatches_ = acquire<SwatchListSuite>(SWATCH_LIST_SUITE_NAME, SWATCH_LIST_SUITE_VERSION);
  }
  // Expects success; on failure the handle is left at 0.
  PatternHandle newPattern() {
    PatternHandle pattern = 0;
    EXPECT_EQ(patterns_->newPattern(&pattern), HOST_NO_ERR);
    return pattern;
  }
  PatternHandle newSymbol() {
    PatternHandle symbol = 0;
    EXPECT_EQ(symbols_->newSymbolPattern(0, 1, &symbol), HOST_NO_ERR);
    return symbol;
  }

  const PatternSuite* patterns_ = nullptr;
  const SymbolSuite* symbols_ = nullptr;
  const SwatchListSuite* swatches_ = nullptr;
};

// A new pattern's default name is numbered, as in "New Pattern 2" for the second one. An empty
// name, 64 bytes or a tab is refused, a taken name gets NAME_IN_USE, and 63 bytes is allowed.
TEST_F(NamesAndSwatchesTest, PatternNamesAreCountedStringsAndTakenNamesAreRefused) {
  const PatternHandle first = newPattern();
  const PatternHandle second = newPattern();
  // 256 bytes hold any counted string: the length byte plus up to 255 bytes.
  unsigned char name[256];
  ASSERT_EQ(patterns_->getPatternName(second, name), HOST_NO_ERR);
  EXPECT_EQ(fromCounted(name), "New Pattern 2");

  const struct {
    std::string name;
    HostErr result;
  } cases[] = {
      {"Stripes", HOST_NO_ERR},
      {"New Pattern 2", HOST_ERR_NAME_IN_USE},
      {"", HOST_ERR_BAD_PARAMETER},
      {std::string(63, 'x'), HOST_NO_ERR},
      {std::string(64, 'x'), HOST_ERR_BAD_PARAMETER},
      {"tab\there", HOST_ERR_BAD_PARAMETER},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(patterns_->setPatternName(first, counted(c.name).data()), c.result) << c.name;
  }
  ASSERT_EQ(patterns_->getPatternName(first, name), HOST_NO_ERR);
  // 63 x's was the last name accepted; the 64-byte and tab cases after it were refused without
  // touching it.
  EXPECT_EQ(fromCounted(name), std::string(63, 'x')) << "a refused name changes nothing";

  // A symbol may share a pattern's name; symbols are refused with their own code.
  const PatternHandle symbol = newSymbol();
  const PatternHandle other = newSymbol();
  EXPECT_EQ(symbols_->setSymbolPatternName(symbol, "New Pattern 2"), HOST_NO_ERR);
  EXPECT_EQ(symbols_->setSymbolPatternName(other, "New Pattern 2"), HOST_ERR_SYMBOL_NAME_IN_USE);
  EXPECT_EQ(patterns_->setPatternName(other, counted("New Pattern 2").data()),
            HOST_ERR_SYMBOL_NAME_IN_USE)
      << "the pattern calls take symbols, under the symbols' rules";
  // 8 bytes hold 7 characters and the terminator.
  char symbolName[8];
  ASSERT_EQ(symbols_->getSymbolPatternName(symbol, symbolName, sizeof symbolName), HOST_NO_ERR);
  EXPECT_STREQ(symbolName, "New Pat") << "cut short to the buffer";
}

// newPatternName writes a unique name of at most maxLength bytes into the buffer. An untaken base
// is kept, a taken one gets " 2", and an empty base is treated like "New Pattern".
TEST_F(NamesAndSwatchesTest, UniqueNamesStayWithinTheLengthAsked) {
  newPattern();                              // "New Pattern"
  const PatternHandle taken = newPattern();  // renamed: "New Pattern 2" is free again
  ASSERT_EQ(patterns_->setPatternName(taken, counted(std::string(63, 'a')).data()), HOST_NO_ERR);
  const struct {
    std::string base;
    int32_t maxLength;
    std::string unique;
  } cases[] = {
      {"Fresh", 63, "Fresh"},
      {"", 63, "New Pattern 2"},
      {"New Pattern", 63, "New Pattern 2"},
      {std::string(63, 'a'), 63, std::string(61, 'a') + " 2"},
      {"New Pattern", 5, "New P"},
  };
  for (const auto& c : cases) {
    // The buffer holds the base cut to maxLength, padded with NULs to maxLength + 1 bytes so the
    // terminator fits.
    std::string buffer = c.base.substr(0, static_cast<size_t>(c.maxLength));
    buffer.resize(static_cast<size_t>(c.maxLength) + 1, '\0');
    ASSERT_EQ(patterns_->newPatternName(buffer.data(), c.maxLength), HOST_NO_ERR) << c.base;
    EXPECT_EQ(std::string(buffer.data()), c.unique) << c.base;
  }

  const PatternHandle symbol = newSymbol();
  ASSERT_EQ(symbols_->setSymbolPatternBaseName(symbol, "New Symbol"), HOST_NO_ERR);
  EXPECT_EQ(documents().pattern(symbol).name, "New Symbol") << "its own name is not taken";
  EXPECT_EQ(symbols_->setSymbolPatternBaseName(symbol, "tab\there"), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(documents().pattern(symbol).name, "New Symbol") << "a refused base changes nothing";
  // Shortening never cuts a character in two: 62 bytes of "é" pairs leave room for " 2".
  std::string accents;
  for (int i = 0; i < 31; ++i) accents += "\xC3\xA9";
  const PatternHandle first = newSymbol();
  ASSERT_EQ(symbols_->setSymbolPatternName(first, accents.c_str()), HOST_NO_ERR);
  const PatternHandle second = newSymbol();
  ASSERT_EQ(symbols_->setSymbolPatternBaseName(second, accents.c_str()), HOST_NO_ERR);
  // The 31 two-byte pairs are 62 bytes, and adding " 2" makes 64, over 63; cutting to 61 would
  // split a pair, so the base is cut to 60 bytes, that is 30 whole characters.
  EXPECT_EQ(documents().pattern(second).name, accents.substr(0, 60) + " 2");
  const PatternHandle another = newSymbol();
  ASSERT_EQ(symbols_->setSymbolPatternBaseName(another, std::string(300, 's').c_str()),
            HOST_NO_ERR);
  // A 300-byte base is cut to 63 bytes, and since nothing holds that name, no suffix is added.
  EXPECT_EQ(documents().pattern(another).name, std::string(63, 's'));
}

// Index -1 appends and index 0 inserts at the front, so the list ends up first, red, stripes, and
// the swatch at index 1 is red.
TEST_F(NamesAndSwatchesTest, TheSwatchListKeepsColoursByPosition) {
  const PatternHandle pattern = newPattern();
  ASSERT_EQ(patterns_->setPatternName(pattern, counted("Stripes").data()), HOST_NO_ERR);
  SwatchHandle red = 0, stripes = 0, first = 0;
  ASSERT_EQ(swatches_->insertNthSwatch(0, -1, &red), HOST_NO_ERR);
  const HostColor plain = rgbColor(1, 0, 0);
  ASSERT_EQ(swatches_->setSwatchColor(red, &plain), HOST_NO_ERR);
  ASSERT_EQ(swatches_->setSwatchName(red, "Red"), HOST_NO_ERR);
  ASSERT_EQ(swatches_->insertNthSwatch(0, -1, &stripes), HOST_NO_ERR);
  const HostColor patterned = patternColor(pattern);
  ASSERT_EQ(swatches_->setSwatchColor(stripes, &patterned), HOST_NO_ERR);
  ASSERT_EQ(swatches_->insertNthSwatch(0, 0, &first), HOST_NO_ERR);

  SwatchHandle found = 0;
  ASSERT_EQ(swatches_->findSwatch(0, "Stripes", &found), HOST_NO_ERR);
  EXPECT_EQ(found, stripes) << "an unnamed pattern swatch goes by its pattern's name";
  ASSERT_EQ(swatches_->findSwatch(0, "Nothing", &found), HOST_NO_ERR);
  // A name that matches nothing still succeeds, but yields handle 0.
  EXPECT_EQ(found, 0u);
  ASSERT_EQ(swatches_->findSwatch(0, "", &found), HOST_NO_ERR);
  EXPECT_EQ(found, 0u) << "the unnamed, unpatterned swatch goes by no name";
  SwatchHandle nth = 0;
  ASSERT_EQ(swatches_->getNthSwatch(0, 1, &nth), HOST_NO_ERR);
  EXPECT_EQ(nth, red);

  // pattern + 99 names no pattern, so the colour is refused and first's colour stays unset.
  HostColor refused = patternColor(pattern + 99);
  EXPECT_EQ(swatches_->setSwatchColor(first, &refused), HOST_ERR_BAD_PARAMETER);
  HostColor read{};
  ASSERT_EQ(swatches_->getSwatchColor(first, &read), HOST_NO_ERR);
  EXPECT_EQ(read.kind, HOST_COLOR_NONE);

  ASSERT_EQ(swatches_->removeSwatch(0, red), HOST_NO_ERR);
  int32_t count = 0;
  ASSERT_EQ(swatches_->countSwatches(0, &count), HOST_NO_ERR);
  EXPECT_EQ(count, 2);
  // red's handle is stale once it is removed, so reading it is refused and counted as a misuse.
  EXPECT_EQ(swatches_->getSwatchColor(red, &read), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("AI Swatch List Suite.getSwatchColor"), 1u);
  // Index 7 lies past the two remaining swatches.
  EXPECT_EQ(swatches_->insertNthSwatch(0, 7, &found), HOST_ERR_BAD_PARAMETER);

  // A swatch whose pattern is gone shows no colour and goes by no name.
  ASSERT_EQ(patterns_->deletePattern(pattern), HOST_NO_ERR);
  ASSERT_EQ(swatches_->getSwatchColor(stripes, &read), HOST_NO_ERR);
  EXPECT_EQ(read.kind, HOST_COLOR_NONE);
}

}  // namespace
}  // namespace refhost::testing
