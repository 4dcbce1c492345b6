// What the selection offers the palette, for selections made in the host with the selection tool
// (whole objects) and the direct selection tool (one object alone): patterns of fills and
// strokes, symbol instances and symbol sets, live copies and what lies inside them, containers,
// the insertion point when nothing is selected, and failures of the host along the way.
#include "swatches/selection_summary.h"

#include "host/actions/selection_actions.h"
#include "host/plugins/plugin_classes.h"
#include "live_copy_fixture.h"

namespace refhost::testing {
namespace {

using namespace morvellan;
using Arts = std::vector<ArtHandle>;

// The code every injected host failure returns, so a test can tell that summarizeSelection passed
// it through unchanged.
constexpr HostErr kFault = HOST_ERR_INTERNAL;

// How the user selected: objects whole with the selection tool, one object alone with the
// direct selection tool, or nothing.
enum class Tool { Whole, Direct, None };

// How one side of a path (fill or stroke) is set up: painted says whether the side is drawn, and
// pattern may be set even when it is not, as the unpainted fill of unpaintedPStrokeQ_ shows.
struct Paint {
  bool painted;
  PatternHandle pattern;  // null: a plain colour
};

class SelectionSummaryTest : public LiveCopyFixture {
 protected:
  // One layer holding, front to back, every kind of art a selection can offer.
  void SetUp() override {
    LiveCopyFixture::SetUp();
    // Each pattern and symbol is recorded by name in patternNames_, so describe can print "pattern
    // P" or "symbol A" instead of a handle.
    p_ = newPatternNamed("P");
    q_ = newPatternNamed("Q");
    a_ = newSymbolNamed("A");
    b_ = newSymbolNamed("B");
    // none draws nothing, plain is drawn in a colour with no pattern, and p and q are drawn with
    // the patterns P and Q.
    const Paint none{false, 0}, plain{true, 0}, p{true, p_}, q{true, q_};

    const ArtHandle layer = layerGroup();
    // Art is added front to back, so filledP_ lies in front of filledQ_. The "front one is kept"
    // cases depend on that order.
    filledP_ = paintedPath(layer, "filled P", p, none);
    filledPAgain_ = paintedPath(layer, "filled P again", p, none);
    filledQ_ = paintedPath(layer, "filled Q", q, none);
    fillPStrokeQ_ = paintedPath(layer, "fill P, stroke Q", p, q);
    strokeQ_ = paintedPath(layer, "stroke Q", none, q);
    plainFillStrokeQ_ = paintedPath(layer, "plain fill, stroke Q", plain, q);
    // The fill keeps pattern P but is not drawn, so the only pattern the summary may offer is the
    // stroke's Q.
    unpaintedPStrokeQ_ = paintedPath(layer, "unpainted fill P, stroke Q", {false, p_}, q);
    instanceA_ = instanceOf(a_, layer, "instance of A");
    instanceB_ = instanceOf(b_, layer, "instance of B");

    group_ = addGroup(layer, "group");
    // The group has no paint of its own. Selecting it whole can only offer this member's P.
    paintedPath(group_, "member of the group", p, none);
    compound_ = add(ART_TYPE_COMPOUND_PATH, layer, "compound path");
    // The compound path is painted Q and its member P, so the expected "pattern P" shows that the
    // container's own paint is skipped.
    paint(compound_, q, none);
    compoundMember_ = paintedPath(compound_, "member of the compound path", p, none);

    liveCopy_ = addLiveCopy(layer, "L1");
    // The edit art holds a path in Q, an instance of B, a group with a path in P and a set of A.
    // Selecting the live copy whole must offer none of these, only the live copy itself.
    const ArtHandle edit = editArt(liveCopy_);
    innerPath_ = paintedPath(edit, "path in the live copy", q, none);
    innerInstance_ = instanceOf(b_, edit, "instance in the live copy");
    paintedPath(addGroup(edit, "group in the live copy"), "path in its group", p, none);
    symbolSet(edit, "set in the live copy", {a_});
    // L2 has an empty edit art. It exists only to compete with L1 when both are selected.
    secondLiveCopy_ = addLiveCopy(layer, "L2");

    setOfA_ = symbolSet(layer, "set of A", {a_});
    setOfAA_ = symbolSet(layer, "set of A and A", {a_, a_});
    setOfAB_ = symbolSet(layer, "set of A and B", {a_, b_});
    // Result art holding more than instances: only the host's usage query can tell.
    setWithGroupOfB_ = symbolSet(layer, "set with a group of B", {});
    instanceOf(b_, addGroup(resultArt(setWithGroupOfB_), "group of B"), "B in a group");
    setWithGroupOfAB_ = symbolSet(layer, "set with a group of A and B", {});
    const ArtHandle groupOfAB = addGroup(resultArt(setWithGroupOfAB_), "group of A and B");
    instanceOf(a_, groupOfAB, "A in a group");
    instanceOf(b_, groupOfAB, "B in a group");
    // Made through addPluginArt rather than newSymbolSet. It has the set's class but not a set's
    // name, and SymbolSets expects "nothing" for it even though it holds an instance of A.
    unnamedSet_ = addPluginArt(layer, host().pluginClasses().symbolSetClass(), "unnamed set");
    instanceOf(a_, resultArt(unnamedSet_), "A in the unnamed set");
    otherPluginArt_ = addPluginArt(layer, addClass("Another class"), "other plug-in art");

    // Added last, so it lies behind all the other art. The failure test selects it to see whether
    // the walk got this far.
    filledQAtTheBack_ = paintedPath(layer, "filled Q at the back", q, none);
  }

  void TearDown() override {
    // Every block the host handed out during a test, on failing paths too, must have been released
    // by now.
    EXPECT_TRUE(host().blocks().live().empty()) << "every list was given back";
    // The base fixture is torn down only after the check, so the host's block list is still there
    // to be read.
    LiveCopyFixture::TearDown();
  }

  PatternHandle newPatternNamed(const std::string& name) {
    PatternHandle pattern = 0;
    EXPECT_EQ(suite::pattern->newPattern(&pattern), HOST_NO_ERR);
    patternNames_[pattern] = name;
    return pattern;
  }
  PatternHandle newSymbolNamed(const std::string& name) {
    PatternHandle symbol = 0;
    EXPECT_EQ(suite::symbol->newSymbolPattern(0, true, &symbol), HOST_NO_ERR);
    patternNames_[symbol] = name;
    return symbol;
  }

  // Reads the current style first, so that only the paint fields change. The pattern handle is
  // written even when a side is not painted, and a non-zero handle switches the colour kind to
  // pattern; otherwise the colour kind is RGB.
  void paint(ArtHandle art, Paint fill, Paint stroke) {
    HostPathStyle style{};
    // An ASSERT here returns from paint early, leaving the art unpainted while the test goes on.
    ASSERT_EQ(suite::pathStyle->getPathStyle(art, &style), HOST_NO_ERR);
    const auto colour = [](HostColor* color, Paint paint) {
      color->kind = paint.pattern != 0 ? HOST_COLOR_PATTERN : HOST_COLOR_RGB;
      color->pattern = paint.pattern;
    };
    style.fillPaint = fill.painted;
    colour(&style.fill.color, fill);
    style.strokePaint = stroke.painted;
    colour(&style.stroke.color, stroke);
    EXPECT_EQ(suite::pathStyle->setPathStyle(art, &style), HOST_NO_ERR);
  }
  ArtHandle paintedPath(ArtHandle parent, const std::string& name, Paint fill, Paint stroke) {
    const ArtHandle path = addPath(parent, name);
    paint(path, fill, stroke);
    return path;
  }
  // The instance is placed at the origin, on the bottom inside parent, and then named so that
  // describe and traces can show it.
  ArtHandle instanceOf(PatternHandle symbol, ArtHandle parent, const std::string& name) {
    ArtHandle instance = 0;
    EXPECT_EQ(suite::symbol->newInstance(symbol, HostPoint{0, 0}, PLACE_INSIDE_ON_BOTTOM, parent,
                                         &instance),
              HOST_NO_ERR);
    return named(instance, name);
  }
  // A symbol set of the host's own class, as the symbol sprayer makes it.
  ArtHandle symbolSet(ArtHandle parent, const std::string& name,
                      const std::vector<PatternHandle>& symbols) {
    // Builds the set directly in the document model rather than through the symbol suite. An empty
    // list gives a set whose result art the caller fills in.
    std::vector<Pattern*> shown;
    for (PatternHandle symbol : symbols) shown.push_back(documents().findPattern(symbol));
    Art& set = documents().newSymbolSet(host().pluginClasses().symbolSetClass(), shown,
                                        Placement::InsideOnBottom, object(parent));
    return named(set.handle, name);
  }

  // The result of findArt is dereferenced without a check, so the handle must name art in the
  // current documents.
  Art& object(ArtHandle art) { return *documents().findArt(art); }

  void select(Tool tool, const Arts& arts) {
    // Tool::Whole replaces the selection with all of arts. Tool::Direct needs exactly one art; if
    // the ASSERT fails, select returns and the earlier selection stays. Tool::None clears the
    // selection.
    switch (tool) {
      case Tool::Whole: {
        std::vector<Art*> objects;
        for (ArtHandle art : arts) objects.push_back(&object(art));
        selectObjects(host(), objects, false);
        break;
      }
      case Tool::Direct:
        ASSERT_EQ(arts.size(), 1u);
        directSelect(host(), object(arts[0]));
        break;
      case Tool::None:
        selectNone(host());
        break;
    }
  }

  // Returns the summary even when the call failed, so a test can check what was noted before the
  // failure.
  SelectionSummary summarize(HostErr expected = HOST_NO_ERR) {
    SelectionSummary summary;
    EXPECT_EQ(summarizeSelection(&summary), expected);
    return summary;
  }

  // The summary in words: "live copy <name>", "pattern P", "symbol A", "conflict", "no list",
  // or "nothing". A candidate without its found flag would show as "<kind> field <name>".
  std::string describe(const SelectionSummary& s) const {
    // Parts are joined with ", " in a fixed order: live copy, pattern, symbol, conflict, no list.
    // For example, L2 found together with a conflict gives "live copy L2, conflict".
    std::vector<std::string> parts;
    const auto candidate = [&](const char* kind, bool found, const std::string& value) {
      if (found)
        parts.push_back(std::string(kind) + " " + value);
      else if (value != "none")
        parts.push_back(std::string(kind) + " field " + value);
    };
    // A zero handle is mapped to "none" before namesOf is called, so an unset live copy field adds
    // no part.
    candidate("live copy", s.liveCopyFound, s.liveCopy == 0 ? "none" : namesOf({s.liveCopy})[0]);
    candidate("pattern", s.patternFound, patternName(s.pattern));
    candidate("symbol", s.symbolFound, patternName(s.symbol));
    if (s.conflict) parts.push_back("conflict");
    if (s.noSelectionList) parts.push_back("no list");
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text.empty() ? "nothing" : text;
  }
  // Any handle that is not recorded, zero included, reads as "none". An unset field whose found
  // flag is false therefore adds nothing.
  std::string patternName(PatternHandle handle) const {
    const auto found = patternNames_.find(handle);
    return found != patternNames_.end() ? found->second : "none";
  }

  struct Case {
    const char* name;
    Tool tool;
    Arts selection;
    const char* expected;
  };
  // All cases run one after another on the same document. Each select replaces the previous
  // selection, and SCOPED_TRACE tags any failure with the case's name.
  void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      select(c.tool, c.selection);
      EXPECT_EQ(describe(summarize()), c.expected);
    }
  }

  PatternHandle p_ = 0, q_ = 0, a_ = 0, b_ = 0;
  ArtHandle filledP_ = 0, filledPAgain_ = 0, filledQ_ = 0, fillPStrokeQ_ = 0, strokeQ_ = 0;
  ArtHandle plainFillStrokeQ_ = 0, unpaintedPStrokeQ_ = 0, instanceA_ = 0, instanceB_ = 0;
  ArtHandle group_ = 0, compound_ = 0, compoundMember_ = 0;
  ArtHandle liveCopy_ = 0, innerPath_ = 0, innerInstance_ = 0, secondLiveCopy_ = 0;
  ArtHandle setOfA_ = 0, setOfAA_ = 0, setOfAB_ = 0, setWithGroupOfB_ = 0, setWithGroupOfAB_ = 0;
  ArtHandle unnamedSet_ = 0, otherPluginArt_ = 0, filledQAtTheBack_ = 0;

 private:
  std::map<PatternHandle, std::string> patternNames_;
};

// The same pattern twice is no conflict, while two different patterns are. Within one path the
// fill is read before the stroke, and a fill that is plain or not drawn gives way to the stroke's
// pattern.
TEST_F(SelectionSummaryTest, PatternsOfFillsAndStrokes) {
  check({
      {"one pattern twice", Tool::Whole, {filledP_, filledPAgain_}, "pattern P"},
      {"two patterns: the front one is kept",
       Tool::Whole,
       {filledQ_, filledP_},
       "pattern P, conflict"},
      {"the fill's pattern before the stroke's", Tool::Whole, {fillPStrokeQ_}, "pattern P"},
      {"a stroke alone", Tool::Whole, {strokeQ_}, "pattern Q"},
      {"a plain fill", Tool::Whole, {plainFillStrokeQ_}, "pattern Q"},
      {"a fill that is not painted", Tool::Whole, {unpaintedPStrokeQ_}, "pattern Q"},
      {"one object alone", Tool::Direct, {filledP_}, "pattern P"},
  });
}

// Unlike patterns and symbols, where the front one is kept, the last of two live copies is kept. A
// live copy and a symbol are both reported with no conflict. Art selected alone inside a live copy
// reports the live copy, never its own Q or B.
TEST_F(SelectionSummaryTest, LiveCopiesAndSymbolInstances) {
  check({
      {"a live copy and what lies inside it", Tool::Whole, {liveCopy_}, "live copy L1"},
      {"a live copy with an instance",
       Tool::Whole,
       {liveCopy_, instanceA_},
       "live copy L1, symbol A"},
      {"two live copies: the last is kept",
       Tool::Whole,
       {liveCopy_, secondLiveCopy_},
       "live copy L2, conflict"},
      // The live copy reads as selected for what its edit art holds; what lies inside is its own.
      {"a path inside a live copy", Tool::Direct, {innerPath_}, "live copy L1"},
      {"an instance inside a live copy", Tool::Direct, {innerInstance_}, "live copy L1"},
      {"two symbols: the front one is kept",
       Tool::Whole,
       {instanceB_, instanceA_},
       "symbol A, conflict"},
      {"an instance and a pattern", Tool::Whole, {instanceA_, filledP_}, "pattern P, symbol A"},
      {"one instance alone", Tool::Direct, {instanceB_}, "symbol B"},
  });
}

// A set that repeats one symbol gives that symbol, while two symbols give the first one plus a
// conflict. Sets whose result art holds groups are answered by the host's usage query. A set
// inside a selected live copy adds nothing.
TEST_F(SelectionSummaryTest, SymbolSets) {
  check({
      {"a set of one symbol", Tool::Whole, {setOfA_}, "symbol A"},
      {"a set of one symbol twice", Tool::Whole, {setOfAA_}, "symbol A"},
      {"a set alone", Tool::Direct, {setOfA_}, "symbol A"},
      {"a set of two symbols", Tool::Whole, {setOfAB_}, "symbol A, conflict"},
      {"a set holding a group: the host's answer", Tool::Whole, {setWithGroupOfB_}, "symbol B"},
      {"a set holding a group of two symbols",
       Tool::Whole,
       {setWithGroupOfAB_},
       "symbol A, conflict"},
      {"a set inside a selected live copy", Tool::Whole, {liveCopy_}, "live copy L1"},
      {"the set's class without the set's name", Tool::Whole, {unnamedSet_}, "nothing"},
      {"plug-in art of another class", Tool::Whole, {otherPluginArt_}, "nothing"},
  });
}

// A container selected alone with the direct selection tool offers nothing. Selected whole, it
// offers only what its members are painted with.
TEST_F(SelectionSummaryTest, ContainersOfferOnlyTheirMembers) {
  check({
      {"a group whole", Tool::Whole, {group_}, "pattern P"},
      {"a group alone", Tool::Direct, {group_}, "nothing"},
      {"a compound path whole: its own paint is not read", Tool::Whole, {compound_}, "pattern P"},
      {"a compound path alone", Tool::Direct, {compound_}, "nothing"},
      {"a member of a compound path alone", Tool::Direct, {compoundMember_}, "pattern P"},
  });
}

// Each case first shows that a selection overrides the insertion point, then clears the selection.
// Only an insertion point inside a live copy's edit art names that live copy; every other place
// gives just "no list".
TEST_F(SelectionSummaryTest, NothingSelectedTheInsertionPointDecides) {
  struct Case {
    const char* name;
    ArtHandle container;
    const char* expected;
  };
  const Case cases[] = {
      {"in a live copy's edit art", editArt(liveCopy_), "live copy L1, no list"},
      {"in other plug-in art's edit art", editArt(otherPluginArt_), "no list"},
      {"on the layer", layerGroup(), "no list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(suite::art->setInsertionPoint(c.container, PLACE_INSIDE_ON_TOP), HOST_NO_ERR);
    select(Tool::Whole, {filledP_});
    EXPECT_EQ(describe(summarize()), "pattern P") << "a selection decides while there is one";
    select(Tool::None, {});
    EXPECT_EQ(describe(summarize()), c.expected);
  }
}

TEST_F(SelectionSummaryTest, FailuresOfTheHost) {
  ASSERT_EQ(suite::art->setInsertionPoint(editArt(liveCopy_), PLACE_INSIDE_ON_TOP), HOST_NO_ERR);

  // A selection that cannot be had counts as none: the insertion point decides.
  select(Tool::Whole, {filledP_});
  // The insertion point is still in L1's edit art, set above, so when the selection cannot be read
  // the summary falls back to naming L1.
  host().faults().failCall(MATCHING_ART_SUITE_NAME, "getSelectedArt", 1, kFault);
  EXPECT_EQ(describe(summarize()), "live copy L1, no list");

  // A failing classification ends the summary with its code; what came before stays.
  select(Tool::Whole, {filledP_, secondLiveCopy_, filledQAtTheBack_});
  // The P from filledP_ stays, but neither L2 nor a conflict from filledQAtTheBack_ appears. The
  // failing class query ends the walk before that back path is reached.
  host().faults().failCall(PLUGIN_GROUP_SUITE_NAME, "getPluginArtClass", 1, kFault);
  EXPECT_EQ(describe(summarize(kFault)), "pattern P");

  // Around the insertion point it is not answered.
  select(Tool::None, {});
  // Failing the second class query here leaves summarize returning no error: L1 is simply not
  // named, although the insertion point lies in its edit art.
  host().faults().failCall(PLUGIN_GROUP_SUITE_NAME, "getPluginArtClass", 2, kFault);
  EXPECT_EQ(describe(summarize()), "no list");

  // Queries that fail quietly note nothing, or let the host's usage query answer for a symbol
  // set.
  struct Case {
    const char* suite;
    const char* function;
    ArtHandle selected;
    const char* expected;
  };
  const Case cases[] = {
      {PATH_STYLE_SUITE_NAME, "getPathStyle", filledP_, "nothing"},
      {SYMBOL_SUITE_NAME, "getSymbolPattern", instanceA_, "nothing"},
      {SYMBOL_SUITE_NAME, "artUsesSymbolPattern", setWithGroupOfB_, "nothing"},
      {ART_SUITE_NAME, "getArtName", setOfA_, "nothing"},
      {PLUGIN_GROUP_SUITE_NAME, "getResultArt", setOfA_, "symbol A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    select(Tool::Whole, {c.selected});
    // The fault is armed after select, so that selecting is not affected. It is cleared after each
    // case so it cannot carry over into the next one.
    host().faults().failCall(c.suite, c.function, 1, kFault);
    EXPECT_EQ(describe(summarize()), c.expected);
    host().faults().clear();
  }
}

// Counted as inside a live copy: the live copy itself, art in its edit art, and that edit art.
// Neither a plain path nor plug-in art of another class counts, nor that art's edit art.
TEST_F(SelectionSummaryTest, InsideLiveCopies) {
  struct Case {
    ArtHandle art;
    bool inside;
  };
  const Case cases[] = {
      {liveCopy_, true}, {innerPath_, true},       {editArt(liveCopy_), true},
      {filledP_, false}, {otherPluginArt_, false}, {editArt(otherPluginArt_), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(namesOf({c.art})[0]);
    EXPECT_EQ(isInsideLiveCopy(c.art), c.inside);
  }
  globals().liveCopyClass = 0;
  EXPECT_FALSE(isInsideLiveCopy(otherPluginArt_)) << "without a class there are no live copies";
}

}  // namespace
}  // namespace refhost::testing
