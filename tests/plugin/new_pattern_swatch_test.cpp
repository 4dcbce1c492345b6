// The New command for a pattern swatch: the new pattern's name (typed, derived from the base
// swatch, cut to 63 characters), the new swatch's placement, the alerts for refused names, and
// what a failure leaves behind.
#include "swatches/new_pattern_swatch.h"

#include <cstring>

#include "pattern_fixture.h"
#include "plugin/host_codes.h"

namespace refhost::testing {
namespace {

using namespace morvellan;

// The code the faked host calls answer with when they are made to fail; a failing New must hand
// back this same code.
constexpr HostErr kFault = HOST_ERR_INTERNAL;
// The two alert texts, compared below with the text in item 2 of the alert that was shown.
const std::string kInUse = "That name is already in use. Please choose another.";
const std::string kInvalid = "Invalid name. Please choose another.";

// Each test starts with one pattern named Stripes whose art is a single shape. The group the art
// was built in is disposed afterwards, so the pattern must keep art of its own.
class NewPatternSwatchTest : public PatternFixture {
 protected:
  void SetUp() override {
    PatternFixture::SetUp();
    const ArtHandle art = addGroup(layerGroup(), "art");
    addShape(art, "shape", {{0, 0}, {10, 0}, {10, 10}});
    source_ = namedPattern("Stripes", art);
    ASSERT_EQ(suite::art->disposeArt(art), HOST_NO_ERR);
  }

  // A swatch of the source pattern, placed other than by default.
  HostColor addBaseSwatch() {
    // Every placement field is set away from its default, so a new swatch that copies this
    // placement can be told apart from one that got the defaults.
    HostColor color{};
    color.kind = HOST_COLOR_PATTERN;
    color.pattern = source_;
    color.shiftDistance = 5;
    color.shiftAngle = 45;
    color.scale = HostPoint{50, 25};
    color.rotate = 30;
    color.reflect = 1;
    color.reflectAngle = 15;
    color.shearAngle = 10;
    color.shearAxis = 20;
    color.transform = HostMatrix{2, 0, 0, 2, 7, 8};
    // Without a name the swatch goes by its pattern's name, here Stripes.
    addSwatch(color, nullptr);
    return color;
  }
  // A plain colour swatch that goes by the source pattern's name.
  void addColourSwatchNamedLikeTheSource() {
    // An RGB swatch called Stripes: it shares the base name, but it is no pattern swatch.
    HostColor color{};
    color.kind = HOST_COLOR_RGB;
    color.red = 1;
    addSwatch(color, "Stripes");
  }
  void addSwatch(const HostColor& color, const char* name) {
    SwatchHandle swatch = 0;
    ASSERT_EQ(suite::swatchList->insertNthSwatch(0, -1, &swatch), HOST_NO_ERR);
    ASSERT_EQ(suite::swatchList->setSwatchColor(swatch, &color), HOST_NO_ERR);
    if (name != nullptr) {
      ASSERT_EQ(suite::swatchList->setSwatchName(swatch, name), HOST_NO_ERR);
    }
  }

  // New swatches and patterns land at the end of their lists, so the last one is the newest.
  const Swatch& lastSwatch() { return *document().swatches.back(); }
  PatternHandle newest() { return patterns().back(); }

  // No pattern and no swatch beyond those there were.
  void expectNothingLeft(size_t patternsBefore, size_t swatchesBefore) {
    EXPECT_EQ(patterns().size(), patternsBefore);
    EXPECT_EQ(swatchCount(), swatchesBefore);
  }

  PatternHandle source_ = 0;
};

// The placement a new swatch gets when nothing is copied: no shift, scale 100 by 100, no rotation,
// reflection or shear, and the identity matrix.
void expectDefaultPlacement(const HostColor& color) {
  EXPECT_EQ(color.shiftDistance, 0);
  EXPECT_EQ(color.shiftAngle, 0);
  EXPECT_EQ(color.scale, (HostPoint{100, 100}));
  EXPECT_EQ(color.rotate, 0);
  EXPECT_EQ(color.reflect, 0);
  EXPECT_EQ(color.reflectAngle, 0);
  EXPECT_EQ(color.shearAngle, 0);
  EXPECT_EQ(color.shearAxis, 0);
  EXPECT_EQ(color.transform, (HostMatrix{1, 0, 0, 1, 0, 0}));
}

TEST_F(NewPatternSwatchTest, AnEmptyNameFollowsTheBaseSwatchOrTheDefaults) {
  enum Base { kNoSwatch, kPatternSwatch, kColourSwatch };
  const struct {
    const char* what;
    Base base;
    bool useBaseSwatch;
    const char* name;
    bool basePlacement;
  } cases[] = {
      {"a pattern swatch of the base name", kPatternSwatch, true, "Stripes 2", true},
      {"a colour swatch of the base name", kColourSwatch, true, "Stripes 2", false},
      {"no swatch of the base name", kNoSwatch, true, "New Pattern", false},
      {"the base swatch not to be used", kPatternSwatch, false, "New Pattern", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the source pattern alone and no swatches. Otherwise the Stripes 2 made
    // by the first case would still be there in the second, and that name would be taken.
    for (const auto& pattern : patterns()) {
      if (pattern != source_) {
        ASSERT_EQ(suite::pattern->deletePattern(pattern), HOST_NO_ERR);
      }
    }
    // Removes the front swatch until the list is empty.
    while (swatchCount() > 0) {
      ASSERT_EQ(suite::swatchList->removeSwatch(0, document().swatches.front()->handle),
                HOST_NO_ERR);
    }
    HostColor base{};
    if (c.base == kPatternSwatch) base = addBaseSwatch();
    if (c.base == kColourSwatch) addColourSwatchNamedLikeTheSource();
    // Counted after the base swatch is added, so the only swatch beyond this count is the one New
    // makes.
    const size_t swatchesBefore = swatchCount();

    // No name is typed, and Stripes is the base name. Following the cases: if a swatch of that
    // name exists and the base swatch may be used, the name is Stripes 2; with no such swatch, or
    // with the base swatch not to be used, it is New Pattern.
    ASSERT_EQ(newPatternSwatch(source_, "", "Stripes", c.useBaseSwatch), HOST_NO_ERR);
    const PatternHandle made = newest();
    ASSERT_NE(made, source_);
    EXPECT_EQ(nameOf(made), c.name);
    EXPECT_EQ(childNames(patternArt(made)), (std::vector<std::string>{"shape"}));
    // The new pattern holds a copy of the source's art, not the same art object.
    EXPECT_NE(patternArt(made), patternArt(source_));

    ASSERT_EQ(swatchCount(), swatchesBefore + 1);
    const Swatch& swatch = lastSwatch();
    EXPECT_EQ(swatch.name, "") << "the swatch goes by its pattern's name";
    EXPECT_EQ(host().documents().swatchName(swatch), c.name);
    EXPECT_EQ(swatch.color.kind, HOST_COLOR_PATTERN);
    EXPECT_EQ(swatch.color.pattern, made);
    if (c.basePlacement) {
      // Only the pattern differs from the base swatch's colour. A colour swatch of the base name
      // gives the name but no placement, as the second case shows.
      HostColor expected = base;
      expected.pattern = made;
      EXPECT_EQ(std::memcmp(&swatch.color, &expected, sizeof expected), 0);
    } else {
      expectDefaultPlacement(swatch.color);
    }
    EXPECT_TRUE(shown().empty());
  }
}

TEST_F(NewPatternSwatchTest, ATypedNameIsTakenAsItIsCutToSixtyThreeCharacters) {
  const std::string name62(62, 'n');
  const std::string name63(63, 'n');
  const struct {
    const char* what;
    std::string typed;
    std::string name;
  } cases[] = {
      {"short", "Checks", "Checks"},
      {"62 characters", name62, name62},
      {"63 characters", std::string(63, 'a'), std::string(63, 'a')},
      {"64 characters", std::string(64, 'b'), std::string(63, 'b')},
      {"300 characters", std::string(300, 'c'), std::string(63, 'c')},
      // A cut never splits a character: the two bytes of the 63rd go whole.
      {"a character across the cut", std::string(62, 'd') + "\xC3\xA9", std::string(62, 'd')},
  };
  // The cases run without a reset, so their names pile up. Each expected name differs from all
  // those before it, so none is refused as in use.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t swatchesBefore = swatchCount();
    ASSERT_EQ(newPatternSwatch(source_, c.typed.c_str(), "Stripes", true), HOST_NO_ERR);
    EXPECT_EQ(nameOf(newest()), c.name);
    EXPECT_EQ(swatchCount(), swatchesBefore + 1);
  }
  EXPECT_TRUE(shown().empty());
}

TEST_F(NewPatternSwatchTest, ARefusedNameIsExplainedAndLeavesNothing) {
  const struct {
    const char* what;
    const char* typed;
    const std::string& alert;
  } cases[] = {
      {"a name another pattern has", "Stripes", kInUse},
      {"a name with a control character", "Tab\tName", kInvalid},
  };
  // Stripes is refused as a new name because the source pattern already has it, whether or not
  // this swatch exists.
  addBaseSwatch();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host().dialogs().clearShown();
    const size_t patternsBefore = patterns().size();
    const size_t swatchesBefore = swatchCount();
    // A refused name shows exactly one alert and leaves the pattern and swatch counts as they
    // were.
    EXPECT_EQ(newPatternSwatch(source_, c.typed, "Stripes", true), kNameRefused);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].kind, ShownDialog::Kind::Alert);
    EXPECT_EQ(shown()[0].textOf(2), c.alert);
    expectNothingLeft(patternsBefore, swatchesBefore);
  }
}

TEST_F(NewPatternSwatchTest, AFailureTakesTheNewPatternAndSwatchAwayAgain) {
  const struct {
    const char* suite;
    const char* function;
  } cases[] = {
      {"AI Swatch List Suite", "findSwatch"},     {"AI Swatch List Suite", "getSwatchColor"},
      {"AI Pattern Suite", "newPatternName"},     {"AI Pattern Suite", "newPattern"},
      {"AI Pattern Suite", "getPatternArt"},      {"AI Pattern Suite", "setPatternArt"},
      {"AI Swatch List Suite", "setSwatchColor"}, {"AI Swatch List Suite", "insertNthSwatch"},
  };
  addBaseSwatch();
  // One host call at a time is made to fail. Whichever step fails, the pattern and swatch made up
  // to then are gone again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    const size_t patternsBefore = patterns().size();
    const size_t swatchesBefore = swatchCount();
    host().faults().failCall(c.suite, c.function, 1, kFault);
    EXPECT_EQ(newPatternSwatch(source_, "", "Stripes", true), kFault);
    // The fault is cleared so that the next case starts with every call working.
    host().faults().clear();
    expectNothingLeft(patternsBefore, swatchesBefore);
  }
  // Failures give back the error code but show no alert.
  EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace refhost::testing
