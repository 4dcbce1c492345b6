// The palette's two bounding-box commands, called in this process on a live copy built through
// the host's suites: Make Bounding Box puts a box round the edit art, or copies the tile
// rectangle of a sibling object; Select Bounding Box selects the box there is, and reports when
// there is none.
#include "livecopy/bounding_box_commands.h"

#include "geometry/path_paint.h"
#include "live_copy_fixture.h"
#include "livecopy/record_keys.h"

namespace refhost::testing {
namespace {

using namespace morvellan;

// Each test starts with a live copy named lc whose edit art holds one tile path spanning 10 to 30
// across and 10 to 40 up.
class BoundingBoxCommandsTest : public LiveCopyFixture {
 protected:
  void SetUp() override {
    LiveCopyFixture::SetUp();
    liveCopy_ = addLiveCopy(layerGroup(), "lc");
    edit_ = editArt(liveCopy_);
    tile_ = addPathThrough(edit_, "tile", {{10, 10}, {30, 10}, {30, 40}, {10, 40}});
    // An unlinked pattern live copy: its update rebuilds the result and writes the record only.
    DictionaryRef dictionary = 0;
    ASSERT_EQ(suite::art->getDictionary(liveCopy_, &dictionary), HOST_NO_ERR);
    EXPECT_EQ(suite::dictionary->setIntegerEntry(dictionary, kSourceKindKey, kSourcePattern),
              HOST_NO_ERR);
    EXPECT_EQ(suite::dictionary->setBooleanEntry(dictionary, kLinkedKey, false), HOST_NO_ERR);
    suite::dictionary->release(dictionary);
  }

  // Answers 0 for art without children; the tests expect a new box as the last child of the edit
  // art.
  ArtHandle lastChildOf(ArtHandle art) {
    const std::vector<ArtHandle> children = childrenOf(art);
    return children.empty() ? 0 : children.back();
  }
  std::vector<std::pair<HostReal, HostReal>> anchors(ArtHandle path) {
    std::vector<std::pair<HostReal, HostReal>> points;
    // The points are read straight from the host's document model rather than through a suite.
    for (const HostPathSegment& segment : documents().art(path).segments) {
      points.emplace_back(segment.p.h, segment.p.v);
    }
    return points;
  }
  int32_t attributes(ArtHandle art, int32_t mask) {
    int32_t value = 0;
    EXPECT_EQ(suite::art->getArtUserAttr(art, mask, &value), HOST_NO_ERR);
    return value;
  }
  ArtHandle unpaintedPathThrough(ArtHandle parent, const std::string& name,
                                 std::initializer_list<HostPoint> points) {
    // The path's paint is cleared, which makes it a candidate box: the failure test shows the
    // select command looks for an unpainted path at the bottom.
    const ArtHandle path = addPathThrough(parent, name, points);
    EXPECT_EQ(clearPathPaint(path), HOST_NO_ERR);
    return path;
  }

  ArtHandle liveCopy_ = 0;
  ArtHandle edit_ = 0;
  ArtHandle tile_ = 0;
};

TEST_F(BoundingBoxCommandsTest, MakeBoundingBoxPutsABoxRoundTheEditArt) {
  // The bounds are taken before the command, so they cover the edit art without the box.
  const HostRect around = boundsOf(edit_);
  // The tile is selected first so the test can show the command deselects it.
  documents().setAttributes(documents().art(tile_), kArtSelected, kArtSelected);

  ASSERT_EQ(makeBoundingBox(plugin().ref, liveCopy_), HOST_NO_ERR);
  const ArtHandle box = lastChildOf(edit_);
  ASSERT_NE(box, tile_);
  // The box runs left-bottom, right-bottom, right-top, left-top round the edit art's bounds.
  EXPECT_EQ(anchors(box), (std::vector<std::pair<HostReal, HostReal>>{{around.left, around.bottom},
                                                                      {around.right, around.bottom},
                                                                      {around.right, around.top},
                                                                      {around.left, around.top}}));
  EXPECT_FALSE(suite::art->artHasFill(box));
  EXPECT_FALSE(suite::art->artHasStroke(box));
  EXPECT_EQ(attributes(box, ART_FULLY_SELECTED), ART_FULLY_SELECTED);
  EXPECT_EQ(attributes(tile_, ART_SELECTED), 0) << "the box alone is selected";
  EXPECT_TRUE(booleanEntry(liveCopy_, kHasBoundingBoxKey)) << "updated at once";
  // The update runs at once: the record gains the bounding-box key, and the first child of the
  // result art holds two objects.
  EXPECT_EQ(childrenOf(firstChildOf(resultArt(liveCopy_))).size(), 2u);
  // A successful command shows no dialog.
  EXPECT_TRUE(shown().empty());
}

TEST_F(BoundingBoxCommandsTest, MakeBoundingBoxCopiesTheRectangleOfASiblingObject) {
  struct Case {
    const char* name;
    std::initializer_list<HostPoint> rectangle;
    bool copied;
  };
  // Only an upright four-point rectangle is copied; a tilted four-point shape and a triangle each
  // get a new box round the edit art instead.
  const Case cases[] = {
      {"an upright rectangle", {{0, 0}, {50, 0}, {50, 60}, {0, 60}}, true},
      {"a tilted one", {{0, 0}, {50, 5}, {45, 60}, {-5, 55}}, false},
      {"a triangle", {{0, 0}, {50, 0}, {50, 60}}, false},
  };
  useSiblingPlugin();
  globals().hasSiblingArt = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ArtHandle sibling = addSiblingObject(edit_, "sibling");
    addPath(editArt(sibling), "sibling.path");
    const ArtHandle rectangle = unpaintedPathThrough(resultArt(sibling), "rectangle", c.rectangle);
    // The bounds are measured after the sibling is added inside the edit art, so they include it.
    const HostRect around = boundsOf(edit_);

    ASSERT_EQ(makeBoundingBox(plugin().ref, liveCopy_), HOST_NO_ERR);
    const ArtHandle box = lastChildOf(edit_);
    ASSERT_NE(box, tile_);
    if (c.copied) {
      EXPECT_NE(box, rectangle);
      EXPECT_EQ(anchors(box), anchors(rectangle));
    } else {
      EXPECT_EQ(boundsOf(box).left, around.left) << "a new box round the edit art";
      EXPECT_EQ(boundsOf(box).top, around.top);
    }
    // Box and sibling are disposed, so each case starts again from the tile alone.
    EXPECT_EQ(suite::art->disposeArt(box), HOST_NO_ERR);
    EXPECT_EQ(suite::art->disposeArt(sibling), HOST_NO_ERR);
  }
}

TEST_F(BoundingBoxCommandsTest, SelectBoundingBoxShowsAndSelectsTheBox) {
  const ArtHandle box = unpaintedPathThrough(edit_, "box", {{0, 0}, {50, 0}, {50, 60}, {0, 60}});
  ASSERT_EQ(suite::art->setArtUserAttr(box, ART_LOCKED | ART_HIDDEN, ART_LOCKED | ART_HIDDEN),
            HOST_NO_ERR);
  ASSERT_EQ(selectBoundingBox(plugin().ref, liveCopy_), HOST_NO_ERR);
  // The command clears lock and hidden on the box before fully selecting it.
  EXPECT_EQ(attributes(box, ART_LOCKED | ART_HIDDEN), 0);
  EXPECT_EQ(attributes(box, ART_FULLY_SELECTED), ART_FULLY_SELECTED);
  EXPECT_TRUE(shown().empty());
}

TEST_F(BoundingBoxCommandsTest, FailuresAreReported) {
  // Nothing unpainted at the bottom: there is no box to select.
  EXPECT_EQ(selectBoundingBox(plugin().ref, liveCopy_), HOST_ERR_BAD_PARAMETER);
  ASSERT_EQ(shown().size(), 1u);
  // Each failure shows one dialog, and item 3 of that dialog is checked against the code's text.
  EXPECT_EQ(shown().back().textOf(3), "PARM");

  host().faults().failCall("AI Plugin Group Suite", "getEditArt", 1, HOST_ERR_INTERNAL);
  EXPECT_EQ(makeBoundingBox(plugin().ref, liveCopy_), HOST_ERR_INTERNAL);
  ASSERT_EQ(shown().size(), 2u);
  EXPECT_EQ(shown().back().textOf(3), "!Int");
  // A failing first getEditArt ends the command before anything is added: the edit art still holds
  // only the tile.
  EXPECT_EQ(childrenOf(edit_), std::vector<ArtHandle>{tile_});

  // The box is made, but the update that follows fails.
  host().faults().failCall("AI Plugin Group Suite", "getResultArt", 1, HOST_ERR_INTERNAL);
  EXPECT_EQ(makeBoundingBox(plugin().ref, liveCopy_), HOST_ERR_INTERNAL);
  ASSERT_EQ(shown().size(), 3u);
  // The failed update does not undo the box, and the failure shows a third dialog.
  EXPECT_EQ(childrenOf(edit_).size(), 2u) << "the box stays";
}

}  // namespace
}  // namespace refhost::testing
