// The walks of the live copy engine over plain art: moving nested live copies out of an edit
// art, marking a tree and moving marked art out, and finding the first object of a kind.
#include "art/walk_policies.h"

#include "art/document_context.h"
#include "art_tree_fixture.h"

namespace refhost::testing {
namespace {

using namespace morvellan;
using Arts = std::vector<ArtHandle>;

// The dictionary key that the marker tests write and read as an integer.
constexpr const char* kMarker = "QuorvantaATgAr";
// The code injected into failing host calls, which the walks pass back.
constexpr HostErr kLocked = HOST_ERR_LAYER_LOCKED;

// True only when the class query succeeds and answers the test's live copy class.
bool isLiveCopyArt(ArtHandle art) {
  PluginClassHandle pluginClass = 0;
  return suite::pluginGroup->getPluginArtClass(art, &pluginClass) == HOST_NO_ERR &&
         pluginClass == gGlobals->liveCopyClass;
}

// True only when the type query succeeds and answers a path.
bool isPath(ArtHandle art) {
  int16_t type = 0;
  return suite::art->getArtType(art, &type) == HOST_NO_ERR && type == ART_TYPE_PATH;
}

class MoveOutPolicyTest : public ArtTreeFixture {
 protected:
  void SetUp() override {
    ArtTreeFixture::SetUp();
    // The class is stored in the globals, where isLiveCopyArt reads it.
    globals().liveCopyClass = addClass("Move out test live copy class");
    selected_ = addPath(layerGroup(), "selected");
    // selected_ starts selected, so the tests can see whether the walk deselects it.
    EXPECT_EQ(suite::art->setArtUserAttr(selected_, ART_SELECTED, ART_SELECTED), HOST_NO_ERR);
    liveCopy_ = addPluginArt(layerGroup(), globals().liveCopyClass, "live copy");
  }

  ArtHandle selected_ = 0;
  ArtHandle liveCopy_ = 0;
};

TEST_F(MoveOutPolicyTest, NestedLiveCopiesLeaveWithWhatTheyHoldSelected) {
  const ArtHandle edit = editArt(liveCopy_);
  // The edit art holds outer (with inner in its own edit art), a group holding grouped, and a
  // plain path.
  const ArtHandle outer = addPluginArt(edit, globals().liveCopyClass, "outer");
  const ArtHandle inner = addPluginArt(editArt(outer), globals().liveCopyClass, "inner");
  const ArtHandle group = addGroup(edit, "group");
  const ArtHandle grouped = addPluginArt(group, globals().liveCopyClass, "grouped");
  const ArtHandle plain = addPath(edit, "plain");

  MoveOutPolicy policy(moveToLayerTop, true, true);
  // Matches move to the layer top one at a time: outer first, then grouped, which ends above it.
  ASSERT_EQ(walkArt(policy, edit, isLiveCopyArt, true), HOST_NO_ERR);
  EXPECT_TRUE(policy.matched);
  EXPECT_EQ(childrenOf(layerGroup()), (Arts{grouped, outer, selected_, liveCopy_}));
  EXPECT_EQ(parentOf(inner), editArt(outer)) << "travels with its container";
  EXPECT_EQ(childrenOf(edit), (Arts{group, plain}));

  EXPECT_EQ(attributesOf(selected_), 0) << "deselected before the first move";
  EXPECT_EQ(attributesOf(outer), 0) << "the moved art itself is not touched";
  EXPECT_EQ(attributesOf(grouped), 0);
  // Selected by the first move and not deselected by the second.
  for (ArtHandle art : {editArt(outer), inner, editArt(inner), editArt(grouped)}) {
    EXPECT_EQ(attributesOf(art), ART_SELECTED) << namesOf({art})[0];
  }
}

TEST_F(MoveOutPolicyTest, WithoutAMatchNothingChanges) {
  // There is only a plain path inside a group, so nothing matches.
  addPath(addGroup(editArt(liveCopy_), "group"), "path");
  MoveOutPolicy policy(moveToLayerTop, true, true);
  ASSERT_EQ(walkArt(policy, editArt(liveCopy_), isLiveCopyArt, true), HOST_NO_ERR);
  EXPECT_FALSE(policy.matched);
  // With no match, selected_ keeps its selection.
  EXPECT_EQ(attributesOf(selected_), ART_SELECTED);
}

TEST_F(MoveOutPolicyTest, AFailedMoveEndsTheWalkUnmatched) {
  const ArtHandle first = addPluginArt(editArt(liveCopy_), globals().liveCopyClass, "first");
  const ArtHandle second = addPluginArt(editArt(liveCopy_), globals().liveCopyClass, "second");
  // The first reorderArt call fails, so the first move fails.
  host().faults().failCall(ART_SUITE_NAME, "reorderArt", 1, kLocked);

  MoveOutPolicy policy(moveToLayerTop, true, true);
  // The walk returns the failure code, leaves matched false and moves neither object.
  EXPECT_EQ(walkArt(policy, editArt(liveCopy_), isLiveCopyArt, true), kLocked);
  EXPECT_FALSE(policy.matched);
  EXPECT_EQ(childrenOf(editArt(liveCopy_)), (Arts{first, second}));
}

class MarkerWalkTest : public ArtTreeFixture {
 protected:
  // -1 means that no integer entry could be read; the dictionary is released either way.
  int32_t markerOf(ArtHandle art) {
    DictionaryRef dictionary = 0;
    EXPECT_EQ(suite::art->getDictionary(art, &dictionary), HOST_NO_ERR);
    int32_t value = -1;
    if (suite::dictionary->getIntegerEntry(dictionary, kMarker, &value) != HOST_NO_ERR) value = -1;
    suite::dictionary->release(dictionary);
    return value;
  }
};

TEST_F(MarkerWalkTest, MarkingReachesEveryObjectButNotIntoPluginArtOrSymbols) {
  const ArtHandle root = addGroup(layerGroup(), "root");
  // Under root: a compound path holding a path, plug-in art with a path in its edit art, and an
  // instance of a symbol whose definition holds one path.
  const ArtHandle compound = add(ART_TYPE_COMPOUND_PATH, root, "compound");
  const ArtHandle inCompound = addPath(compound, "in compound");
  const ArtHandle plugin = addPluginArt(root, addClass("Marker test class"), "P");
  const ArtHandle edited = addPath(editArt(plugin), "edited");
  const ArtHandle source = addGroup(layerGroup(), "source");
  addPath(source, "defined");
  const ArtHandle instance = addInstance(root, source, "S");

  ClearKeyPolicy policy(kMarker);
  // Every object under root, root included, gets marker 0. The plug-in's edit art, the symbol
  // definition and its contents are never written.
  ASSERT_EQ(walkArt(policy, root, everyArt, false), HOST_NO_ERR);
  for (ArtHandle art : {root, compound, inCompound, plugin, instance}) {
    EXPECT_EQ(markerOf(art), 0) << namesOf({art})[0];
  }
  for (ArtHandle art : {editArt(plugin), edited, definitionOf(instance),
                        childrenOf(definitionOf(instance)).at(0), source}) {
    EXPECT_FALSE(hasKey(art, kMarker)) << namesOf({art})[0];
  }

  // A failing write ends the marking.
  const ArtHandle other = addGroup(layerGroup(), "other");
  const ArtHandle inOther = addPath(other, "in other");
  // The second setIntegerEntry call fails, so other, written first, keeps its 0, and inOther is
  // never marked.
  host().faults().failCall(DICTIONARY_SUITE_NAME, "setIntegerEntry", 2, kLocked);
  ClearKeyPolicy failing(kMarker);
  EXPECT_EQ(walkArt(failing, other, everyArt, false), kLocked);
  EXPECT_EQ(markerOf(other), 0);
  EXPECT_FALSE(hasKey(inOther, kMarker));
}

TEST_F(MarkerWalkTest, MarkedArtMovesOutAndSoDoMarkedMembersOfAMovedGroup) {
  const ArtHandle holder = addGroup(layerGroup(), "holder");
  const ArtHandle group = addGroup(holder, "group");
  const ArtHandle member = addPath(group, "member");
  const ArtHandle unmarkedMember = addPath(group, "unmarked member");
  const ArtHandle unmarked = addPath(holder, "unmarked");
  const ArtHandle last = addPath(holder, "last");
  // group, its member and last are marked; unmarkedMember and unmarked are not.
  for (ArtHandle art : {group, member, last}) setKey(art, kMarker);

  KeyedArtPolicy policy(kMarker, moveToLayerTop);
  // Moves happen in walk order: group first, then member found inside the moved group, then last.
  // So last ends on top of the layer.
  ASSERT_EQ(walkArt(policy, holder, everyArt, false), HOST_NO_ERR);
  EXPECT_TRUE(policy.found);
  EXPECT_EQ(childrenOf(layerGroup()), (Arts{last, member, group, holder}));
  EXPECT_EQ(childrenOf(group), Arts{unmarkedMember});
  EXPECT_EQ(childrenOf(holder), Arts{unmarked});
}

TEST_F(MarkerWalkTest, MovingMarkedArtWhenTheHostFails) {
  struct Case {
    const char* suite;
    const char* function;
    HostErr result;
    bool found;  // set once the action ran, even when it failed
  };
  const Case cases[] = {
      // A dictionary that cannot be had holds no marker.
      {ART_SUITE_NAME, "getDictionary", HOST_NO_ERR, false},
      {ART_SUITE_NAME, "reorderArt", kLocked, true},
  };
  for (const Case& c : cases) {
    const ArtHandle holder = addGroup(layerGroup(), "holder");
    const ArtHandle marked = addPath(holder, "marked");
    setKey(marked, kMarker);
    // Every call of the function fails, from the first call on.
    host().faults().failFrom(c.suite, c.function, 1, kLocked);

    KeyedArtPolicy policy(kMarker, moveToLayerTop);
    // A failing getDictionary finds nothing and answers no error. A failing reorderArt answers
    // kLocked with found set. In both cases the marked path stays in holder.
    EXPECT_EQ(walkArt(policy, holder, everyArt, false), c.result) << c.function;
    EXPECT_EQ(policy.found, c.found) << c.function;
    host().faults().clear();
    EXPECT_EQ(parentOf(marked), holder) << c.function;
  }
}

class FindFirstPolicyTest : public ArtTreeFixture {
 protected:
  // The first path under root in walk order, or null.
  ArtHandle findFirstPath(ArtHandle root, int32_t parts, bool enterSymbols) {
    // A match is reported by throwing MatchFoundArt; a walk that returns normally found nothing,
    // which gives 0.
    FindFirstPolicy policy(parts, enterSymbols);
    try {
      EXPECT_EQ(walkArt(policy, root, isPath, false), HOST_NO_ERR);
    } catch (const MatchFoundArt& found) {
      return found.art;
    }
    return 0;
  }
};

TEST_F(FindFirstPolicyTest, EditArtComesBeforeResultArtAndSymbolsOnlyWhenAsked) {
  const ArtHandle root = addGroup(layerGroup(), "root");
  const ArtHandle source = addGroup(layerGroup(), "source");
  addPath(source, "d");
  const ArtHandle instance = addInstance(root, source, "S");
  const ArtHandle defined = named(childrenOf(definitionOf(instance)).at(0), "S.d");
  const ArtHandle plugin = addPluginArt(root, addClass("Find test class"), "P");
  const ArtHandle edited = addPath(addGroup(editArt(plugin), "edit group"), "e");
  const ArtHandle result = addPath(resultArt(plugin), "r");
  // Under root, in order: the instance, the plug-in and last.
  const ArtHandle last = addPath(root, "last");

  struct Case {
    int32_t parts;
    bool enterSymbols;
    ArtHandle found;
  };
  // Worked cases: entering both parts and symbols, the instance's path comes first. Without
  // symbols, the edit art's path wins over the result's. With 0, neither part is entered, so only
  // last is found.
  const Case cases[] = {
      {kWalkEditThenResultArt, true, defined},
      {kWalkEditThenResultArt, false, edited},
      {kWalkResultArt, false, result},
      {kWalkEditArt, false, edited},
      {0, false, last},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(namesOf({findFirstPath(root, c.parts, c.enterSymbols)}), namesOf({c.found}))
        << "parts " << c.parts << " symbols " << c.enterSymbols;
  }

  // Nothing to find: the walk just ends.
  const ArtHandle empty = addGroup(layerGroup(), "empty");
  // An instance of an empty symbol holds nothing to find, even when symbols are entered.
  addInstance(empty, addGroup(layerGroup(), "empty source"), "empty S");
  EXPECT_EQ(findFirstPath(empty, kWalkEditThenResultArt, true), 0u);
}

}  // namespace
}  // namespace refhost::testing
