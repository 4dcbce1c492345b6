// Selection as the tools make it, and the lists of matching art plug-ins ask for.
#include "ai_art.h"
#include "ai_matching_art.h"
#include "ai_md_memory.h"
#include "ai_pattern.h"
#include "host/actions/selection_actions.h"
#include "suite_fixture.h"

namespace refhost::testing {
namespace {

class SelectionAndMatchingTest : public SuiteFixture {
 protected:
  // SuiteFixture::SetUp must run first, since it creates the document that layerGroup() and every
  // newArt call below rely on.
  void SetUp() override {
    SuiteFixture::SetUp();
    matching_ = acquire<MatchingArtSuite>(MATCHING_ART_SUITE_NAME, MATCHING_ART_SUITE_VERSION);
    memory_ = acquire<MdMemorySuite>(MD_MEMORY_SUITE_NAME, MD_MEMORY_SUITE_VERSION);
    // Layer 1 (back) holds a plug-in object with a path in its edit art and one in its result
    // art, then a group with two paths; Layer 2 (front) holds one path.
    Art& back = layerGroup();
    // The group goes in first with InsideOnTop, and the plug-in object follows with
    // InsideOnBottom, so the plug-in object lies behind the group. Read front to back, the back
    // layer is then: group, the group's two paths, plug-in object, edit art.
    group_ = &documents().newArt(ArtType::Group, Placement::InsideOnTop, back);
    // Each InsideOnTop insertion goes in front of the children already there. That makes
    // inGroupFront_ the front child and inGroupBack_ the one behind it.
    inGroupBack_ = &documents().newArt(ArtType::Path, Placement::InsideOnTop, *group_);
    inGroupFront_ = &documents().newArt(ArtType::Path, Placement::InsideOnTop, *group_);
    plugin_ = &documents().newArt(ArtType::PluginArt, Placement::InsideOnBottom, back);
    // editArt and resultArt are the plug-in object's own containers. The tests expect the edit art
    // to travel with selection and the result art never to be selected.
    inEdit_ = &documents().newArt(ArtType::Path, Placement::InsideOnTop, *plugin_->editArt);
    inResult_ = &documents().newArt(ArtType::Path, Placement::InsideOnTop, *plugin_->resultArt);
    // addLayer puts the new layer at index 0 of document().layers, in front. The original layer
    // moves to index 1.
    Layer& front = documents().addLayer(document(), "Layer 2");
    onFront_ = &documents().newArt(ArtType::Path, Placement::InsideOnTop, *front.group);
  }

  // The handles a suite call listed, after which the list is given back.
  std::vector<ArtHandle> taken(ArtHandle* list, int32_t count) {
    // The handles are copied out before disposal, because the list memory is no longer usable
    // after disposeMemory.
    std::vector<ArtHandle> handles(list, list + count);
    // Each list is given back here, so the live-block checks at the end of each test find nothing
    // outstanding. An empty selection also passes through here, and its disposal must still
    // succeed.
    EXPECT_EQ(memory_->disposeMemory(list), HOST_NO_ERR);
    return handles;
  }
  std::vector<ArtHandle> selected() {
    ArtHandle* list = nullptr;
    int32_t count = -1;
    EXPECT_EQ(matching_->getSelectedArt(&list, &count), HOST_NO_ERR);
    return taken(list, count);
  }

  // These pointers refer to art the host's documents own. They are set once in SetUp and stay
  // valid for the whole test.
  const MatchingArtSuite* matching_ = nullptr;
  const MdMemorySuite* memory_ = nullptr;
  Art* group_ = nullptr;
  Art* inGroupBack_ = nullptr;
  Art* inGroupFront_ = nullptr;
  Art* plugin_ = nullptr;
  Art* inEdit_ = nullptr;
  Art* inResult_ = nullptr;
  Art* onFront_ = nullptr;
};

TEST_F(SelectionAndMatchingTest, TheSelectionToolTakesWholeObjectsTheDirectToolOneObject) {
  // The last argument false starts a new selection, and true adds to it. The second call keeps the
  // plug-in object and adds the group.
  selectObjects(host(), {plugin_}, false);
  EXPECT_EQ(selected(), (std::vector<ArtHandle>{plugin_->handle, inEdit_->handle}))
      << "edit art comes with its object, result art does not";

  selectObjects(host(), {group_}, true);
  // The order is document order, front first: each container comes before its children, and the
  // group's children come before the plug-in object behind it.
  EXPECT_EQ(selected(),
            (std::vector<ArtHandle>{group_->handle, inGroupFront_->handle, inGroupBack_->handle,
                                    plugin_->handle, inEdit_->handle}));

  // Direct selection marks the one path only. The enclosing group still appears in
  // getSelectedArt's list, but without the selected bit.
  directSelect(host(), *inGroupBack_);
  EXPECT_EQ(selected(), (std::vector<ArtHandle>{group_->handle, inGroupBack_->handle}))
      << "a group reads as selected while something inside it is";
  EXPECT_EQ(group_->attributes & kArtSelected, 0u) << "but does not carry the attribute itself";

  directSelect(host(), *inEdit_);
  EXPECT_EQ(selected(), (std::vector<ArtHandle>{plugin_->handle, inEdit_->handle}))
      << "plug-in art reads as selected for what its edit art holds";

  selectAll(host());
  // The count is 6: the group, its two paths, the plug-in object, its edit path and the front
  // layer's path. The result path and both layer groups are left out.
  EXPECT_EQ(selected().size(), 6u) << "every object but the result art and the layer groups";
  // layers[1] is the back layer because addLayer put Layer 2 at index 0. Once it is locked,
  // select-all reaches only the front layer's path.
  document().layers[1]->locked = true;  // the back layer
  selectAll(host());
  EXPECT_EQ(selected(), (std::vector<ArtHandle>{onFront_->handle}));

  selectNone(host());
  EXPECT_TRUE(selected().empty());
  EXPECT_TRUE(host().blocks().live().empty());
}

TEST_F(SelectionAndMatchingTest, MatchingArtFollowsDocumentOrderAndTheSpecs) {
  selectObjects(host(), {group_, plugin_}, false);
  // Each spec reads type, then the attribute mask, then the wanted value. Both specs here ask for
  // the selected bit to be set. The plug-in object is selected but matches neither type, so it
  // drops out, while its edit path counts as a selected path.
  const MatchingArtSpec specs[] = {
      {ART_TYPE_PATH, ART_SELECTED, ART_SELECTED},
      {ART_TYPE_GROUP, ART_SELECTED, ART_SELECTED},
  };
  ArtHandle* list = nullptr;
  int32_t count = 0;
  ASSERT_EQ(matching_->getMatchingArt(specs, 2, &list, &count), HOST_NO_ERR);
  EXPECT_EQ(taken(list, count), (std::vector<ArtHandle>{group_->handle, inGroupFront_->handle,
                                                        inGroupBack_->handle, inEdit_->handle}));

  // Unselected groups: the layers' own groups come first in their layer.
  const MatchingArtSpec unselectedGroups[] = {{ART_TYPE_GROUP, ART_SELECTED, 0}};
  ASSERT_EQ(matching_->getMatchingArt(unselectedGroups, 1, &list, &count), HOST_NO_ERR);
  EXPECT_EQ(taken(list, count), (std::vector<ArtHandle>{document().layers[0]->group->handle,
                                                        document().layers[1]->group->handle}));

  // A mask of 0 matches any attributes, but no raster art exists. The suite then hands back a null
  // list and a zero count, so nothing needs disposing.
  const MatchingArtSpec raster[] = {{ART_TYPE_RASTER, 0, 0}};
  ASSERT_EQ(matching_->getMatchingArt(raster, 1, &list, &count), HOST_NO_ERR);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(count, 0);
  // A null spec array is refused and recorded as a misuse. The test takes that record, so
  // TearDown's empty-log check still passes.
  EXPECT_EQ(matching_->getMatchingArt(nullptr, 1, &list, &count), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("AI Matching Art Suite.getMatchingArt"), 1u);
  EXPECT_TRUE(host().blocks().live().empty());
}

}  // namespace
}  // namespace refhost::testing
