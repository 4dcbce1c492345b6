// The initial state of a live copy made from a pattern: a private pattern without a swatch, named
// after the source with "__" within 63 characters, holding the placed tile art as the source
// holds it, and referred to by the live copy's dictionary alone.
#include "swatches/initial_pattern.h"

#include "livecopy/record_keys.h"
#include "pattern_fixture.h"
#include "plugin/host_codes.h"

namespace refhost::testing {
namespace {

using namespace morvellan;

constexpr HostErr kFault = HOST_ERR_INTERNAL;

class InitialPatternTest : public PatternFixture {
 protected:
  void SetUp() override {
    PatternFixture::SetUp();
    liveCopy_ = addLiveCopy(layerGroup(), "live copy");
  }

  // A source pattern of the name with a tile rectangle and a shape across its top, and a copy
  // of its art placed in the live copy's edit art as Make places it.
  PatternHandle source(const std::string& name) {
    const ArtHandle tile = addGroup(layerGroup(), "tile art");
    addShape(tile, "across the top", {{80, 90}, {130, 90}, {130, 140}});
    addRectangle(tile, "tile", HostRect{0, 100, 100, 0});
    const PatternHandle pattern = namedPattern(name, tile);
    EXPECT_EQ(suite::art->disposeArt(tile), HOST_NO_ERR);
    EXPECT_EQ(suite::art->setInsertionPoint(editArt(liveCopy_), PLACE_INSIDE_ON_TOP), HOST_NO_ERR);
    EXPECT_EQ(suite::pattern->insertPatternArt(pattern, &placed_), HOST_NO_ERR);
    return pattern;
  }

  HostErr store(PatternHandle from) {
    DictionaryRef dictionary = 0;
    EXPECT_EQ(suite::art->getDictionary(liveCopy_, &dictionary), HOST_NO_ERR);
    const HostErr result = storeInitialPattern(dictionary, kInitialStateKey, placed_, from);
    suite::dictionary->release(dictionary);
    return result;
  }
  // The pattern the live copy's entry refers to; null when there is no entry.
  PatternHandle stored() {
    DictionaryRef dictionary = 0;
    EXPECT_EQ(suite::art->getDictionary(liveCopy_, &dictionary), HOST_NO_ERR);
    PatternHandle pattern = 0;
    if (suite::dictionary->isKnown(dictionary, kInitialStateKey)) {
      EntryRef entry = 0;
      EXPECT_EQ(suite::dictionary->getEntry(dictionary, kInitialStateKey, &entry), HOST_NO_ERR);
      EXPECT_EQ(suite::entry->toPattern(entry, &pattern), HOST_NO_ERR);
      suite::entry->release(entry);
    }
    suite::dictionary->release(dictionary);
    return pattern;
  }

  ArtHandle liveCopy_ = 0;
  ArtHandle placed_ = 0;
};

TEST_F(InitialPatternTest, APrivateCopyOfTheSourceIsReferredToByTheLiveCopy) {
  const PatternHandle stripes = source("Stripes");
  const size_t swatchesBefore = swatchCount();
  ASSERT_EQ(store(stripes), HOST_NO_ERR);
  const PatternHandle initial = stored();
  ASSERT_NE(initial, 0u);
  ASSERT_NE(initial, stripes);
  EXPECT_EQ(nameOf(initial), "Stripes__");
  EXPECT_EQ(swatchCount(), swatchesBefore) << "no swatch";
  EXPECT_TRUE(sameAnchors(anchorsIn(patternArt(initial)), anchorsIn(patternArt(stripes))))
      << "the same tile art as the source, though its art stands out of the tile";
  EXPECT_EQ(childrenOf(editArt(liveCopy_)), std::vector<ArtHandle>{placed_})
      << "the placed art stays, and no working copy";
  EXPECT_TRUE(shown().empty());

  // A second live copy of the same source gets the host's unique variant.
  ASSERT_EQ(store(stripes), HOST_NO_ERR);
  EXPECT_EQ(nameOf(stored()), "Stripes__ 2");
}

TEST_F(InitialPatternTest, LongSourceNamesAreShortenedToTakeTheMarkWithinSixtyThreeCharacters) {
  const std::string kept61(61, 'a');
  const struct {
    std::string source;
    std::string first;
    std::string second;
  } cases[] = {
      {std::string(61, 'a'), kept61 + "__", kept61 + " 2"},
      {std::string(62, 'b'), std::string(61, 'b') + "__", std::string(61, 'b') + " 2"},
      {std::string(63, 'c'), std::string(61, 'c') + "__", std::string(61, 'c') + " 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source.size());
    const PatternHandle from = source(c.source);
    ASSERT_EQ(store(from), HOST_NO_ERR);
    EXPECT_EQ(nameOf(stored()), c.first);
    ASSERT_EQ(store(from), HOST_NO_ERR);
    EXPECT_EQ(nameOf(stored()), c.second);
  }
}

TEST_F(InitialPatternTest, AFailureLeavesNoPatternThatNothingRefersTo) {
  const struct {
    const char* suite;
    const char* function;
    HostErr fault;
    HostErr result;
  } cases[] = {
      {"AI Pattern Suite", "getPatternName", kFault, kFault},
      {"AI Pattern Suite", "newPatternName", kFault, kFault},
      {"AI Pattern Suite", "newPattern", kFault, kFault},
      {"AI Pattern Suite", "setPatternName", kFault, kFault},
      {"AI Pattern Suite", "setPatternArt", HOST_ERR_CANNOT_TILE, kAlertShown},
      {"AI Entry Suite", "fromPattern", kFault, kFault},
      {"AI Dictionary Suite", "setEntry", kFault, kFault},
  };
  const PatternHandle stripes = source("Stripes");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    const std::vector<PatternHandle> before = patterns();
    host().faults().failCall(c.suite, c.function, 1, c.fault);
    EXPECT_EQ(store(stripes), c.result);
    host().faults().clear();
    EXPECT_EQ(patterns(), before);
    EXPECT_EQ(stored(), 0u);
  }
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].textOf(2), "The art contains elements that cannot be used in patterns.");
}

}  // namespace
}  // namespace refhost::testing
