// Telling what art is (a live copy, a sibling object, art that uses a symbol, a tree that holds
// a live copy) and the typed accessors on single keys of an art object's dictionary.
#include "live_copy_fixture.h"
#include "livecopy/art_dictionary.h"
#include "livecopy/art_tests.h"

namespace refhost::testing {
namespace {

using namespace morvellan;

// The error every injected failure in these tests returns, so an expectation can tell an injected
// failure that was passed through from any other error.
constexpr HostErr kFault = HOST_ERR_INTERNAL;

using LiveCopyIdentificationTest = LiveCopyFixture;

TEST_F(LiveCopyIdentificationTest, KindsOfArt) {
  const ArtHandle liveCopy = addLiveCopy(layerGroup(), "live copy");
  const ArtHandle sibling = addSiblingObject(layerGroup(), "sibling");
  const ArtHandle classless = add(ART_TYPE_PLUGIN, layerGroup(), "classless");
  const ArtHandle path = addPath(layerGroup(), "path");
  const ArtHandle instance = addInstance(layerGroup(), path, "instance");

  struct Case {
    ArtHandle art;
    bool liveCopy, siblingAbsent, siblingPresent, symbolInstance;
  };
  const Case cases[] = {
      {liveCopy, true, false, false, false},   {sibling, false, false, true, false},
      {classless, false, false, false, false}, {path, false, false, false, false},
      {instance, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(namesOf({c.art})[0]);
    // Clears what useSiblingPlugin left from the previous case, so the "absent" question is really
    // asked without a sibling class.
    globals().siblingClass = 0;
    EXPECT_EQ(isLiveCopy(c.art), c.liveCopy);
    EXPECT_EQ(isSiblingObject(c.art), c.siblingAbsent);
    useSiblingPlugin();
    EXPECT_EQ(isSiblingObject(c.art), c.siblingPresent);
    EXPECT_EQ(isSymbolInstance(c.art), c.symbolInstance);
    // The caller that knows the type saves the question; the class still decides.
    EXPECT_EQ(isPluginArtOfClass(c.art, globals().liveCopyClass, true), c.liveCopy);
  }
  // Class 0 names no class, so even a real live copy is not of it.
  EXPECT_FALSE(isPluginArtOfClass(liveCopy, 0, true));

  // getArtType fails with kFault; isLiveCopy turns the failure into a plain no instead of
  // reporting it.
  host().faults().failCall(ART_SUITE_NAME, "getArtType", 1, kFault);
  EXPECT_FALSE(isLiveCopy(liveCopy)) << "a failing query answers no";
}

// The group holds its live copy two levels down. The holder of another class has one only in its
// result art, so only kWalkEditThenResultArt finds it. The instance's definition holds one, but it
// is looked into only when intoSymbols is true. The plain path never holds one.
TEST_F(LiveCopyIdentificationTest, FindingLiveCopiesInsideArt) {
  const ArtHandle group = addGroup(layerGroup(), "group");
  const ArtHandle nested = addLiveCopy(addGroup(group, "inner"), "nested");
  const ArtHandle other = addPluginArt(layerGroup(), addClass("Holder class"), "other");
  addLiveCopy(resultArt(other), "in result art");
  const ArtHandle source = addGroup(layerGroup(), "source");
  addLiveCopy(source, "defined");
  const ArtHandle instance = addInstance(layerGroup(), source, "instance");
  const ArtHandle outer = addInstance(layerGroup(), instance, "outer");
  const ArtHandle plain = addPath(layerGroup(), "plain");

  struct Case {
    ArtHandle art;
    int32_t parts;
    bool intoSymbols;
    bool contains;
  };
  const Case cases[] = {
      {group, kWalkEditThenResultArt, false, true},
      {other, kWalkEditThenResultArt, false, true},
      {other, kWalkEditArt, false, false},
      {instance, kWalkEditThenResultArt, false, false},
      {instance, kWalkEditThenResultArt, true, true},
      {plain, kWalkEditThenResultArt, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(namesOf({c.art})[0] + " " + std::to_string(c.parts) + " " +
                 std::to_string(c.intoSymbols));
    EXPECT_EQ(containsLiveCopy(c.art, c.parts, c.intoSymbols), c.contains);
  }
  ArtHandle found = 0;
  ASSERT_EQ(findFirstArt(group, isLiveCopy, kWalkEditArt, false, &found), HOST_NO_ERR);
  EXPECT_EQ(found, nested);

  // The instance's definition, source, holds a live copy directly.
  EXPECT_TRUE(symbolHoldsLiveCopy(instance));
  EXPECT_FALSE(symbolHoldsLiveCopy(outer)) << "nested definitions are not looked into";
  EXPECT_FALSE(symbolHoldsLiveCopy(plain));

  // Without a root only the current layer is searched.
  LayerHandle back = 0;
  ASSERT_EQ(suite::layer->getCurrentLayer(&back), HOST_NO_ERR);
  Document& document = *documents().current();
  documents().setCurrentLayer(documents().addLayer(document, "Layer 2"));
  // A preset that is neither 0 nor a real handle, so the check below proves findFirstArt writes 0
  // when it finds nothing.
  found = 99;
  ASSERT_EQ(findFirstArt(0, isLiveCopy, kWalkEditThenResultArt, true, &found), HOST_NO_ERR);
  EXPECT_EQ(found, 0u);
  documents().setCurrentLayer(documents().layer(back));
  // Back on the first layer, group was added first, so its nested live copy is met before those in
  // other's result art and in source's definition.
  ASSERT_EQ(findFirstArt(0, isLiveCopy, kWalkEditThenResultArt, true, &found), HOST_NO_ERR);
  EXPECT_EQ(found, nested);
}

// firstChildUsesSymbol looks only at each group's first child. That child's own children are
// looked into (grouped), as are an instance's definition (inDefinition) and a plug-in art's result
// art (inResult), but not its edit art (inEdit). In second the instance is not the first child, so
// the answer is no, while artUsesSymbol at the end still finds it.
TEST_F(LiveCopyIdentificationTest, ArtUsingASymbol) {
  const ArtHandle source = addPath(layerGroup(), "source");
  PatternHandle symbol = 0;
  ASSERT_EQ(suite::symbol->newSymbolPattern(source, true, &symbol), HOST_NO_ERR);
  // Places an instance of symbol at the origin inside parent and gives it a name for the traces.
  auto instanceIn = [&](ArtHandle parent, const std::string& name) {
    ArtHandle instance = 0;
    EXPECT_EQ(suite::symbol->newInstance(symbol, HostPoint{0, 0}, PLACE_INSIDE_ON_BOTTOM, parent,
                                         &instance),
              HOST_NO_ERR);
    return named(instance, name);
  };

  const ArtHandle first = addGroup(layerGroup(), "instance first");
  instanceIn(first, "instance");
  const ArtHandle grouped = addGroup(layerGroup(), "grouped instance first");
  instanceIn(addGroup(grouped, "group"), "instance");
  const ArtHandle second = addGroup(layerGroup(), "instance second");
  addPath(second, "path");
  instanceIn(second, "instance");
  const ArtHandle inDefinition = addGroup(layerGroup(), "definition uses it");
  const ArtHandle user = addGroup(layerGroup(), "user");
  instanceIn(user, "used");
  addInstance(inDefinition, user, "outer");
  const ArtHandle inResult = addGroup(layerGroup(), "in result art");
  const ArtHandle shows = addPluginArt(inResult, addClass("Showing class"), "shows");
  instanceIn(resultArt(shows), "shown");
  const ArtHandle inEdit = addGroup(layerGroup(), "in edit art");
  const ArtHandle edits = addPluginArt(inEdit, addClass("Editing class"), "edits");
  instanceIn(editArt(edits), "edited");
  const ArtHandle empty = addGroup(layerGroup(), "empty");

  struct Case {
    ArtHandle art;
    bool uses;
  };
  const Case cases[] = {{first, true},    {grouped, true}, {second, false}, {inDefinition, true},
                        {inResult, true}, {inEdit, false}, {empty, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(namesOf({c.art})[0]);
    EXPECT_EQ(firstChildUsesSymbol(c.art, symbol), c.uses);
  }
  EXPECT_TRUE(artUsesSymbol(second, symbol));
}

TEST_F(LiveCopyIdentificationTest, TypedAccessorsOnOneKey) {
  const ArtHandle group = addGroup(layerGroup(), "group");
  const ArtHandle first = addPath(group, "first");
  const ArtHandle second = addPath(group, "second");

  ASSERT_EQ(setArtBoolean(first, "QuorvantaTest", true), HOST_NO_ERR);
  ASSERT_EQ(setArtInteger(second, "QuorvantaTest", 3), HOST_NO_ERR);
  HostBool flag = 0;
  EXPECT_EQ(readArtBoolean(first, "QuorvantaTest", &flag), HOST_NO_ERR);
  EXPECT_EQ(flag, 1);
  // A key of another type and a missing key both answer HOST_ERR_BAD_PARAMETER, and neither writes
  // the output.
  for (ArtHandle art : {second, group}) {  // another type, and no entry
    flag = 5;
    EXPECT_EQ(readArtBoolean(art, "QuorvantaTest", &flag), HOST_ERR_BAD_PARAMETER);
    EXPECT_EQ(flag, 5) << "the caller's preset stays";
  }

  EXPECT_TRUE(artKnowsKey(second, "QuorvantaTest"));
  EXPECT_FALSE(artKnowsKey(group, "QuorvantaTest"));
  // group's first child is first, which holds the key as a boolean, so the type does not matter
  // here.
  EXPECT_TRUE(firstChildKnowsKey(group, "QuorvantaTest"));
  EXPECT_FALSE(firstChildKnowsKey(first, "QuorvantaTest")) << "no children";

  // From here getDictionary fails with kFault on each of the four calls below. The setters and the
  // reader return the fault, while artKnowsKey turns it into false.
  host().faults().failFrom(ART_SUITE_NAME, "getDictionary", 1, kFault);
  EXPECT_EQ(setArtBoolean(first, "QuorvantaTest", false), kFault);
  EXPECT_EQ(setArtInteger(first, "QuorvantaTest", 0), kFault);
  EXPECT_EQ(readArtBoolean(first, "QuorvantaTest", &flag), kFault);
  EXPECT_FALSE(artKnowsKey(first, "QuorvantaTest"));
}

}  // namespace
}  // namespace refhost::testing
