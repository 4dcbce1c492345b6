// The host's document model as plug-ins reach it through the suites: placement, duplicate and
// delete of subtrees with dictionaries, stale handles, counted dictionary references.
#include <gtest/gtest.h>

#include "ai_art.h"
#include "ai_dictionary.h"
#include "ai_document.h"
#include "ai_layer.h"
#include "ai_plugin_group.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host_errors.h"

namespace refhost {
namespace {

class DocumentModelTest : public ::testing::Test {
 protected:
  // Acquires the three suites through the host's suite table and opens one document. top_ is the
  // group of that document's first layer, which is the container every test draws into.
  void SetUp() override {
    art_ = acquire<ArtSuite>(ART_SUITE_NAME, ART_SUITE_VERSION);
    dictionary_ = acquire<DictionarySuite>(DICTIONARY_SUITE_NAME, DICTIONARY_SUITE_VERSION);
    layers_ = acquire<LayerSuite>(LAYER_SUITE_NAME, LAYER_SUITE_VERSION);
    document_ = &host_.documents().create("Untitled-1");
    top_ = document_->layers[0]->group->handle;
  }

  // Uses EXPECT rather than ASSERT because gtest's ASSERT macros return from the enclosing
  // function, so they only compile in functions that return void. A failed acquire is recorded and
  // the function returns whatever table pointer the host left, which starts out null.
  template <typename Suite>
  const Suite* acquire(const char* name, int32_t version) {
    const void* table = nullptr;
    EXPECT_EQ(host_.suites().acquire(name, version, 0, &table), HOST_NO_ERR);
    return static_cast<const Suite*>(table);
  }

  // Creates art through the suite and returns its handle. If newArt fails, the failure is recorded
  // and the handle stays 0, so later lookups on it are refused instead of reaching some other
  // object.
  ArtHandle make(int16_t type, int16_t placement, ArtHandle reference) {
    ArtHandle art = 0;
    EXPECT_EQ(art_->newArt(type, placement, reference, &art), HOST_NO_ERR);
    return art;
  }

  // Handles of the children of a container, front to back.
  std::vector<ArtHandle> children(ArtHandle parent) {
    // Follows the first child, then each sibling, until a handle of 0 ends the chain. Return codes
    // are not checked, so a refused lookup that sets its output to 0 simply ends the list.
    std::vector<ArtHandle> result;
    ArtHandle child = 0;
    art_->getArtFirstChild(parent, &child);
    while (child != 0) {
      result.push_back(child);
      art_->getArtSibling(child, &child);
    }
    return result;
  }

  Host host_{{}};
  const ArtSuite* art_ = nullptr;
  const DictionarySuite* dictionary_ = nullptr;
  const LayerSuite* layers_ = nullptr;
  Document* document_ = nullptr;
  ArtHandle top_ = 0;
};

TEST_F(DocumentModelTest, PlacementCodes) {
  // Both paths go inside on top, so the later one ends up in front: children lists b before a.
  const ArtHandle a = make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, top_);
  const ArtHandle b = make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, top_);
  ASSERT_EQ(children(top_), (std::vector<ArtHandle>{b, a}));

  const struct {
    int16_t placement;
    bool relativeToA;        // else relative to the layer's group
    std::vector<int> order;  // 0 = a, 1 = b, 2 = the new object
  } cases[] = {
      {PLACE_ABOVE, true, {1, 2, 0}},
      {PLACE_BELOW, true, {1, 0, 2}},
      {PLACE_INSIDE_ON_TOP, false, {2, 1, 0}},
      {PLACE_INSIDE_ON_BOTTOM, false, {1, 0, 2}},
  };
  // Each case places a new group and compares the whole child list, then disposes the group so the
  // next case starts again from {b, a}. For example, PLACE_ABOVE relative to a puts the group
  // between b and a, giving {b, made, a}. PLACE_INSIDE_ON_BOTTOM relative to the layer group puts
  // it last.
  for (const auto& c : cases) {
    const ArtHandle made = make(ART_TYPE_GROUP, c.placement, c.relativeToA ? a : top_);
    std::vector<ArtHandle> expected;
    for (int which : c.order) expected.push_back(which == 0 ? a : which == 1 ? b : made);
    EXPECT_EQ(children(top_), expected) << "placement " << c.placement;
    ASSERT_EQ(art_->disposeArt(made), HOST_NO_ERR);
  }

  // Reordering moves in constant steps the same way.
  ASSERT_EQ(art_->reorderArt(b, PLACE_BELOW, a), HOST_NO_ERR);
  // Moving b below a swaps the pair, and the parent check after it shows that reordering among
  // siblings keeps a inside the layer's group.
  EXPECT_EQ(children(top_), (std::vector<ArtHandle>{a, b}));
  ArtHandle parent = 0;
  ASSERT_EQ(art_->getArtParent(a, &parent), HOST_NO_ERR);
  EXPECT_EQ(parent, top_);
}

TEST_F(DocumentModelTest, PlacementsThatDoNotFitAreRefused) {
  // inner sits inside group, so moving group inside inner would make group a descendant of itself.
  const ArtHandle group = make(ART_TYPE_GROUP, PLACE_INSIDE_ON_TOP, top_);
  const ArtHandle inner = make(ART_TYPE_GROUP, PLACE_INSIDE_ON_TOP, group);
  const ArtHandle path = make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, top_);
  ArtHandle made = 0;
  EXPECT_EQ(art_->newArt(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, path, &made), HOST_ERR_BAD_PARAMETER)
      << "a path holds nothing";
  EXPECT_EQ(art_->newArt(ART_TYPE_PATH, PLACE_ABOVE, top_, &made), HOST_ERR_BAD_PARAMETER)
      << "nothing goes beside a layer's group";
  // A placement value that the suite does not accept.
  EXPECT_EQ(art_->newArt(ART_TYPE_PATH, 9, top_, &made), HOST_ERR_BAD_PARAMETER);
  // An art type value that the suite does not accept.
  EXPECT_EQ(art_->newArt(5, PLACE_INSIDE_ON_TOP, top_, &made), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(art_->reorderArt(group, PLACE_INSIDE_ON_TOP, inner), HOST_ERR_BAD_PARAMETER)
      << "a group into itself";
  EXPECT_EQ(art_->reorderArt(group, PLACE_ABOVE, group), HOST_ERR_BAD_PARAMETER);
  // A layer's own group cannot be disposed; only the art inside it can.
  EXPECT_EQ(art_->disposeArt(top_), HOST_ERR_BAD_PARAMETER);
  // None of the refused calls changed the tree: only path and group were created at the top level,
  // and path was created later, so it is in front.
  EXPECT_EQ(children(top_), (std::vector<ArtHandle>{path, group}));

  // A locked layer refuses new art. A hidden layer refuses reordering with the same LAYER_LOCKED
  // code, as the next check shows.
  document_->layers[0]->locked = true;
  EXPECT_EQ(art_->newArt(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, top_, &made), HOST_ERR_LAYER_LOCKED);
  document_->layers[0]->locked = false;
  document_->layers[0]->visible = false;
  EXPECT_EQ(art_->reorderArt(path, PLACE_BELOW, group), HOST_ERR_LAYER_LOCKED);
}

TEST_F(DocumentModelTest, DuplicateCopiesTheSubtreeAndItsDictionaries) {
  // The dictionary sits on a child rather than on the duplicated group itself, so the test shows
  // that duplication goes down into the subtree.
  const ArtHandle group = make(ART_TYPE_GROUP, PLACE_INSIDE_ON_TOP, top_);
  const ArtHandle child = make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, group);
  DictionaryRef dictionary = 0;
  ASSERT_EQ(art_->getDictionary(child, &dictionary), HOST_NO_ERR);
  ASSERT_EQ(dictionary_->setIntegerEntry(dictionary, "Key", 42), HOST_NO_ERR);
  const uint8_t bytes[] = {1, 2, 3};
  ASSERT_EQ(dictionary_->setBinaryEntry(dictionary, "Bytes", bytes, 3), HOST_NO_ERR);
  // The reference from getDictionary is given back here. The later getDictionary at 145 takes a
  // fresh one, and the reference counts all balance by the end.
  ASSERT_EQ(dictionary_->release(dictionary), HOST_NO_ERR);

  ArtHandle copy = 0;
  // The copy is placed above the original group as its sibling, and its child must get a new
  // handle.
  ASSERT_EQ(art_->duplicateArt(group, PLACE_ABOVE, group, &copy), HOST_NO_ERR);
  const std::vector<ArtHandle> copied = children(copy);
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_NE(copied[0], child);

  DictionaryRef copyDictionary = 0;
  ASSERT_EQ(art_->getDictionary(copied[0], &copyDictionary), HOST_NO_ERR);
  // The copied child has its own dictionary reference, not a shared one.
  EXPECT_NE(copyDictionary, dictionary);
  int32_t value = 0;
  EXPECT_EQ(dictionary_->getIntegerEntry(copyDictionary, "Key", &value), HOST_NO_ERR);
  EXPECT_EQ(value, 42);
  uint8_t read[3] = {};
  size_t size = sizeof read;
  // size goes in as the room in read (3 bytes) and comes back as the stored length.
  EXPECT_EQ(dictionary_->getBinaryEntry(copyDictionary, "Bytes", read, &size), HOST_NO_ERR);
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(read[2], 3);
  // The copy is independent of the original.
  ASSERT_EQ(dictionary_->setIntegerEntry(copyDictionary, "Key", 7), HOST_NO_ERR);
  ASSERT_EQ(art_->getDictionary(child, &dictionary), HOST_NO_ERR);
  EXPECT_EQ(dictionary_->getIntegerEntry(dictionary, "Key", &value), HOST_NO_ERR);
  EXPECT_EQ(value, 42);
  dictionary_->release(dictionary);
  dictionary_->release(copyDictionary);
  EXPECT_EQ(host_.documents().store().referencesHeld(0), 0);
}

TEST_F(DocumentModelTest, DeletedAndForeignHandlesAreRefusedEverywhere) {
  const ArtHandle group = make(ART_TYPE_GROUP, PLACE_INSIDE_ON_TOP, top_);
  const ArtHandle child = make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, group);
  DictionaryRef dictionary = 0;
  // This reference is taken before the group, and the child with it, are disposed. It is used
  // again after the loop.
  ASSERT_EQ(art_->getDictionary(child, &dictionary), HOST_NO_ERR);
  ASSERT_EQ(art_->disposeArt(group), HOST_NO_ERR);

  LayerHandle layer = 0;
  ASSERT_EQ(layers_->getCurrentLayer(&layer), HOST_NO_ERR);
  // Every kind of handle that names no live art is tried: the disposed group, its child (disposed
  // with it), a layer handle passed as an art handle, the null handle and an all-ones value.
  for (ArtHandle stale : {group, child, ArtHandle{layer}, ArtHandle{0}, ArtHandle{0xFFFFFFFF}}) {
    // out starts nonzero so the check that follows shows getArtParent clears its output when it
    // refuses.
    ArtHandle out = 1;
    int16_t type = 0;
    int32_t attributes = 0;
    char name[8];
    EXPECT_EQ(art_->getArtParent(stale, &out), HOST_ERR_BAD_PARAMETER);
    EXPECT_EQ(out, 0u);
    EXPECT_EQ(art_->getArtType(stale, &type), HOST_ERR_BAD_PARAMETER);
    EXPECT_EQ(art_->getArtUserAttr(stale, ART_SELECTED, &attributes), HOST_ERR_BAD_PARAMETER);
    EXPECT_EQ(art_->setArtUserAttr(stale, ART_SELECTED, 1), HOST_ERR_BAD_PARAMETER);
    EXPECT_EQ(art_->getArtName(stale, name, sizeof name), HOST_ERR_BAD_PARAMETER);
    EXPECT_EQ(art_->disposeArt(stale), HOST_ERR_BAD_PARAMETER);
    EXPECT_EQ(art_->reorderArt(stale, PLACE_INSIDE_ON_TOP, top_), HOST_ERR_BAD_PARAMETER);
    if (stale != 0) {  // a null reference means the insertion point
      EXPECT_EQ(art_->newArt(ART_TYPE_PATH, PLACE_ABOVE, stale, &out), HOST_ERR_BAD_PARAMETER);
    }
    EXPECT_EQ(art_->getDictionary(stale, &out), HOST_ERR_BAD_PARAMETER);
    EXPECT_FALSE(art_->hasDictionary(stale));
  }
  // The reference to the dead object's dictionary is still given back, once.
  EXPECT_EQ(dictionary_->setIntegerEntry(dictionary, "Key", 1), HOST_ERR_BAD_PARAMETER);
  EXPECT_FALSE(dictionary_->isKnown(dictionary, "Key"));
  EXPECT_EQ(dictionary_->release(dictionary), HOST_NO_ERR);
  EXPECT_EQ(dictionary_->release(dictionary), HOST_ERR_BAD_PARAMETER);
}

TEST_F(DocumentModelTest, DictionaryEntriesAndReferenceCounts) {
  const ArtHandle path = make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, top_);
  // A fresh path reports no dictionary. After getDictionary and one stored entry, it reports one.
  EXPECT_FALSE(art_->hasDictionary(path));
  DictionaryRef dictionary = 0;
  ASSERT_EQ(art_->getDictionary(path, &dictionary), HOST_NO_ERR);
  ASSERT_EQ(dictionary_->addRef(dictionary), HOST_NO_ERR);
  // getDictionary plus addRef make two references, so two releases are needed at the end.
  EXPECT_EQ(host_.documents().store().referencesHeld(0), 2);

  // A nonzero value other than 1 is stored as a boolean and reads back as 1.
  ASSERT_EQ(dictionary_->setBooleanEntry(dictionary, "Flag", 5), HOST_NO_ERR);
  EXPECT_TRUE(art_->hasDictionary(path));
  HostBool flag = 0;
  EXPECT_EQ(dictionary_->getBooleanEntry(dictionary, "Flag", &flag), HOST_NO_ERR);
  EXPECT_EQ(flag, 1);
  int32_t number = 0;
  // An entry is read only through its own type; asking for Flag as an integer is refused, just
  // like a missing key.
  EXPECT_EQ(dictionary_->getIntegerEntry(dictionary, "Flag", &number), HOST_ERR_BAD_PARAMETER)
      << "another type";
  EXPECT_EQ(dictionary_->getIntegerEntry(dictionary, "Missing", &number), HOST_ERR_BAD_PARAMETER);
  int32_t type = -1;
  EXPECT_EQ(dictionary_->getEntryType(dictionary, "Flag", &type), HOST_NO_ERR);
  EXPECT_EQ(type, ENTRY_TYPE_BOOLEAN);

  const std::string tooLong(DICTIONARY_KEY_MAX + 1, 'k');
  // A null key, an empty key and a key one character longer than DICTIONARY_KEY_MAX are each
  // refused.
  for (const char* key : {static_cast<const char*>(nullptr), "", tooLong.c_str()}) {
    EXPECT_EQ(dictionary_->setIntegerEntry(dictionary, key, 1), HOST_ERR_BAD_PARAMETER);
  }

  size_t size = 0;
  // An empty binary entry may be stored with no data pointer. Reading it with no buffer reports a
  // size of 0.
  ASSERT_EQ(dictionary_->setBinaryEntry(dictionary, "Empty", nullptr, 0), HOST_NO_ERR);
  EXPECT_EQ(dictionary_->getBinaryEntry(dictionary, "Empty", nullptr, &size), HOST_NO_ERR);
  EXPECT_EQ(size, 0u);
  // Any four bytes will do; only their count matters for the room check below.
  const uint32_t four = 0xA1B2C3D4;
  ASSERT_EQ(dictionary_->setBinaryEntry(dictionary, "Four", &four, 4), HOST_NO_ERR);
  uint8_t small[2];
  size = sizeof small;
  // Four stored bytes do not fit the two-byte buffer, so the read is refused instead of being cut
  // short.
  EXPECT_EQ(dictionary_->getBinaryEntry(dictionary, "Four", small, &size), HOST_ERR_BAD_PARAMETER)
      << "too little room";

  EXPECT_EQ(dictionary_->deleteEntry(dictionary, "Flag"), HOST_NO_ERR);
  // Deleting is not idempotent: the second delete finds no entry and is refused.
  EXPECT_EQ(dictionary_->deleteEntry(dictionary, "Flag"), HOST_ERR_BAD_PARAMETER);
  int32_t count = 0;
  EXPECT_EQ(dictionary_->countEntries(dictionary, &count), HOST_NO_ERR);
  // Empty and Four remain. Flag was deleted, and the refused keys never created entries.
  EXPECT_EQ(count, 2);

  EXPECT_EQ(dictionary_->release(dictionary), HOST_NO_ERR);
  EXPECT_EQ(dictionary_->release(dictionary), HOST_NO_ERR);
  // Only the two references counted at 194 can be released; a third release is refused.
  EXPECT_EQ(dictionary_->release(dictionary), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host_.documents().store().referencesHeld(0), 0);
}

TEST_F(DocumentModelTest, PluginArtKeepsItsEditAndResultArt) {
  const ArtHandle plugin = make(ART_TYPE_PLUGIN, PLACE_INSIDE_ON_TOP, top_);
  const auto* groups =
      acquire<PluginGroupSuite>(PLUGIN_GROUP_SUITE_NAME, PLUGIN_GROUP_SUITE_VERSION);
  ArtHandle edit = 0, result = 0, parent = 0;
  ASSERT_EQ(groups->getEditArt(plugin, &edit), HOST_NO_ERR);
  ASSERT_EQ(groups->getResultArt(plugin, &result), HOST_NO_ERR);
  ASSERT_EQ(art_->getArtParent(edit, &parent), HOST_NO_ERR);
  EXPECT_EQ(parent, plugin);
  // The edit art names the plug-in art as its parent, yet the child walk of the plug-in art finds
  // nothing.
  EXPECT_TRUE(children(plugin).empty()) << "edit and result art are not children";
  // Edit art cannot be disposed on its own, and a plain group has no edit art to ask for.
  EXPECT_EQ(art_->disposeArt(edit), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(groups->getEditArt(top_, &edit), HOST_ERR_BAD_PARAMETER);

  ASSERT_EQ(groups->getEditArt(plugin, &edit), HOST_NO_ERR);
  const ArtHandle inside = make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, edit);
  ArtHandle copy = 0, copyEdit = 0;
  // Duplicating the plug-in art gives the copy its own edit art, which holds a copy of the path
  // placed inside the original's edit art.
  ASSERT_EQ(art_->duplicateArt(plugin, PLACE_ABOVE, plugin, &copy), HOST_NO_ERR);
  ASSERT_EQ(groups->getEditArt(copy, &copyEdit), HOST_NO_ERR);
  EXPECT_NE(copyEdit, edit);
  EXPECT_EQ(children(copyEdit).size(), 1u);

  // Disposing the plug-in art also removes its edit art and everything inside it, so both handles
  // go stale.
  ASSERT_EQ(art_->disposeArt(plugin), HOST_NO_ERR);
  int16_t type = 0;
  EXPECT_EQ(art_->getArtType(inside, &type), HOST_ERR_BAD_PARAMETER) << "deleted with its owner";
  EXPECT_EQ(art_->getArtType(edit, &type), HOST_ERR_BAD_PARAMETER);
}

TEST_F(DocumentModelTest, InsertionPointFallsBackWhenItsArtGoes) {
  const ArtHandle group = make(ART_TYPE_GROUP, PLACE_INSIDE_ON_TOP, top_);
  ASSERT_EQ(art_->setInsertionPoint(group, PLACE_INSIDE_ON_BOTTOM), HOST_NO_ERR);
  ArtHandle made = 0;
  // With a null reference, newArt places at the insertion point, inside group at the bottom. The
  // PLACE_ABOVE passed here has no effect on where the art goes.
  ASSERT_EQ(art_->newArt(ART_TYPE_PATH, PLACE_ABOVE, 0, &made), HOST_NO_ERR);
  EXPECT_EQ(children(group), std::vector<ArtHandle>{made}) << "a null reference means there";

  const ArtHandle path = make(ART_TYPE_PATH, PLACE_INSIDE_ON_TOP, top_);
  // A path cannot hold art, so it cannot be an insertion point for placing inside.
  EXPECT_EQ(art_->setInsertionPoint(path, PLACE_INSIDE_ON_TOP), HOST_ERR_BAD_PARAMETER);

  // Disposing the art that held the insertion point moves the point back to the layer's group,
  // inside on top.
  ASSERT_EQ(art_->disposeArt(group), HOST_NO_ERR);
  ArtHandle point = 0;
  int16_t placement = 0;
  ASSERT_EQ(art_->getInsertionPoint(&point, &placement), HOST_NO_ERR);
  EXPECT_EQ(point, top_);
  EXPECT_EQ(placement, PLACE_INSIDE_ON_TOP);
}

TEST_F(DocumentModelTest, LayersAndTheCurrentLayer) {
  // The added layer goes in front of the first one, so it is layer 0.
  Layer& second = host_.documents().addLayer(*document_, "Layer 2");
  int32_t count = 0;
  ASSERT_EQ(layers_->countLayers(&count), HOST_NO_ERR);
  EXPECT_EQ(count, 2);
  LayerHandle front = 0;
  ASSERT_EQ(layers_->getNthLayer(0, &front), HOST_NO_ERR);
  EXPECT_EQ(front, second.handle);
  // With two layers, index 2 is one past the end.
  EXPECT_EQ(layers_->getNthLayer(2, &front), HOST_ERR_BAD_PARAMETER);
  ASSERT_EQ(layers_->setCurrentLayer(second.handle), HOST_NO_ERR);
  LayerHandle current = 0;
  ASSERT_EQ(layers_->getCurrentLayer(&current), HOST_NO_ERR);
  EXPECT_EQ(current, second.handle);
  ArtHandle group = 0;
  // The first art of a layer is that layer's group.
  ASSERT_EQ(layers_->getFirstArtOfLayer(current, &group), HOST_NO_ERR);
  EXPECT_EQ(group, second.group->handle);

  const LayerHandle closed = second.handle;
  // Once the only document is closed, there is no current layer, and handles of its layers are
  // refused.
  host_.documents().close(*document_);
  EXPECT_EQ(layers_->getCurrentLayer(&current), HOST_ERR_BAD_PARAMETER) << "no document";
  EXPECT_EQ(layers_->getFirstArtOfLayer(closed, &group), HOST_ERR_BAD_PARAMETER);
}

}  // namespace
}  // namespace refhost
