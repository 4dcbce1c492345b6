// The recursive art walk over trees built in the host: what it enters, in which order, how its
// stop signals and failures end it, and the small tree operations beside it.
#include "art/art_walk.h"

#include <functional>

#include "art/select_tree.h"
#include "art/tree_operations.h"
#include "art_tree_fixture.h"

namespace refhost::testing {
namespace {

using namespace morvellan;
using Names = std::vector<std::string>;

// Short names for the two codes the cases use, one as a stop signal and one as a failure.
constexpr HostErr kStop = HOST_ERR_STOP;
constexpr HostErr kLocked = HOST_ERR_LAYER_LOCKED;

// Records what it visits and answers the five questions as a test sets them.
class RecordingPolicy : public WalkPolicy {
 public:
  // Every visited art is recorded before onVisit runs, so an art whose visit stops or fails is
  // still listed; with no onVisit set, every visit succeeds.
  HostErr visit(ArtHandle art) override {
    visited.push_back(art);
    return onVisit ? onVisit(art) : HOST_NO_ERR;
  }
  bool descendAfterVisit() const override { return descend; }
  bool enterPluginArt(ArtHandle) const override { return enterPlugin; }
  // The parts value is passed through as a raw number, so cases can give values other than the
  // named constants, such as 0 and 4 below.
  int32_t pluginArtParts() const override { return parts; }
  bool enterSymbolDefinition(ArtHandle) const override { return enterSymbols; }

  // The defaults walk everything: descend after each visit, enter plug-in art with edit then
  // result art, and enter symbol definitions.
  std::function<HostErr(ArtHandle)> onVisit;
  bool descend = true;
  bool enterPlugin = true;
  int32_t parts = kWalkEditThenResultArt;
  bool enterSymbols = true;
  std::vector<ArtHandle> visited;
};

// This is false when getArtType fails, so a failing type read makes the predicates below reject
// the art rather than report an error.
bool hasType(ArtHandle art, int16_t wanted) {
  int16_t type = 0;
  return suite::art->getArtType(art, &type) == HOST_NO_ERR && type == wanted;
}
bool isGroup(ArtHandle art) {
  return hasType(art, ART_TYPE_GROUP);
}
bool isPath(ArtHandle art) {
  return hasType(art, ART_TYPE_PATH);
}
bool refusesPluginArt(ArtHandle art) {
  // A thrown AIErr_error reaches walkArt, which turns it into its result code, as the predicate
  // test below shows.
  if (hasType(art, ART_TYPE_PLUGIN)) throw AIErr_error{HOST_ERR_INTERNAL};
  return true;
}

class ArtWalkTest : public ArtTreeFixture {
 protected:
  // The walk uses the everyArt predicate, checks its return against expected (success by default)
  // and answers the visited art as names, so cases compare plain word lists.
  Names walk(RecordingPolicy& policy, ArtHandle root, bool skipRoot, HostErr expected = 0) {
    EXPECT_EQ(walkArt(policy, root, everyArt, skipRoot), expected);
    return namesOf(policy.visited);
  }
};

TEST_F(ArtWalkTest, ContainersAreWalkedFrontToBackDepthFirst) {
  const ArtHandle root = addGroup(layerGroup(), "root");
  const ArtHandle clip = addGroup(root, "clip");
  // The clip group is walked like any other group: its first-added child, mask, comes first, and
  // nothing is skipped for clipping.
  ASSERT_EQ(suite::group->setGroupClipped(clip, true), HOST_NO_ERR);
  addPath(clip, "mask");
  addPath(clip, "clipped");
  const ArtHandle compound = add(ART_TYPE_COMPOUND_PATH, root, "compound");
  addPath(compound, "c1");
  addPath(compound, "c2");
  addPath(root, "leaf");

  const Names below = {"clip", "mask", "clipped", "compound", "c1", "c2", "leaf"};
  // skipRoot only drops the root's own visit; the list below it is the same either way.
  for (bool skipRoot : {false, true}) {
    RecordingPolicy policy;
    Names expected = below;
    if (!skipRoot) expected.insert(expected.begin(), "root");
    EXPECT_EQ(walk(policy, root, skipRoot), expected) << "skipRoot " << skipRoot;
  }
}

TEST_F(ArtWalkTest, PluginArtAndSymbolsAreEnteredAsThePolicySays) {
  const ArtHandle root = addGroup(layerGroup(), "root");
  const ArtHandle plugin = addPluginArt(root, addClass("Walk test class"), "P");
  addPath(editArt(plugin), "e");
  addPath(resultArt(plugin), "r");
  const ArtHandle source = addGroup(layerGroup(), "source");
  addPath(source, "d");
  const ArtHandle instance = addInstance(root, source, "S");
  // The definition holds a copy of source, so its child is a different object from d and needs a
  // name of its own.
  named(childrenOf(definitionOf(instance)).at(0), "S.d");

  struct Case {
    bool enterPlugin;
    int32_t parts;
    bool enterSymbols;
    Names expected;
  };
  // Plug-in art and the instance are always visited; only what lies inside them depends on the
  // policy. Edit art comes before result art, 0 and 4 enter neither part, and the last case shows
  // that enterPlugin false wins over a parts value asking for edit art.
  const Case cases[] = {
      {false, kWalkEditThenResultArt, false, {"root", "P", "S"}},
      {true, kWalkEditArt, false, {"root", "P", "P.edit", "e", "S"}},
      {true, kWalkResultArt, false, {"root", "P", "P.result", "r", "S"}},
      {true, kWalkEditThenResultArt, false, {"root", "P", "P.edit", "e", "P.result", "r", "S"}},
      {true, 0, false, {"root", "P", "S"}},
      {true, 4, false, {"root", "P", "S"}},
      {false, kWalkEditArt, true, {"root", "P", "S", "S.definition", "S.d"}},
  };
  for (const Case& c : cases) {
    RecordingPolicy policy;
    policy.enterPlugin = c.enterPlugin;
    policy.parts = c.parts;
    policy.enterSymbols = c.enterSymbols;
    EXPECT_EQ(walk(policy, root, false), c.expected)
        << "plug-in art " << c.enterPlugin << " parts " << c.parts << " symbols " << c.enterSymbols;
  }
}

TEST_F(ArtWalkTest, AMatchThatIsNotDescendedIntoHidesWhatItHolds) {
  const ArtHandle root = addGroup(layerGroup(), "root");
  const ArtHandle outer = addGroup(root, "outer");
  const ArtHandle nested = addGroup(outer, "nested");
  addGroup(nested, "deep");
  addGroup(root, "after");

  RecordingPolicy policy;
  policy.descend = false;
  // With descend false, a matching group is visited but not entered, so nested and deep are never
  // seen, yet the walk goes on to after; skipRoot keeps root itself from matching.
  EXPECT_EQ(walkArt(policy, root, isGroup, true), HOST_NO_ERR);
  EXPECT_EQ(namesOf(policy.visited), (Names{"outer", "after"}));
}

TEST_F(ArtWalkTest, AVisitMayDeleteItsOwnArt) {
  const ArtHandle root = addGroup(layerGroup(), "root");
  const ArtHandle kept = addGroup(root, "kept");
  addPath(root, "a");
  addPath(kept, "b");
  addPath(root, "c");

  RecordingPolicy policy;
  // kept is root's first child, so its path b is visited before a and c. The walk reads each
  // sibling before visiting, so deleting the visited art does not cut the walk short; only kept
  // remains, and it is empty.
  policy.descend = false;  // there is nothing left to go into
  policy.onVisit = [](ArtHandle art) { return suite::art->disposeArt(art); };
  EXPECT_EQ(walkArt(policy, root, isPath, false), HOST_NO_ERR);
  EXPECT_EQ(namesOf(policy.visited), (Names{"b", "a", "c"}));
  EXPECT_EQ(childrenOf(root), std::vector<ArtHandle>{kept});
  EXPECT_TRUE(childrenOf(kept).empty());
}

TEST_F(ArtWalkTest, StopSignalsAndFailuresOfAVisit) {
  const ArtHandle root = addGroup(layerGroup(), "root");
  const ArtHandle a = addGroup(root, "A");
  const ArtHandle a1 = addPath(a, "a1");
  addPath(a, "a2");
  addPath(root, "B");

  enum class How { Return, Finish, Fail };
  struct Case {
    ArtHandle at;
    How how;
    HostErr code;
    HostErr result;
    Names expected;
  };
  // onVisit acts only at c.at: it returns the code, throws MatchFinished with it, or throws
  // AIErr_error with it.
  const Case cases[] = {
      // A MatchFinished with 0 ends the level it is caught at, the walk of the visited art:
      // what A holds is skipped and its parent goes on.
      {a, How::Finish, 0, 0, {"root", "A", "B"}},
      {a1, How::Finish, 0, 0, {"root", "A", "a1", "a2", "B"}},
      // Any other code ends the whole walk with it, from any depth.
      {a, How::Finish, kStop, kStop, {"root", "A"}},
      {a1, How::Finish, kStop, kStop, {"root", "A", "a1"}},
      {a1, How::Return, kLocked, kLocked, {"root", "A", "a1"}},
      {a1, How::Fail, kLocked, kLocked, {"root", "A", "a1"}},
  };
  for (const Case& c : cases) {
    RecordingPolicy policy;
    // c is captured by reference; the lambda runs only inside walk, within this iteration.
    policy.onVisit = [&c](ArtHandle art) {
      if (art != c.at) return HOST_NO_ERR;
      if (c.how == How::Finish) throw MatchFinished{c.code};
      if (c.how == How::Fail) throw AIErr_error{c.code};
      return c.code;
    };
    EXPECT_EQ(walk(policy, root, false, c.result), c.expected)
        << namesOf({c.at})[0] << " " << static_cast<int>(c.how) << " " << c.code;
  }
}

TEST_F(ArtWalkTest, APredicateThatFailsEndsTheWalk) {
  const ArtHandle root = addGroup(layerGroup(), "root");
  addPath(root, "a");
  addPluginArt(root, addClass("Walk test class"), "P");
  addPath(root, "b");

  RecordingPolicy policy;
  // The predicate throws at P after root and a were visited; b is never visited, and the walk
  // returns the thrown code.
  EXPECT_EQ(walkArt(policy, root, refusesPluginArt, false), HOST_ERR_INTERNAL);
  EXPECT_EQ(namesOf(policy.visited), (Names{"root", "a"}));
}

TEST_F(ArtWalkTest, AFailingHostCallEndsTheWalkWithItsCode) {
  const ArtHandle root = addGroup(layerGroup(), "root");
  addPath(root, "a");
  addPath(root, "b");
  const ArtHandle plugin = addPluginArt(root, addClass("Walk test class"), "P");
  addPath(editArt(plugin), "e");
  const ArtHandle source = addGroup(layerGroup(), "source");
  addInstance(root, source, "S");
  addPath(root, "c");

  struct Case {
    const char* suite;
    const char* function;
    int64_t n;
    Names expected;
  };
  // failCall makes the n-th call of the named function fail with kLocked, and each expected list
  // is exactly what was visited before that call. A failed getEditArt stops right after P, a
  // failed getResultArt after the edit side, and a failed symbol read right after S; c is never
  // reached in any case, so a failure ends the whole walk and not just its branch.
  const Case cases[] = {
      // The sibling of b is read before b is walked: P is never reached.
      {ART_SUITE_NAME, "getArtSibling", 3, {"root", "a", "b"}},
      {ART_SUITE_NAME, "getArtType", 2, {"root", "a"}},
      {ART_SUITE_NAME, "getArtFirstChild", 2, {"root", "a", "b", "P", "P.edit"}},
      {PLUGIN_GROUP_SUITE_NAME, "getEditArt", 1, {"root", "a", "b", "P"}},
      {PLUGIN_GROUP_SUITE_NAME, "getResultArt", 1, {"root", "a", "b", "P", "P.edit", "e"}},
      {SYMBOL_SUITE_NAME,
       "getSymbolPattern",
       1,
       {"root", "a", "b", "P", "P.edit", "e", "P.result", "S"}},
      {SYMBOL_SUITE_NAME,
       "getSymbolPatternArt",
       1,
       {"root", "a", "b", "P", "P.edit", "e", "P.result", "S"}},
  };
  for (const Case& c : cases) {
    // Faults are cleared first, so in each case only the one listed call fails.
    host().faults().clear();
    host().faults().failCall(c.suite, c.function, c.n, kLocked);
    RecordingPolicy policy;
    EXPECT_EQ(walk(policy, root, false, kLocked), c.expected) << c.function;
  }
}

TEST_F(ArtWalkTest, ASearchWithoutARootCoversTheCurrentLayersContents) {
  addPath(layerGroup(), "elsewhere");
  // Switching the current layer to the new Layer 2 leaves elsewhere, on the first layer, outside
  // the search.
  Layer& front = documents().addLayer(*documents().current(), "Layer 2");
  documents().setCurrentLayer(front);
  // The layer group is named so that a visit of it would show by name; the expected list shows it
  // is not visited itself.
  named(front.group->handle, "layer group");
  const ArtHandle group = addGroup(front.group->handle, "group");
  addPath(group, "inside");

  RecordingPolicy policy;
  EXPECT_EQ(findInCurrentLayer(policy, everyArt), HOST_NO_ERR);
  EXPECT_EQ(namesOf(policy.visited), (Names{"group", "inside"}));

  struct Case {
    const char* function;
    HostErr result;
  };
  // Without a current layer there is nothing to search; a layer without its group is a failure.
  for (const Case& c : {Case{"getCurrentLayer", 0}, Case{"getFirstArtOfLayer", kLocked}}) {
    host().faults().clear();
    host().faults().failCall(LAYER_SUITE_NAME, c.function, 1, kLocked);
    RecordingPolicy failing;
    EXPECT_EQ(findInCurrentLayer(failing, everyArt), c.result) << c.function;
    EXPECT_TRUE(failing.visited.empty()) << c.function;
  }
}

class SelectTreeTest : public ArtTreeFixture {};

TEST_F(SelectTreeTest, SelectsTheWholeTreeIntoEditArtButNotResultArtOrSymbols) {
  const ArtHandle root = addGroup(layerGroup(), "root");
  const ArtHandle locked = addPath(root, "locked");
  ASSERT_EQ(suite::art->setArtUserAttr(locked, ART_LOCKED | ART_HIDDEN, ART_LOCKED | ART_HIDDEN),
            HOST_NO_ERR);
  const ArtHandle plugin = addPluginArt(root, addClass("Select test class"), "P");
  const ArtHandle edited = addPath(editArt(plugin), "edited");
  const ArtHandle result = addPath(resultArt(plugin), "result");
  const ArtHandle source = addGroup(layerGroup(), "source");
  addPath(source, "d");
  const ArtHandle instance = addInstance(root, source, "S");
  const ArtHandle defined = childrenOf(definitionOf(instance)).at(0);

  // With these arguments, locked is unlocked, shown and selected. So are the plug-in art, its edit
  // art and what that holds, and the instance. The root, the result art and the symbol
  // definition's child keep no flags.
  ASSERT_EQ(selectTree(root, true, false), HOST_NO_ERR);
  EXPECT_EQ(attributesOf(root), 0) << "the root is left alone";
  // attributesOf reads the object's own flags, so exactly ART_SELECTED means lock and hidden were
  // both cleared.
  EXPECT_EQ(attributesOf(locked), ART_SELECTED) << "unlocked and shown to be selected";
  for (ArtHandle art : {plugin, editArt(plugin), edited, instance}) {
    EXPECT_EQ(attributesOf(art), ART_SELECTED) << namesOf({art})[0];
  }
  EXPECT_EQ(attributesOf(result), 0);
  EXPECT_EQ(attributesOf(defined), 0);

  // locked is locked again to show that the deselecting call leaves the lock alone.
  ASSERT_EQ(suite::art->setArtUserAttr(locked, ART_LOCKED, ART_LOCKED), HOST_NO_ERR);
  ASSERT_EQ(selectTree(root, false, true), HOST_NO_ERR);
  for (ArtHandle art : {root, plugin, edited, instance}) {
    EXPECT_EQ(attributesOf(art), 0) << namesOf({art})[0];
  }
  EXPECT_EQ(attributesOf(locked), ART_LOCKED) << "deselecting changes nothing else";
}

TEST_F(SelectTreeTest, TheFirstFailingCallEndsTheSelection) {
  const ArtHandle root = addGroup(layerGroup(), "root");
  const ArtHandle first = addPath(root, "first");
  const ArtHandle second = addPath(root, "second");
  // The first object's unlock succeeds; its selection fails.
  host().faults().failCall(ART_SUITE_NAME, "setArtUserAttr", 2, kLocked);
  // The second setArtUserAttr call fails, so neither object ends selected and second is never
  // reached.
  EXPECT_EQ(selectTree(root, true, false), kLocked);
  EXPECT_EQ(attributesOf(first), 0);
  EXPECT_EQ(attributesOf(second), 0);
}

class TreeOperationsTest : public ArtTreeFixture {};

TEST_F(TreeOperationsTest, MovedChildrenKeepTheirOrderBelowTheTargetsContents) {
  const ArtHandle target = addGroup(layerGroup(), "target");
  const ArtHandle earlier = addPath(target, "earlier");
  ArtHandle container = addGroup(layerGroup(), "container");
  const ArtHandle removed = container;
  const ArtHandle a = addPath(container, "a");
  const ArtHandle b = addGroup(container, "b");
  const ArtHandle c = addPath(container, "c");

  // The children are placed after the target's existing child in their old order, the emptied
  // container is disposed, and the caller's handle is set to 0; removed keeps the old handle for
  // the existence check.
  ASSERT_EQ(moveChildrenInto(&container, target), HOST_NO_ERR);
  EXPECT_EQ(container, 0u);
  EXPECT_FALSE(exists(removed));
  EXPECT_EQ(childrenOf(target), (std::vector<ArtHandle>{earlier, a, b, c}));
}

TEST_F(TreeOperationsTest, MovingStopsAtTheFirstFailingCall) {
  const ArtHandle target = addGroup(layerGroup(), "target");
  ArtHandle container = addGroup(layerGroup(), "container");
  const ArtHandle original = container;
  const ArtHandle a = addPath(container, "a");
  const ArtHandle b = addPath(container, "b");
  const ArtHandle c = addPath(container, "c");

  // The second reorderArt fails: a has moved, while b and c stay in the container, whose handle is
  // unchanged.
  host().faults().failCall(ART_SUITE_NAME, "reorderArt", 2, kLocked);
  EXPECT_EQ(moveChildrenInto(&container, target), kLocked);
  EXPECT_EQ(container, original) << "still there, still named";
  EXPECT_EQ(childrenOf(target), std::vector<ArtHandle>{a});
  EXPECT_EQ(childrenOf(container), (std::vector<ArtHandle>{b, c}));

  host().faults().clear();
  // Now every child moves and only disposing the empty container fails, so the container stays,
  // empty, under its old handle.
  host().faults().failCall(ART_SUITE_NAME, "disposeArt", 1, kLocked);
  EXPECT_EQ(moveChildrenInto(&container, target), kLocked);
  EXPECT_EQ(container, original);
  EXPECT_TRUE(childrenOf(container).empty());
  EXPECT_EQ(childrenOf(target), (std::vector<ArtHandle>{a, b, c}));
}

TEST_F(TreeOperationsTest, TheEnclosingLiveCopyIsFoundThroughOtherPluginArt) {
  const PluginClassHandle liveCopyClass = addClass("Enclosing test live copy class");
  const PluginClassHandle otherClass = addClass("Enclosing test other class");
  const ArtHandle liveCopy = addPluginArt(layerGroup(), liveCopyClass, "live copy");
  const ArtHandle group = addGroup(editArt(liveCopy), "group");
  const ArtHandle other = addPluginArt(group, otherClass, "other");
  const ArtHandle inOther = addPath(editArt(other), "in other");
  const ArtHandle inResult = addPath(resultArt(liveCopy), "in result");
  const ArtHandle outside = addPath(addGroup(layerGroup(), "plain"), "outside");

  struct Case {
    ArtHandle art;
    PluginClassHandle pluginClass;
    ArtHandle found;
  };
  // With a class, the search climbs past other plug-in art of another class, and also starts from
  // the live copy itself or from its result art. With class 0, it stops at the nearest plug-in art
  // of any class. Art outside any plug-in art gives 0.
  const Case cases[] = {
      {inOther, liveCopyClass, liveCopy},  {inOther, 0, other},
      {liveCopy, liveCopyClass, liveCopy}, {inResult, liveCopyClass, liveCopy},
      {outside, liveCopyClass, 0},         {outside, 0, 0},
  };
  for (const Case& c : cases) {
    // found starts nonzero to show that a search with no match still writes 0.
    ArtHandle found = 12345;
    EXPECT_EQ(findEnclosingLiveCopy(c.art, &found, c.pluginClass), HOST_NO_ERR);
    EXPECT_EQ(namesOf({found}), namesOf({c.found})) << namesOf({c.art})[0] << " " << c.pluginClass;
  }

  // A failing class read during the climb ends the search with its code.
  host().faults().failCall(PLUGIN_GROUP_SUITE_NAME, "getPluginArtClass", 1, kLocked);
  ArtHandle found = 0;
  EXPECT_EQ(findEnclosingLiveCopy(inOther, &found, liveCopyClass), kLocked);
}

}  // namespace
}  // namespace refhost::testing
