// Making art plain before it becomes pattern art: symbol instances and plug-in art expanded,
// pass after pass, into plain art where they showed it; and the update that the owner of
// plug-in art is asked for first, here with the real sibling plug-in as owner, also when a
// pattern is redefined from its object.
#include "swatches/nested_art.h"

#include "host/plugins/plugin_classes.h"
#include "host/plugins/plugin_manager.h"
#include "pattern_fixture.h"
#include "swatches/pattern_from_art.h"
#include "swatches/plugin_art_update.h"
#include "swatches/sibling_objects.h"

namespace refhost::testing {
namespace {

using namespace morvellan;

constexpr HostErr kFault = HOST_ERR_INTERNAL;

// The anchors of the triangle that the tests' shapes and definitions are made of, moved by
// (h, v) and scaled by s.
std::vector<HostPoint> triangle(HostReal h, HostReal v, HostReal s = 1) {
  return {{h, v}, {h + 10 * s, v}, {h + 10 * s, v + 10 * s}};
}

class NestedArtTest : public PatternFixture {
 protected:
  void SetUp() override {
    PatternFixture::SetUp();
    art_ = addNamedGroup(layerGroup(), "art");
  }

  // A symbol whose definition is the triangle at the origin (its centre at (5, 5)).
  PatternHandle triangleSymbol() {
    const ArtHandle source = addGroup(layerGroup(), "source");
    addShape(source, "triangle", {{0, 0}, {10, 0}, {10, 10}});
    const PatternHandle symbol = newSymbol(source);
    EXPECT_EQ(suite::art->disposeArt(source), HOST_NO_ERR);
    return symbol;
  }
  // An instance of the symbol at the bottom of parent whose definition's origin lands on (h, v).
  ArtHandle addInstanceAt(PatternHandle symbol, ArtHandle parent, HostReal h, HostReal v) {
    ArtHandle instance = 0;
    EXPECT_EQ(suite::symbol->newInstance(symbol, HostPoint{h + 5, v + 5}, PLACE_INSIDE_ON_BOTTOM,
                                         parent, &instance),
              HOST_NO_ERR);
    return instance;
  }
  void setMatrix(ArtHandle instance, const HostMatrix& matrix) {
    EXPECT_EQ(suite::symbol->setInstanceMatrix(instance, &matrix), HOST_NO_ERR);
  }
  // Plug-in art of the stand-in class at the bottom of parent, named, whose result art shows the
  // triangle at (h, v).
  ArtHandle addPluginArtShowing(ArtHandle parent, const std::string& name, HostReal h, HostReal v) {
    const ArtHandle art = addSiblingObject(parent, name);
    EXPECT_EQ(suite::art->setArtName(art, name.c_str()), HOST_NO_ERR);
    addShape(editArt(art), name + " edited", {{0, 0}, {1, 0}, {1, 1}});
    addShape(resultArt(art), name + " shown", {{h, v}, {h + 10, v}, {h + 10, v + 10}});
    return art;
  }

  ArtHandle art_ = 0;
};

TEST_F(NestedArtTest, EverythingLandsAsPlainArtWhereItShowed) {
  const struct {
    const char* what;
    std::function<void(ArtHandle)> build;
    std::vector<HostPoint> anchors;
  } cases[] = {
      {"an untransformed instance",
       [this](ArtHandle art) { addInstanceAt(triangleSymbol(), art, 40, 50); }, triangle(40, 50)},
      {"a scaled instance",
       [this](ArtHandle art) {
         setMatrix(addInstanceAt(triangleSymbol(), art, 0, 0), HostMatrix{2, 0, 0, 2, 7, 9});
       },
       triangle(7, 9, 2)},
      {"an instance of a symbol whose definition holds an instance",
       [this](ArtHandle art) {
         const ArtHandle holder = addGroup(layerGroup(), "holder");
         addInstanceAt(triangleSymbol(), holder, 0, 0);
         const PatternHandle outer = newSymbol(holder);
         ASSERT_EQ(suite::art->disposeArt(holder), HOST_NO_ERR);
         addInstanceAt(outer, art, 100, 200);
       },
       triangle(100, 200)},
      {"plug-in art that shows plug-in art",
       [this](ArtHandle art) {
         const ArtHandle outer = addPluginArtShowing(art, "outer", 1, 2);
         addPluginArtShowing(resultArt(outer), "inner", 3, 4);
       },
       [] {
         std::vector<HostPoint> both = triangle(1, 2);
         for (const HostPoint& p : triangle(3, 4)) both.push_back(p);
         return both;
       }()},
      {"plug-in art that shows an instance",
       [this](ArtHandle art) {
         const ArtHandle outer = addSiblingObject(art, "outer");
         addInstanceAt(triangleSymbol(), resultArt(outer), 60, 70);
       },
       triangle(60, 70)},
      {"a symbol set of the host's own",
       [this](ArtHandle art) {
         Documents& model = documents();
         Pattern& symbol = model.pattern(triangleSymbol());
         model.newSymbolSet(host().pluginClasses().symbolSetClass(), {&symbol},
                            Placement::InsideOnBottom, model.art(art));
       },
       triangle(0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ArtHandle art = addNamedGroup(layerGroup(), c.what);
    c.build(art);
    ASSERT_EQ(expandNestedArt(art), HOST_NO_ERR);
    EXPECT_FALSE(holdsType(art, ART_TYPE_SYMBOL));
    EXPECT_FALSE(holdsType(art, ART_TYPE_PLUGIN));
    EXPECT_TRUE(sameAnchors(anchorsIn(art), c.anchors));
  }
}

TEST_F(NestedArtTest, ExpandedPluginArtKeepsItsHandleAndName) {
  const ArtHandle pluginArt = addPluginArtShowing(art_, "object", 0, 0);
  ASSERT_EQ(expandNestedArt(art_), HOST_NO_ERR);
  EXPECT_EQ(childrenOf(art_), (std::vector<ArtHandle>{pluginArt}));
  EXPECT_EQ(typeOf(pluginArt), ART_TYPE_GROUP);
  EXPECT_EQ(artName(pluginArt), "object");
  EXPECT_EQ(childNames(pluginArt), (std::vector<std::string>{"object shown"}));
}

TEST_F(NestedArtTest, AnInstanceIsReplacedInItsPlaceAmongItsSiblings) {
  addShape(art_, "front", {{0, 0}, {1, 0}, {1, 1}});
  const ArtHandle instance = addInstanceAt(triangleSymbol(), art_, 0, 0);
  addShape(art_, "back", {{0, 0}, {1, 0}, {1, 1}});
  ASSERT_EQ(expandNestedArt(art_), HOST_NO_ERR);
  EXPECT_FALSE(exists(instance));
  const std::vector<ArtHandle> children = childrenOf(art_);
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(artName(children[0]), "front");
  EXPECT_EQ(childNames(children[1]), (std::vector<std::string>{"triangle"}));
  EXPECT_EQ(artName(children[2]), "back");
}

TEST_F(NestedArtTest, TheFirstFailureEndsTheExpansion) {
  const struct {
    const char* what;
    HostMatrix matrix;  // of the instance
    const char* suite;
    const char* function;
    HostErr result;
  } cases[] = {
      // An untransformed instance is half turned before it is expanded, a transformed one no
      {"turning an untransformed instance",
       {1, 0, 0, 1, 3, 4},
       "AI Symbol Suite",
       "setInstanceMatrix",
       kFault},
      {"turning a scaled instance",
       {2, 0, 0, 2, 3, 4},
       "AI Symbol Suite",
       "setInstanceMatrix",
       HOST_NO_ERR},
      {"reading the matrix", {2, 0, 0, 2, 3, 4}, "AI Symbol Suite", "getInstanceMatrix", kFault},
      {"expanding the instance", {2, 0, 0, 2, 3, 4}, "AI Symbol Suite", "expandInstance", kFault},
      {"turning the plain art back",
       {1, 0, 0, 1, 3, 4},
       "AI Transform Art Suite",
       "transformArt",
       kFault},
      {"expanding the plug-in art", {2, 0, 0, 2, 3, 4}, "AI Expand Suite", "expandArt", kFault},
  };
  const PatternHandle symbol = triangleSymbol();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ArtHandle art = addGroup(layerGroup(), c.what);
    setMatrix(addInstanceAt(symbol, art, 0, 0), c.matrix);
    addPluginArtShowing(art, "object", 0, 0);
    host().faults().failCall(c.suite, c.function, 1, kFault);
    EXPECT_EQ(expandNestedArt(art), c.result);
    host().faults().clear();
  }
}

// Plug-in art whose owner is not a plug-in gets no message: the host's own classes keep their
// result art current, and art with no class has no owner at all.
TEST_F(NestedArtTest, PluginArtWithoutAnOwningPluginIsNotAskedToUpdate) {
  const ArtHandle classless = add(ART_TYPE_PLUGIN, art_, "classless");
  const ArtHandle set = addPluginArt(art_, host().pluginClasses().symbolSetClass(), "set");
  host().faults().failFrom("SP Interface Suite", "setupMessageData", 1, kFault);
  EXPECT_EQ(updatePluginArtNow(classless), HOST_NO_ERR);
  EXPECT_EQ(updatePluginArtNow(set), HOST_NO_ERR);
}

// The real sibling plug-in, loaded from the plug-in folder and started, owns the objects here.
class SiblingUpdateTest : public PatternFixture {
 protected:
  void SetUp() override {
    PatternFixture::SetUp();
    host().start();
    const PluginClass* sibling = host().pluginClasses().findByName(kSiblingClassName);
    ASSERT_NE(sibling, nullptr);
    art_ = addNamedGroup(layerGroup(), "art");
    object_ = addPluginArt(art_, sibling->handle, "object");
    ASSERT_EQ(suite::art->setArtName(object_, "object"), HOST_NO_ERR);
    addShape(editArt(object_), "edited", {{20, 30}, {40, 30}, {40, 50}});
  }

  // The sibling draws a copy of the edit art over its tile rectangle.
  bool updatedByItsOwner() { return childrenOf(resultArt(object_)).size() == 2; }

  ArtHandle art_ = 0;
  ArtHandle object_ = 0;
};

TEST_F(SiblingUpdateTest, TheOwnerRebuildsItsObjectWhenAsked) {
  ASSERT_FALSE(updatedByItsOwner());
  ASSERT_EQ(updatePluginArtNow(object_), HOST_NO_ERR);
  ASSERT_TRUE(updatedByItsOwner());
  EXPECT_TRUE(hasKey(childrenOf(resultArt(object_)).back(), kSiblingRectangleKey));
  EXPECT_FALSE(host().documents().art(object_).dirty);
}

TEST_F(SiblingUpdateTest, AnUpdateAnswersTheFirstFailureOfTheMessageOrTheOwner) {
  const struct {
    const char* suite;
    const char* function;
    bool updated;
  } cases[] = {
      {"SP Interface Suite", "setupMessageData", false},
      {"SP Interface Suite", "sendMessage", false},
      {"SP Interface Suite", "emptyMessageData", true},
      {"AI Plugin Group Suite", "getEditArt", false},  // the owner's own failure
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    const ArtHandle result = resultArt(object_);
    for (ArtHandle child : childrenOf(result))
      ASSERT_EQ(suite::art->disposeArt(child), HOST_NO_ERR);
    host().faults().failCall(c.suite, c.function, 1, kFault);
    EXPECT_EQ(updatePluginArtNow(object_), kFault);
    host().faults().clear();
    EXPECT_EQ(updatedByItsOwner(), c.updated);
  }
}

TEST_F(SiblingUpdateTest, ExpansionShowsWhatTheOwnerDrewJustBefore) {
  ASSERT_EQ(expandNestedArt(art_), HOST_NO_ERR);
  EXPECT_EQ(typeOf(object_), ART_TYPE_GROUP);
  const std::vector<ArtHandle> shown = childrenOf(object_);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(childNames(shown[0]), (std::vector<std::string>{"edited"}));
  EXPECT_TRUE(hasKey(shown[1], kSiblingRectangleKey));
}

TEST_F(SiblingUpdateTest, APatternRedefinedFromTheObjectHoldsWhatItsOwnerDrew) {
  addRectangle(art_, "tile", HostRect{0, 100, 100, 0});
  const PatternHandle pattern = emptyPattern();
  ASSERT_EQ(setPatternArtFromArt(pattern, art_, true), HOST_NO_ERR);
  const std::vector<ArtHandle> tiled = childrenOf(patternArt(pattern));
  ASSERT_EQ(tiled.size(), 2u);
  EXPECT_EQ(artName(tiled[0]), "object");
  EXPECT_FALSE(holdsType(tiled[0], ART_TYPE_PLUGIN));
  const std::vector<ArtHandle> drawn = childrenOf(tiled[0]);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(childNames(drawn[0]), (std::vector<std::string>{"edited"}));
  EXPECT_TRUE(hasKey(drawn[1], kSiblingRectangleKey));
  // Flipped about the tile's bottom edge, v = 0: the shape; the tile rectangle its owner drew
  // round it when asked, in tile space, from its bottom left corner; the pattern's tile.
  EXPECT_TRUE(sameAnchors(anchorsIn(patternArt(pattern)), {{20, -30},
                                                           {40, -30},
                                                           {40, -50},
                                                           {20, -50},
                                                           {40, -50},
                                                           {40, -30},
                                                           {20, -30},
                                                           {0, 0},
                                                           {100, 0},
                                                           {100, -100},
                                                           {0, -100}}));
  EXPECT_EQ(typeOf(object_), ART_TYPE_PLUGIN) << "the object itself stays live";
}

TEST_F(SiblingUpdateTest, AnOwnerThatFailsItsUpdateDoesNotStopTheExpansion) {
  // The sibling fails at its very last step, after drawing.
  host().faults().failCall("AI Plugin Group Suite", "markPluginArtClean", 1, kFault);
  ASSERT_EQ(expandNestedArt(art_), HOST_NO_ERR);
  EXPECT_EQ(typeOf(object_), ART_TYPE_GROUP);
  EXPECT_EQ(childrenOf(object_).size(), 2u);
}

}  // namespace
}  // namespace refhost::testing
