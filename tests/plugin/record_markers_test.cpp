// Marking a tree that is being inserted into a live copy, and moving the marked art out of the
// edit art again once the host's operation is done.
#include "livecopy/markers.h"

#include "art/document_context.h"
#include "live_copy_fixture.h"
#include "livecopy/record_keys.h"

namespace refhost::testing {
namespace {

using namespace morvellan;
using Arts = std::vector<ArtHandle>;

// Each test gets a fresh live copy on the layer group and keeps its edit art, into which the test
// builds the trees it marks.
class RecordMarkersTest : public LiveCopyFixture {
 protected:
  void SetUp() override {
    LiveCopyFixture::SetUp();
    liveCopy_ = addLiveCopy(layerGroup(), "live copy");
    edit_ = editArt(liveCopy_);
  }

  // The marker's entry type, or -1 when the art does not carry it.
  int32_t markerType(ArtHandle art) {
    DictionaryRef dictionary = 0;
    EXPECT_EQ(suite::art->getDictionary(art, &dictionary), HOST_NO_ERR);
    // The preset -1 is reset after a failed lookup too, so a call that fails after writing `type`
    // still reads as "no marker".
    int32_t type = -1;
    if (suite::dictionary->getEntryType(dictionary, kMoveOutMarkerKey, &type) != HOST_NO_ERR) {
      type = -1;
    }
    // Released on every call, so checking markers leaves no dictionary reference held.
    suite::dictionary->release(dictionary);
    return type;
  }

  ArtHandle liveCopy_ = 0;
  ArtHandle edit_ = 0;
};

// `tagTree` marks the root and every descendant, including parts of a compound path and the
// plug-in art itself. It leaves the plug-in art's edit art and its contents, as well as every
// ancestor, unmarked. `moveOutTagged` moves whole marked trees out and leaves unmarked containers
// behind, even when they are emptied.
TEST_F(RecordMarkersTest, ATaggedTreeLeavesTheEditArtWhole) {
  const ArtHandle before = addPath(edit_, "before");
  const ArtHandle inserted = addGroup(edit_, "inserted");
  const ArtHandle member = addPath(inserted, "member");
  const ArtHandle nested = addGroup(inserted, "nested");
  const ArtHandle deep = addPath(nested, "deep");
  const ArtHandle compound = add(ART_TYPE_COMPOUND_PATH, inserted, "compound");
  const ArtHandle part = addPath(compound, "part");
  const ArtHandle object = addPluginArt(inserted, addClass("Marker test class"), "object");
  const ArtHandle edited = addPath(editArt(object), "edited");
  const ArtHandle holder = addGroup(edit_, "holder");
  const ArtHandle loose = addPath(holder, "loose");

  ASSERT_EQ(tagTree(inserted, kMoveOutMarkerKey), HOST_NO_ERR);
  ASSERT_EQ(tagTree(loose, kMoveOutMarkerKey), HOST_NO_ERR);
  for (ArtHandle art : {inserted, member, nested, deep, compound, part, object, loose}) {
    EXPECT_EQ(markerType(art), kMoveOutMarkerType) << namesOf({art})[0];
  }
  for (ArtHandle art : {edit_, before, holder, editArt(object), edited}) {
    EXPECT_EQ(markerType(art), -1) << namesOf({art})[0];
  }

  bool found = false;
  ASSERT_EQ(moveOutTagged(edit_, kMoveOutMarkerKey, moveToLayerTop, &found), HOST_NO_ERR);
  EXPECT_TRUE(found);
  // `loose`, which the walk reaches after `inserted`, ends in front of it, and both sit in front
  // of the live copy.
  EXPECT_EQ(childrenOf(layerGroup()), (Arts{loose, inserted, liveCopy_}));
  EXPECT_EQ(childrenOf(inserted), (Arts{member, nested, compound, object}))
      << "what a moved group holds travels with it";
  EXPECT_EQ(childrenOf(nested), Arts{deep});
  EXPECT_EQ(childrenOf(edit_), (Arts{before, holder}));
  EXPECT_TRUE(childrenOf(holder).empty());

  // Nothing marked is left in the edit art, so `found` comes back false.
  ASSERT_EQ(moveOutTagged(edit_, kMoveOutMarkerKey, moveToLayerTop, &found), HOST_NO_ERR);
  EXPECT_FALSE(found);

  // Markers stay: a marked tree brought back leaves again with the next move-out.
  ASSERT_EQ(suite::art->reorderArt(inserted, PLACE_INSIDE_ON_BOTTOM, edit_), HOST_NO_ERR);
  ASSERT_EQ(moveOutTagged(edit_, kMoveOutMarkerKey, moveToLayerTop, &found), HOST_NO_ERR);
  EXPECT_TRUE(found);
  EXPECT_EQ(parentOf(inserted), layerGroup());
}

// The first `reorderArt` fails. `moveOutTagged` returns that code at once, and `second` is never
// tried, so the edit art keeps both paths.
TEST_F(RecordMarkersTest, AFailedMoveEndsTheMoveOut) {
  const ArtHandle first = addPath(edit_, "first");
  const ArtHandle second = addPath(edit_, "second");
  ASSERT_EQ(tagTree(first, kMoveOutMarkerKey), HOST_NO_ERR);
  ASSERT_EQ(tagTree(second, kMoveOutMarkerKey), HOST_NO_ERR);
  host().faults().failCall(ART_SUITE_NAME, "reorderArt", 1, HOST_ERR_LAYER_LOCKED);

  bool found = false;
  EXPECT_EQ(moveOutTagged(edit_, kMoveOutMarkerKey, moveToLayerTop, &found), HOST_ERR_LAYER_LOCKED);
  EXPECT_TRUE(found) << "the move was tried";
  EXPECT_EQ(childrenOf(edit_), (Arts{first, second}));
}

}  // namespace
}  // namespace refhost::testing
