// Where the plug-in puts new art: the insertion point bookkeeping and the current-layer
// operations, on a document with several layers.
#include "art/document_context.h"

#include "host/document/art_tree.h"
#include "in_process_fixture.h"

namespace refhost::testing {
namespace {

using namespace morvellan;

// Fixture with one document of two layers, so "current layer" operations can be told apart from
// the other layer: back_ is the layer the document is created with, and front_ is the added layer
// made current.
class DocumentContextTest : public InProcessFixture {
 protected:
  // The order matters: the document must exist before layers[0] is read, and front_ is made
  // current last, so each test starts with the insertion point on front_.
  void SetUp() override {
    InProcessFixture::SetUp();
    document_ = &documents().create("Untitled-1");
    back_ = document_->layers[0].get();
    front_ = &documents().addLayer(*document_, "Layer 2");
    documents().setCurrentLayer(*front_);
  }

  Document& document() { return *document_; }
  // Plug-in art standing in for a live copy, on top of the layer's group.
  Art& liveCopyOn(Layer& layer) {
    // Plug-in art made by the host model carries an edit art (editArt), which is what targeting
    // aims the drawing tools at.
    return documents().newArt(ArtType::PluginArt, Placement::InsideOnTop, *layer.group);
  }
  // Reads the insertion point straight from the host model rather than through the plug-in's own
  // questions, so the tests check the plug-in against the host.
  ArtHandle insertionPoint() { return documents().insertionPoint(document()).art; }
  // The bytes of the document key, or empty.
  std::vector<uint8_t> insertionKey() {
    // Looks the key up in the document dictionary of the model; std::get throws
    // std::bad_variant_access if the entry holds anything but a byte vector.
    const DictionaryValue* value = document().dictionary->find(kInsertionKey);
    return value != nullptr ? std::get<std::vector<uint8_t>>(*value) : std::vector<uint8_t>();
  }

  // These point into objects the host model owns; SetUp sets them and each test relies on them
  // staying valid.
  Document* document_ = nullptr;
  Layer* back_ = nullptr;
  Layer* front_ = nullptr;
};

// Targeting twice must leave exactly one dictionary entry holding the latest edit art, and new art
// must follow that entry.
TEST_F(DocumentContextTest, TargetingAimsTheDrawingToolsAndRecordsOneKey) {
  Art& first = liveCopyOn(*front_);
  Art& second = liveCopyOn(*back_);

  // Targeting a live copy moves the insertion point into its edit art and records both that art
  // and the document in the plug-in globals.
  ASSERT_EQ(doIsolationGroup(plugin().ref, first.handle), HOST_NO_ERR);
  EXPECT_EQ(insertionPoint(), first.editArt->handle);
  EXPECT_EQ(globals().insertionArt, first.editArt->handle);
  EXPECT_EQ(globals().insertionDocument, document().handle);
  EXPECT_TRUE(insertionPointIsInsertionArt());
  // The true flag asks about the edit art of the given plug-in art rather than the art itself.
  EXPECT_TRUE(insertionPointIs(first.handle, true));

  ASSERT_EQ(doIsolationGroup(plugin().ref, second.handle), HOST_NO_ERR);
  // Retargeting replaces the entry under kInsertionKey instead of adding a second one.
  EXPECT_EQ(document().dictionary->entries.size(), 1u) << "one key, replaced";
  const std::vector<uint8_t> key = insertionKey();
  ASSERT_EQ(key.size(), 4u);
  ArtHandle stored = 0;
  // The key holds the handle's first four bytes; stored starts at zero so any wider bytes of
  // ArtHandle read as zero.
  std::memcpy(&stored, key.data(), 4);
  EXPECT_EQ(stored, second.editArt->handle);

  // New art the user draws now lands in the second live copy.
  Art& drawn = documents().newArt(ArtType::Path, documents().insertionPoint(document()).placement,
                                  documents().art(insertionPoint()));
  // Placing art at the host's insertion point puts it inside the second edit art, not the first.
  EXPECT_EQ(drawn.parent, second.editArt.get());
  // No store references remain held, so the dictionary opened to write the key was released.
  EXPECT_EQ(host().documents().store().referencesHeld(0), 0) << "dictionary released";
}

// A plain path has no edit art, so targeting fails with HOST_ERR_BAD_PARAMETER, reports it through
// the error dialog (code text "PARM" in item 3), and records nothing in globals or the dictionary.
TEST_F(DocumentContextTest, FailedTargetingIsReportedAndReturned) {
  Art& path = documents().newArt(ArtType::Path, Placement::InsideOnTop, *front_->group);
  host().dialogs().queueAnswer(ModalAnswer::click(1));
  EXPECT_EQ(doIsolationGroup(plugin().ref, path.handle), HOST_ERR_BAD_PARAMETER);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].textOf(3), "PARM");
  EXPECT_EQ(globals().insertionArt, 0u);
  EXPECT_TRUE(document().dictionary->entries.empty());

  // The edit art is found but the host refuses the insertion point.
  Art& liveCopy = liveCopyOn(*front_);
  // Only the first setInsertionPoint fails; its code comes back unchanged and the dialog shows
  // "NESS" for it.
  host().faults().failCall("AI Art Suite", "setInsertionPoint", 1, HOST_ERR_LAYER_LOCKED);
  EXPECT_EQ(doIsolationGroup(plugin().ref, liveCopy.handle), HOST_ERR_LAYER_LOCKED);
  EXPECT_EQ(shown().back().textOf(3), "NESS");
}

TEST_F(DocumentContextTest, InsertionPointQuestions) {
  Art& liveCopy = liveCopyOn(*front_);
  Art& path = documents().newArt(ArtType::Path, Placement::InsideOnTop, *front_->group);

  // The flag set on art that is not plug-in art: its edit art cannot be had.
  documents().setInsertionPoint(document(), path, Placement::Above);
  EXPECT_TRUE(insertionPointIs(path.handle, false));
  EXPECT_FALSE(insertionPointIs(path.handle, true));

  // Both null when the query fails and nothing was targeted.
  host().faults().failFrom("AI Art Suite", "getInsertionPoint", 1, HOST_ERR_BAD_PARAMETER);
  EXPECT_TRUE(insertionPointIsInsertionArt());
  EXPECT_FALSE(insertionPointIs(path.handle, false));
  // Cleared so the owner queries below read the real insertion point.
  host().faults().clear();

  ArtHandle point = 0, owner = 0;
  // Seeded nonzero to show that a false answer writes zero into the class as well as the owner.
  PluginClassHandle ownerClass = 7;
  EXPECT_FALSE(insertionPointOwner(&point, &owner, &ownerClass)) << "a path's parent is a group";
  EXPECT_EQ(owner, 0u);
  EXPECT_EQ(ownerClass, 0u);

  ASSERT_EQ(doIsolationGroup(plugin().ref, liveCopy.handle), HOST_NO_ERR);
  // After targeting, the point is the edit art and its owner the live copy it belongs to.
  EXPECT_TRUE(insertionPointOwner(&point, &owner, &ownerClass));
  EXPECT_EQ(point, liveCopy.editArt->handle);
  EXPECT_EQ(owner, liveCopy.handle);

  // True only while the targeted document is current: creating Untitled-2 makes it current, and
  // makeCurrent brings the first back.
  EXPECT_TRUE(isInsertionDocument());
  Document& other = documents().create("Untitled-2");
  EXPECT_FALSE(isInsertionDocument());
  documents().makeCurrent(document());
  EXPECT_TRUE(isInsertionDocument());
  (void)other;
}

// The insertion point goes to the top of the current layer (front_), even though the targeted live
// copy sits on back_; it then no longer matches the recorded insertion art.
TEST_F(DocumentContextTest, InsertionPointReturnsToTheCurrentLayer) {
  Art& liveCopy = liveCopyOn(*back_);
  ASSERT_EQ(doIsolationGroup(plugin().ref, liveCopy.handle), HOST_NO_ERR);
  ASSERT_EQ(insertionPointToLayerTop(), HOST_NO_ERR);
  EXPECT_EQ(insertionPoint(), front_->group->handle);
  EXPECT_FALSE(insertionPointIsInsertionArt());
}

// Art is made or moved onto the current layer's group as its first child; a locked current layer
// fails and resets made, which still held the first path's handle.
TEST_F(DocumentContextTest, CurrentLayerOperations) {
  ArtHandle made = 0;
  ASSERT_EQ(newArtOnLayerTop(ART_TYPE_PATH, &made), HOST_NO_ERR);
  EXPECT_EQ(front_->group->firstChild->handle, made);

  Art& elsewhere = documents().newArt(ArtType::Group, Placement::InsideOnTop, *back_->group);
  ASSERT_EQ(moveToLayerTop(elsewhere.handle), HOST_NO_ERR);
  EXPECT_EQ(front_->group->firstChild, &elsewhere);
  EXPECT_EQ(back_->group->firstChild, nullptr);

  front_->locked = true;
  // made is nonzero here, so the 0 expected below shows the failure writes it.
  EXPECT_EQ(newArtOnLayerTop(ART_TYPE_PATH, &made), HOST_ERR_LAYER_LOCKED);
  EXPECT_EQ(made, 0u);
}

// Clearing an attribute (value 0) leaves lock and hide alone; setting one clears both and adds
// selected, so fully selected art becomes exactly selected plus fully selected.
TEST_F(DocumentContextTest, SetArtAttributeUnlocksAndShowsOnlyWhenSetting) {
  Art& art = documents().newArt(ArtType::Path, Placement::InsideOnTop, *front_->group);
  art.attributes = kArtLocked | kArtHidden;
  ASSERT_EQ(setArtAttribute(art.handle, ART_SELECTED, 0), HOST_NO_ERR);
  EXPECT_EQ(art.attributes, kArtLocked | kArtHidden);
  ASSERT_EQ(setArtAttribute(art.handle, ART_FULLY_SELECTED, ART_FULLY_SELECTED), HOST_NO_ERR);
  EXPECT_EQ(art.attributes, kArtSelected | kArtFullySelected) << "fully selected is selected";
}

// Both the live copy and the art inside its edit art lie on front_ and are deselected; art on
// back_ keeps its selection.
TEST_F(DocumentContextTest, DeselectingTouchesTheCurrentLayerOnly) {
  Art& liveCopy = liveCopyOn(*front_);
  Art& inside = documents().newArt(ArtType::Path, Placement::InsideOnTop, *liveCopy.editArt);
  Art& other = documents().newArt(ArtType::Path, Placement::InsideOnTop, *back_->group);
  for (Art* art : {&liveCopy, &inside, &other}) {
    documents().setAttributes(*art, kArtSelected, kArtSelected);
  }
  ASSERT_EQ(deselectCurrentLayer(), HOST_NO_ERR);
  EXPECT_EQ(liveCopy.attributes, 0u);
  EXPECT_EQ(inside.attributes, 0u);
  EXPECT_EQ(other.attributes, kArtSelected);
}

}  // namespace
}  // namespace refhost::testing
