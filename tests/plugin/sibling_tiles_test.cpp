// Sibling objects in pattern tiles: the tile flag, the edit art stored in a swatch and brought
// back to life from a placed copy of its tile, and the sibling plug-in's own stored edit art
// taken out of an expanded object.
#include "livecopy/sibling_tiles.h"

#include "expanded_sibling_tile.h"
#include "live_copy_fixture.h"
#include "livecopy/art_dictionary.h"
#include "livecopy/art_tests.h"
#include "livecopy/record_keys.h"
#include "livecopy/source_copy.h"

namespace refhost::testing {
namespace {

using namespace morvellan;
using Arts = std::vector<ArtHandle>;

// The injected fault code is expected back unchanged from every call that fails.
constexpr HostErr kFault = HOST_ERR_INTERNAL;

// Builds one live copy with edit art "a", sibling object "K", "b", in that order, so the stored
// copy's middle entry is the sibling object; its result group becomes the pattern's tile.
class SiblingTileTest : public LiveCopyFixture {
 protected:
  // A live copy whose edit art holds a path, a sibling object with two paths of its own and a
  // path; its result art holds one group, from which the pattern's tile art is made.
  void SetUp() override {
    LiveCopyFixture::SetUp();
    liveCopy_ = addLiveCopy(layerGroup(), "live copy");
    edit_ = editArt(liveCopy_);
    addPath(edit_, "a");
    // The sibling object holds two paths in its own edit art. That count is checked again after
    // storing and after rebuilding.
    const ArtHandle object = addSiblingObject(edit_, "K");
    addPath(editArt(object), "k1");
    addPath(editArt(object), "k2");
    addPath(edit_, "b");
    result_ = resultArt(liveCopy_);
    addPath(addGroup(result_, "result group"), "r");
    // The pattern is made from the result group alone; the edit art reaches the swatch only
    // through storeEditArtInSwatch.
    pattern_ = newPattern(childrenOf(result_).at(0));
  }

  // Where a tile keeps its keys.
  ArtHandle tileCarrier() { return firstChildOf(patternArt(pattern_)); }

  // A copy of the pattern's tile placed in a new live copy's edit art.
  ArtHandle placedTile(PatternHandle pattern) {
    // The copy stays 0 if placing fails. true tells placeSourceCopy that the source is a pattern
    // and not a symbol.
    ArtHandle copy = 0;
    EXPECT_EQ(placeSourceCopy(pattern, editArt(addLiveCopy(layerGroup(), "target")), true, &copy),
              HOST_NO_ERR);
    return copy;
  }

  ArtHandle liveCopy_ = 0;
  ArtHandle edit_ = 0;
  ArtHandle result_ = 0;
  PatternHandle pattern_ = 0;
};

TEST_F(SiblingTileTest, StoredEditArtComesBackWithLiveSiblingObjects) {
  useSiblingPlugin();
  const Arts editBefore = childrenOf(edit_);
  const Arts resultBefore = childrenOf(result_);
  // Storing leaves the children of both the edit art and the result art exactly as they were.
  ASSERT_EQ(storeEditArtInSwatch(pattern_, edit_, result_), HOST_NO_ERR);
  EXPECT_EQ(childrenOf(edit_), editBefore);
  EXPECT_EQ(childrenOf(result_), resultBefore) << "no copy stays in the result art";

  // The stored edit art hangs off the tile's first child under kStoredEditArtKey.
  const ArtHandle stored = artEntry(tileCarrier(), kStoredEditArtKey);
  ASSERT_NE(stored, 0u);
  const Arts storedArt = childrenOf(stored);
  ASSERT_EQ(storedArt.size(), 3u);
  // In storage the sibling object becomes a plain group marked with kSiblingMarkerKey, and it
  // keeps its two paths.
  EXPECT_EQ(typeOf(storedArt[1]), ART_TYPE_GROUP);
  EXPECT_TRUE(hasKey(storedArt[1], kSiblingMarkerKey));
  EXPECT_EQ(childrenOf(storedArt[1]).size(), 2u);

  ArtHandle copy = placedTile(pattern_);
  const ArtHandle placed = copy;
  const ArtHandle target = parentOf(copy);
  // The restore takes the handle by pointer. It disposes of the placed tile and leaves the stored
  // edit art as the target's only child, writing its handle back into copy.
  ASSERT_EQ(restoreEditArtFromSwatch(&copy), HOST_NO_ERR);
  EXPECT_FALSE(exists(placed));
  EXPECT_EQ(childrenOf(target), Arts{copy});

  bool rebuilt = false;
  // Marked groups turn back into live sibling objects. rebuilt reports whether any group was
  // converted.
  ASSERT_EQ(rebuildMarkedSiblingObjects(copy, &rebuilt), HOST_NO_ERR);
  EXPECT_TRUE(rebuilt);
  const Arts restored = childrenOf(copy);
  ASSERT_EQ(restored.size(), 3u);
  EXPECT_EQ(typeOf(restored[0]), ART_TYPE_PATH);
  EXPECT_TRUE(isSiblingObject(restored[1]));
  EXPECT_EQ(childrenOf(editArt(restored[1])).size(), 2u);
  EXPECT_EQ(typeOf(restored[2]), ART_TYPE_PATH);
}

// Without useSiblingPlugin, storing succeeds but writes no key, and rebuilding leaves marked
// groups alone.
TEST_F(SiblingTileTest, WithoutTheSiblingPluginNothingIsStoredOrRebuilt) {
  const Arts resultBefore = childrenOf(result_);
  ASSERT_EQ(storeEditArtInSwatch(pattern_, edit_, result_), HOST_NO_ERR);
  EXPECT_FALSE(hasKey(tileCarrier(), kStoredEditArtKey));
  EXPECT_EQ(childrenOf(result_), resultBefore);

  const ArtHandle holder = addGroup(layerGroup(), "holder");
  const ArtHandle marked = addGroup(holder, "marked");
  addPath(marked, "m");
  setKey(marked, kSiblingMarkerKey);
  // rebuilt is preset to true to prove that the call writes false.
  bool rebuilt = true;
  ASSERT_EQ(rebuildMarkedSiblingObjects(holder, &rebuilt), HOST_NO_ERR);
  EXPECT_FALSE(rebuilt);
  EXPECT_EQ(childrenOf(holder), Arts{marked});
}

TEST_F(SiblingTileTest, AFailedStoreLeavesNoStrayCopy) {
  useSiblingPlugin();
  struct Case {
    const char* suite;
    const char* function;
  };
  const Case cases[] = {
      {ART_SUITE_NAME, "duplicateArt"},
      {DICTIONARY_SUITE_NAME, "setBooleanEntry"},
      {PATTERN_SUITE_NAME, "getPatternArt"},
      {DICTIONARY_SUITE_NAME, "moveArtToEntry"},
  };
  const Arts resultBefore = childrenOf(result_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    // Each case fails the first call of one function, and every failure must leave neither the
    // result art nor the tile key changed.
    host().faults().failCall(c.suite, c.function, 1, kFault);
    EXPECT_EQ(storeEditArtInSwatch(pattern_, edit_, result_), kFault);
    host().faults().clear();
    EXPECT_EQ(childrenOf(result_), resultBefore);
    EXPECT_FALSE(hasKey(tileCarrier(), kStoredEditArtKey));
  }
}

TEST_F(SiblingTileTest, AStoredEditArtCanBeDropped) {
  useSiblingPlugin();
  ASSERT_EQ(storeEditArtInSwatch(pattern_, edit_, result_), HOST_NO_ERR);
  ArtHandle copy = placedTile(pattern_);
  ASSERT_TRUE(firstChildKnowsKey(copy, kStoredEditArtKey));
  EXPECT_EQ(dropEditArtFromSwatch(copy), HOST_NO_ERR);
  EXPECT_FALSE(firstChildKnowsKey(copy, kStoredEditArtKey));
  // Dropping again when nothing is stored still succeeds.
  EXPECT_EQ(dropEditArtFromSwatch(copy), HOST_NO_ERR);

  const ArtHandle placed = copy;
  // With nothing stored, the restore refuses and touches neither the handle nor the placed art.
  EXPECT_EQ(restoreEditArtFromSwatch(&copy), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(copy, placed);
  EXPECT_TRUE(exists(placed));
}

TEST_F(SiblingTileTest, TheTileFlagIsSetOrRemovedOnTheFirstChild) {
  const ArtHandle group = addGroup(layerGroup(), "group");
  const ArtHandle first = addPath(group, "first");
  addPath(group, "second");

  // The flag is written as a boolean entry on the group's first child, not on the group itself.
  ASSERT_EQ(setTileSiblingFlag(group, true), HOST_NO_ERR);
  EXPECT_TRUE(booleanEntry(first, kHasSiblingArtKey));
  HostBool flag = 0;
  EXPECT_EQ(readTileSiblingFlag(group, &flag), HOST_NO_ERR);
  EXPECT_EQ(flag, 1);

  ASSERT_EQ(setTileSiblingFlag(group, false), HOST_NO_ERR);
  EXPECT_FALSE(hasKey(first, kHasSiblingArtKey));
  EXPECT_EQ(setTileSiblingFlag(group, false), HOST_NO_ERR) << "nothing to remove";
  // The flag is preset to 5 to show that a failed read leaves the caller's value alone.
  flag = 5;
  EXPECT_EQ(readTileSiblingFlag(group, &flag), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(flag, 5) << "the caller's preset stays";

  const ArtHandle empty = addGroup(layerGroup(), "empty");
  // A group with no children accepts the set without storing anything, so the read that follows
  // fails.
  EXPECT_EQ(setTileSiblingFlag(empty, true), HOST_NO_ERR);
  EXPECT_EQ(readTileSiblingFlag(empty, &flag), HOST_ERR_BAD_PARAMETER);

  // Setting answers its failure; a failed removal is no failure.
  host().faults().failCall(DICTIONARY_SUITE_NAME, "setBooleanEntry", 1, kFault);
  EXPECT_EQ(setTileSiblingFlag(group, true), kFault);
  // The fault hits only the first call, so the retry succeeds.
  ASSERT_EQ(setTileSiblingFlag(group, true), HOST_NO_ERR);
  host().faults().failCall(DICTIONARY_SUITE_NAME, "deleteEntry", 1, kFault);
  // A failed removal is swallowed and reported as success, leaving the key in place.
  EXPECT_EQ(setTileSiblingFlag(group, false), HOST_NO_ERR);
  EXPECT_TRUE(hasKey(first, kHasSiblingArtKey));
}

TEST_F(SiblingTileTest, TheSiblingsEditArtComesOutOfAnExpandedObject) {
  useSiblingPlugin();
  // The fixture builds a tile whose sibling object is expanded, with the sibling's own edit art
  // stored in it.
  const ExpandedSiblingTile tile = makeExpandedSiblingTile(layerGroup());
  HostBool flag = 0;
  ASSERT_EQ(readTileSiblingFlag(patternArt(tile.pattern), &flag), HOST_NO_ERR);
  EXPECT_EQ(flag, 1);

  const ArtHandle copy = placedTile(tile.pattern);
  // The stored entry sits on the placed copy itself, not on its first child.
  EXPECT_TRUE(holdsSiblingEditArt(copy));
  EXPECT_FALSE(holdsSiblingEditArt(firstChildOf(copy)));
  ArtHandle taken = 0;
  // PLACE_BELOW puts the taken art after the copy in child order. Its path count matches the one
  // the fixture stored.
  ASSERT_TRUE(takeSiblingEditArt(copy, PLACE_BELOW, copy, &taken));
  ASSERT_NE(taken, 0u);
  EXPECT_EQ(childrenOf(parentOf(copy)), (Arts{copy, taken}));
  EXPECT_EQ(childrenOf(taken).size(), ExpandedSiblingTile::kEditArtPaths);
  EXPECT_FALSE(holdsSiblingEditArt(copy));

  ArtHandle again = 0;
  // A second take finds nothing: it answers false and leaves the output at 0.
  EXPECT_FALSE(takeSiblingEditArt(copy, PLACE_BELOW, copy, &again));
  EXPECT_EQ(again, 0u);

  // A refused move still counts as found; the entry stays for a later try.
  const ArtHandle other = placedTile(tile.pattern);
  host().faults().failCall(DICTIONARY_SUITE_NAME, "moveEntryToArt", 1, kFault);
  // The take answers true because the entry was found, even though the refused move left the
  // output at 0.
  EXPECT_TRUE(takeSiblingEditArt(other, PLACE_BELOW, other, &again));
  EXPECT_EQ(again, 0u);
  EXPECT_TRUE(holdsSiblingEditArt(other));

  // Dropping removes only the stored entry; the copy's two expanded children stay.
  dropSiblingEditArt(other);
  EXPECT_FALSE(holdsSiblingEditArt(other));
  EXPECT_EQ(childrenOf(other).size(), 2u) << "the expanded form stays";
}

}  // namespace
}  // namespace refhost::testing
