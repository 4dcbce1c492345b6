// The walks over the sibling plug-in's objects: flattening them into marked copies of their edit
// art, restoring marked groups into live objects, copying their result art with its tile
// rectangle, and finding that rectangle.
#include "art/sibling_object_policies.h"

#include "art_tree_fixture.h"
#include "swatches/sibling_objects.h"

namespace refhost::testing {
namespace {

using namespace morvellan;
using Arts = std::vector<ArtHandle>;

constexpr HostErr kLocked = HOST_ERR_LAYER_LOCKED;

// The matcher handed to walkArt. A failing class query counts as no match, so the walk simply
// passes over that art.
bool isSiblingArt(ArtHandle art) {
  PluginClassHandle pluginClass = 0;
  return suite::pluginGroup->getPluginArtClass(art, &pluginClass) == HOST_NO_ERR &&
         pluginClass == gGlobals->siblingClass;
}

// Matches only groups whose dictionary holds the marker key. The dictionary is released once read,
// and any failing query gives false.
bool isMarkedGroup(ArtHandle art) {
  int16_t type = 0;
  DictionaryRef dictionary = 0;
  if (suite::art->getArtType(art, &type) != HOST_NO_ERR || type != ART_TYPE_GROUP ||
      suite::art->getDictionary(art, &dictionary) != HOST_NO_ERR) {
    return false;
  }
  const bool marked = suite::dictionary->isKnown(dictionary, kSiblingMarkerKey) != 0;
  suite::dictionary->release(dictionary);
  return marked;
}

class SiblingObjectTest : public ArtTreeFixture {
 protected:
  void SetUp() override {
    ArtTreeFixture::SetUp();
    // A class made fresh for each test, so only objects built by addSiblingObject carry it.
    globals().siblingClass = addClass("Sibling test class");
    // The walks start at root_, a group under the layer, so the art they find and replace always
    // has a parent.
    root_ = addGroup(layerGroup(), "root");
  }

  // A sibling object with two paths in its edit art, and a shape over a tile rectangle (marked
  // unless told otherwise) in its result art.
  ArtHandle addSiblingObject(ArtHandle parent, const std::string& name, bool markedTile = true) {
    const ArtHandle object = addPluginArt(parent, globals().siblingClass, name);
    addPath(editArt(object), name + ".a");
    addPath(editArt(object), name + ".b");
    addPath(resultArt(object), name + ".shape");
    const ArtHandle tile = addPath(resultArt(object), name + ".tile");
    // When markedTile is false, the result art holds no marked rectangle. The last ResultCopies
    // case needs such an object.
    if (markedTile) setKey(tile, kSiblingRectangleKey);
    return object;
  }

  ArtHandle root_ = 0;
};

// Each sibling object, the one nested in a group included, is replaced in its place by a marked
// group holding copies of its two edit paths. The plain path and the other class's art stay as
// they were.
TEST_F(SiblingObjectTest, FlatteningLeavesMarkedCopiesOfTheEditArtInPlace) {
  const ArtHandle first = addSiblingObject(root_, "K1");
  const ArtHandle path = addPath(root_, "p");
  const ArtHandle other = addPluginArt(root_, addClass("Flatten test other class"), "other");
  const ArtHandle group = addGroup(root_, "group");
  const ArtHandle second = addSiblingObject(group, "K2");

  KaleidraFlattenPolicy policy;
  ASSERT_EQ(walkArt(policy, root_, isSiblingArt, true), HOST_NO_ERR);
  EXPECT_FALSE(exists(first));
  EXPECT_FALSE(exists(second));
  const Arts children = childrenOf(root_);
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(Arts(children.begin() + 1, children.end()), (Arts{path, other, group}));
  const ArtHandle groupCopy = childrenOf(group).at(0);
  for (ArtHandle copy : {children[0], groupCopy}) {
    EXPECT_EQ(typeOf(copy), ART_TYPE_GROUP);
    EXPECT_TRUE(hasKey(copy, kSiblingMarkerKey));
    EXPECT_EQ(childrenOf(copy).size(), 2u);
  }
}

TEST_F(SiblingObjectTest, AFailedFlatteningUndoesNothing) {
  struct Case {
    const char* suite;
    const char* function;
    bool copyMarked;
  };
  // Failing the marking leaves the first copy unmarked. Failing the disposal leaves it marked,
  // with the original still there.
  const Case cases[] = {
      {DICTIONARY_SUITE_NAME, "setBooleanEntry", false},
      {ART_SUITE_NAME, "disposeArt", true},
  };
  for (const Case& c : cases) {
    // A fresh holder for each case, so leftovers from the previous case are not counted.
    const ArtHandle holder = addGroup(layerGroup(), "holder");
    const ArtHandle first = addSiblingObject(holder, "K1");
    const ArtHandle second = addSiblingObject(holder, "K2");
    host().faults().failCall(c.suite, c.function, 1, kLocked);

    KaleidraFlattenPolicy policy;
    // The walk stops with the host's code, and the copy made so far stays in front of both
    // originals, K2 never having been reached.
    EXPECT_EQ(walkArt(policy, holder, isSiblingArt, true), kLocked) << c.function;
    host().faults().clear();
    const Arts children = childrenOf(holder);
    ASSERT_EQ(children.size(), 3u) << c.function;
    EXPECT_EQ(hasKey(children[0], kSiblingMarkerKey), c.copyMarked) << c.function;
    EXPECT_EQ(Arts(children.begin() + 1, children.end()), (Arts{first, second})) << c.function;
  }
}

// Each matched marked group becomes a sibling object whose edit art takes the group's children, in
// order, and found is set.
TEST_F(SiblingObjectTest, MarkedGroupsBecomeLiveObjectsAgain) {
  const ArtHandle marked = addGroup(root_, "marked");
  const ArtHandle a = addPath(marked, "a");
  const ArtHandle b = addPath(marked, "b");
  const ArtHandle nested = addGroup(marked, "nested");
  addPath(nested, "n");
  const ArtHandle path = addPath(root_, "p");
  const ArtHandle lastMarked = addGroup(root_, "last marked");
  const ArtHandle c = addPath(lastMarked, "c");
  for (ArtHandle art : {marked, nested, lastMarked}) setKey(art, kSiblingMarkerKey);

  KaleidraRestorePolicy policy;
  ASSERT_EQ(walkArt(policy, root_, isMarkedGroup, true), HOST_NO_ERR);
  EXPECT_TRUE(policy.found);
  EXPECT_FALSE(exists(marked));
  EXPECT_FALSE(exists(lastMarked));
  const Arts children = childrenOf(root_);
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children[1], path);
  for (ArtHandle object : {children[0], children[2]}) EXPECT_TRUE(isSiblingArt(object));
  // A marked group inside a matched one travels with the children; it is not restored apart.
  EXPECT_EQ(childrenOf(editArt(children[0])), (Arts{a, b, nested}));
  EXPECT_TRUE(hasKey(nested, kSiblingMarkerKey));
  EXPECT_EQ(childrenOf(editArt(children[2])), Arts{c});
}

// The first move takes a into the new object; the second move, of b, fails. The new object sits in
// front of the marked group, which keeps b, and found stays false.
TEST_F(SiblingObjectTest, ARestoreStopsAtTheFirstFailingMove) {
  const ArtHandle marked = addGroup(root_, "marked");
  const ArtHandle a = addPath(marked, "a");
  const ArtHandle b = addPath(marked, "b");
  setKey(marked, kSiblingMarkerKey);
  host().faults().failCall(ART_SUITE_NAME, "reorderArt", 2, kLocked);

  KaleidraRestorePolicy policy;
  EXPECT_EQ(walkArt(policy, root_, isMarkedGroup, true), kLocked);
  EXPECT_FALSE(policy.found);
  const Arts children = childrenOf(root_);
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(childrenOf(editArt(children[0])), Arts{a});
  EXPECT_EQ(children[1], marked);
  EXPECT_EQ(childrenOf(marked), Arts{b});
}

// Only the last tile rectangle survives when tileArt is wanted, and that copy is the one returned.
// Without it, every tile is kept and tileArt stays 0. An unmarked tile is copied but never
// returned.
TEST_F(SiblingObjectTest, ResultCopiesKeepTheLastTileRectangleOnly) {
  struct Case {
    int objects;
    bool wantTileArt;
    bool markedTile;
    bool multiple;
    std::vector<bool> tileKept;  // per object, in order
    int tileArtOf;               // the object whose tile copy tileArt holds, or -1
  };
  const Case cases[] = {
      {2, true, true, true, {false, true}, 1},
      {2, false, true, true, {true, true}, -1},
      {1, true, true, false, {true}, 0},
      {1, true, false, false, {true}, -1},
  };
  for (const Case& c : cases) {
    const ArtHandle holder = addGroup(layerGroup(), "holder");
    Arts objects;
    // A plain path follows each object, so the walk has to pass over unmatched art, and object i's
    // replacement ends up at index 2 * i.
    for (int i = 0; i < c.objects; ++i) {
      objects.push_back(addSiblingObject(holder, "K" + std::to_string(i), c.markedTile));
      addPath(holder, "p" + std::to_string(i));
    }
    const std::string label = std::to_string(c.objects) + " " + std::to_string(c.wantTileArt) +
                              " " + std::to_string(c.markedTile);

    KaleidraResultCopyPolicy policy(c.wantTileArt);
    ASSERT_EQ(walkArt(policy, holder, isSiblingArt, true), HOST_NO_ERR) << label;
    EXPECT_TRUE(policy.found) << label;
    EXPECT_EQ(policy.multiple, c.multiple) << label;

    // Each object gave way to a group holding one group with the copied result art.
    const Arts children = childrenOf(holder);
    ASSERT_EQ(children.size(), objects.size() * 2) << label;
    for (size_t i = 0; i < objects.size(); ++i) {
      EXPECT_FALSE(exists(objects[i])) << label;
      const Arts copies = childrenOf(children[2 * i]);
      ASSERT_EQ(copies.size(), 1u) << label;
      const Arts copied = childrenOf(copies[0]);
      ASSERT_EQ(copied.size(), c.tileKept[i] ? 2u : 1u) << label << " object " << i;
      if (static_cast<int>(i) == c.tileArtOf) {
        // The returned rectangle is the last child of the copied result.
        EXPECT_EQ(policy.tileArt, copied.back()) << label;
        EXPECT_TRUE(hasKey(policy.tileArt, kSiblingRectangleKey)) << label;
      }
    }
    if (c.tileArtOf < 0) {
      EXPECT_EQ(policy.tileArt, 0u) << label;
    }
  }
}

TEST_F(SiblingObjectTest, AFailedResultCopyLeavesNoStrayDuplicate) {
  const ArtHandle object = addSiblingObject(root_, "K");
  // The first move fails: the object stays, and beside it a group holds only an inner group that
  // is still empty.
  host().faults().failCall(ART_SUITE_NAME, "reorderArt", 1, kLocked);

  KaleidraResultCopyPolicy policy(true);
  EXPECT_EQ(walkArt(policy, root_, isSiblingArt, true), kLocked);
  EXPECT_FALSE(policy.found);
  EXPECT_EQ(policy.tileArt, 0u);
  const Arts children = childrenOf(root_);
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0], object);
  const Arts held = childrenOf(children[1]);
  ASSERT_EQ(held.size(), 1u) << "only the inner group is left";
  EXPECT_TRUE(childrenOf(held[0]).empty());
}

TEST_F(SiblingObjectTest, TheTileRectangleIsTheBottomObjectOfTheLastChild) {
  const ArtHandle marked = addPath(layerGroup(), "marked");
  // Duplicates of this path, which carry the rectangle key, serve as the marked rectangles in the
  // trees below.
  setKey(marked, kSiblingRectangleKey);

  struct Case {
    const char* tree;
    HostErr result;
    bool found;
  };
  // The rectangle is found only when the group's last child has, at its bottom, a marked object.
  // An empty group, an empty result, an unmarked result or a marked object in an earlier child all
  // give HOST_ERR_BAD_PARAMETER.
  const Case cases[] = {
      {"empty", HOST_ERR_BAD_PARAMETER, false},
      {"empty result", HOST_ERR_BAD_PARAMETER, false},
      {"unmarked", HOST_ERR_BAD_PARAMETER, false},
      {"marked", HOST_NO_ERR, true},
      {"marked but not last", HOST_ERR_BAD_PARAMETER, false},
  };
  for (const Case& c : cases) {
    const std::string tree = c.tree;
    const ArtHandle group = addGroup(layerGroup(), tree);
    if (tree == "marked but not last") {
      ArtHandle copy = 0;
      ASSERT_EQ(
          suite::art->duplicateArt(marked, PLACE_INSIDE_ON_BOTTOM, addGroup(group, "first"), &copy),
          HOST_NO_ERR);
    }
    ArtHandle expected = 0;
    if (tree != "empty") {
      const ArtHandle result = addGroup(group, "result");
      if (tree == "unmarked") addPath(result, "plain");
      if (tree == "marked") {
        addPath(result, "shape");
        ASSERT_EQ(suite::art->duplicateArt(marked, PLACE_INSIDE_ON_BOTTOM, result, &expected),
                  HOST_NO_ERR);
      }
      if (tree == "marked but not last") addPath(result, "plain");
    }
    // Starting at 99 shows that the out value is reset to 0 even when the search fails.
    ArtHandle rectangle = 99;
    EXPECT_EQ(findSiblingRectangle(group, &rectangle), c.result) << tree;
    EXPECT_EQ(rectangle, c.found ? expected : 0u) << tree;
  }

  // A failing dictionary query ends the search with the host's own code rather than
  // HOST_ERR_BAD_PARAMETER.
  host().faults().failCall(ART_SUITE_NAME, "getDictionary", 1, kLocked);
  const ArtHandle group = addGroup(layerGroup(), "failing");
  addPath(addGroup(group, "result"), "plain");
  ArtHandle rectangle = 0;
  EXPECT_EQ(findSiblingRectangle(group, &rectangle), kLocked);
}

}  // namespace
}  // namespace refhost::testing
