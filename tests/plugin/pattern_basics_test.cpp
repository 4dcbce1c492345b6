// The small pattern operations: names read and written through the host's counted strings and
// kept within their 64-byte buffers, names made unique, art copied between patterns, and the
// tests of paint and style that decide what a tile may lose.
#include "swatches/pattern_basics.h"

#include <cstring>

#include "pattern_fixture.h"
#include "plugin/globals.h"

namespace refhost::testing {
namespace {

using namespace morvellan;

class PatternBasicsTest : public PatternFixture {};

TEST_F(PatternBasicsTest, NamesOfEveryLengthCrossIntactAndLeaveTheCallersBufferReadable) {
  // 63 is the longest name that still leaves room for the terminator in a 64-byte buffer. Each
  // name is written, then read back from the host's record and through getPatternName.
  for (size_t length : {size_t{1}, size_t{62}, size_t{63}}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    const PatternHandle pattern = emptyPattern();
    char buffer[kNameLength] = {};
    std::memcpy(buffer, name.data(), name.size());
    ASSERT_EQ(setPatternName(pattern, buffer), HOST_NO_ERR);
    EXPECT_EQ(nameOf(pattern), name);
    EXPECT_EQ(std::string(buffer), name) << "the caller's buffer still holds the plain name";

    char read[kNameLength];
    // Filling read with 'x' first means that a missing terminator would show up as extra
    // characters in the compared string.
    std::memset(read, 'x', sizeof read);
    ASSERT_EQ(getPatternName(pattern, read), HOST_NO_ERR);
    EXPECT_EQ(std::string(read), name);
    ASSERT_EQ(suite::pattern->deletePattern(pattern), HOST_NO_ERR);
  }
}

// Sixty-four bytes with no terminator: setPatternName must refuse them with
// HOST_ERR_BAD_PARAMETER, and the pattern keeps "Stripes".
TEST_F(PatternBasicsTest, AFullBufferWithoutTerminatorIsRefusedAsANameNotReadPast) {
  const PatternHandle pattern = namedPattern("Stripes");
  char buffer[kNameLength];
  std::memset(buffer, 'n', sizeof buffer);
  EXPECT_EQ(setPatternName(pattern, buffer), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(nameOf(pattern), "Stripes");
}

TEST_F(PatternBasicsTest, AFailedReadLeavesAnEmptyName) {
  const PatternHandle pattern = namedPattern("Stripes");
  // Only the first getPatternName call fails. The caller's buffer must then be emptied rather than
  // keep "stale".
  host().faults().failCall("AI Pattern Suite", "getPatternName", 1, HOST_ERR_INTERNAL);
  char buffer[kNameLength] = "stale";
  EXPECT_EQ(getPatternName(pattern, buffer), HOST_ERR_INTERNAL);
  EXPECT_EQ(std::string(buffer), "");
}

TEST_F(PatternBasicsTest, UniqueNamesStayWithinSixtyThreeCharacters) {
  const std::string long63(63, 'a');
  namedPattern("Stripes");
  namedPattern(long63);
  // The document now holds "Stripes", a 63-character name and "New Pattern". The cases therefore
  // cover a free name, a taken name, an empty name and a name with no room left for a suffix.
  emptyPattern();  // takes "New Pattern"
  const struct {
    std::string name;
    std::string unique;
  } cases[] = {
      {"Checks", "Checks"},
      {"Stripes", "Stripes 2"},
      {"", "New Pattern 2"},
      {long63, std::string(61, 'a') + " 2"},
  };
  // The taken 63-character name is cut to 61 characters before " 2" is added, which makes 63
  // again. The empty name falls back to "New Pattern", which is taken, so it becomes "New Pattern
  // 2".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    char buffer[kNameLength] = {};
    std::memcpy(buffer, c.name.data(), c.name.size());
    ASSERT_EQ(makeUniquePatternName(buffer), HOST_NO_ERR);
    EXPECT_EQ(std::string(buffer), c.unique);
  }
}

TEST_F(PatternBasicsTest, CopiedArtBelongsToTheTargetAlone) {
  const ArtHandle art = addGroup(layerGroup(), "art");
  addShape(art, "shape", {{0, 0}, {10, 0}, {10, 10}});
  const PatternHandle from = namedPattern("From", art);
  const PatternHandle to = namedPattern("To");
  ASSERT_EQ(copyPatternArt(from, to), HOST_NO_ERR);
  // The target gets its own art handle, and both patterns still hold "shape": the copy neither
  // moves nor shares the source's art.
  EXPECT_NE(patternArt(to), patternArt(from));
  EXPECT_EQ(childNames(patternArt(to)), (std::vector<std::string>{"shape"}));
  EXPECT_EQ(childNames(patternArt(from)), (std::vector<std::string>{"shape"}));

  const PatternHandle symbol = newSymbol(art);
  ASSERT_EQ(copyPatternArt(from, symbol), HOST_NO_ERR) << "symbols take pattern art too";
  EXPECT_EQ(childNames(definition(symbol)), (std::vector<std::string>{"shape"}));
}

// Only a fill or a stroke makes a path painted, and groups always count as unpainted. Effects
// alone decide whether the style is plain.
TEST_F(PatternBasicsTest, PaintAndStyleDecideWhatShowsNothing) {
  enum Paint { kFilled, kStroked, kNoPaint };
  const struct {
    const char* what;
    int16_t type;
    Paint paint;
    bool effects;
    bool unpainted;
    bool plain;
  } cases[] = {
      {"filled path", ART_TYPE_PATH, kFilled, false, false, true},
      {"stroked path", ART_TYPE_PATH, kStroked, false, false, true},
      {"unpainted path", ART_TYPE_PATH, kNoPaint, false, true, true},
      {"unpainted path with effects", ART_TYPE_PATH, kNoPaint, true, true, false},
      {"unpainted compound path", ART_TYPE_COMPOUND_PATH, kNoPaint, false, true, true},
      {"group", ART_TYPE_GROUP, kNoPaint, false, true, true},
      {"group with effects", ART_TYPE_GROUP, kNoPaint, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ArtHandle art = add(c.type, layerGroup(), c.what);
    // Groups have no path style, so only paths and compound paths get their fill and stroke set.
    // With kNoPaint, both are cleared.
    if (c.type != ART_TYPE_GROUP) {
      HostPathStyle style{};
      ASSERT_EQ(suite::pathStyle->getPathStyle(art, &style), HOST_NO_ERR);
      style.fillPaint = c.paint == kFilled;
      style.strokePaint = c.paint == kStroked;
      ASSERT_EQ(suite::pathStyle->setPathStyle(art, &style), HOST_NO_ERR);
    }
    if (c.effects) giveEffects(art);
    EXPECT_EQ(isUnpainted(art), c.unpainted);
    EXPECT_EQ(hasPlainStyle(art), c.plain);
  }
}

TEST_F(PatternBasicsTest, AStyleThatCannotBeReadIsNotPlain) {
  const ArtHandle path = addPath(layerGroup(), "path");
  for (const char* function : {"getArtStyle", "styleHasAttributes"}) {
    SCOPED_TRACE(function);
    // Each style call fails in turn, and hasPlainStyle must answer false. Clearing the faults
    // keeps the first failure out of the second case.
    host().faults().failCall("AI Art Style Suite", function, 1, HOST_ERR_INTERNAL);
    EXPECT_FALSE(hasPlainStyle(path));
    host().faults().clear();
  }
}

}  // namespace
}  // namespace refhost::testing
