// A document with a live copy class (and a class standing in for the sibling plug-in's), and the
// pieces a live copy is made of: patterns and symbols with art, paths with geometry, dictionary
// entries written through the real suites. Every test ends holding no dictionary or entry
// reference.
#pragma once

#include <initializer_list>

#include "art_tree_fixture.h"
#include "host/plugins/plugin_classes.h"
#include "tests/common/host_values.h"

namespace refhost::testing {

class LiveCopyFixture : public ArtTreeFixture {
 protected:
  void SetUp() override {
    ArtTreeFixture::SetUp();
    PluginClasses& classes = host().pluginClasses();
    globals().liveCopyClass = classes.add(plugin().ref, "Live copy test class", 1, 1, "", 0).handle;
    siblingClass_ = classes.add(plugin().ref, "Sibling test class", 1, 1, "", 0).handle;
  }

  void TearDown() override {
    EXPECT_EQ(host().documents().store().referencesHeld(0), 0) << "dictionary references held";
    EXPECT_EQ(host().documents().entries().referencesHeld(0), 0) << "entry references held";
    ArtTreeFixture::TearDown();
  }

  // As when the sibling plug-in is loaded; without this call it is absent.
  void useSiblingPlugin() { globals().siblingClass = siblingClass_; }
  PluginClassHandle siblingClass() const { return siblingClass_; }

  ArtHandle addLiveCopy(ArtHandle parent, const std::string& name) {
    return addPluginArt(parent, globals().liveCopyClass, name);
  }
  ArtHandle addSiblingObject(ArtHandle parent, const std::string& name) {
    return addPluginArt(parent, siblingClass_, name);
  }

  // A path through the points, as a drawing tool leaves it (filled and stroked).
  ArtHandle addPathThrough(ArtHandle parent, const std::string& name,
                           std::initializer_list<HostPoint> points) {
    const ArtHandle path = addPath(parent, name);
    std::vector<HostPathSegment> segments;
    for (const HostPoint& p : points) segments.push_back(HostPathSegment{p, p, p, 1});
    const auto count = static_cast<int16_t>(segments.size());
    EXPECT_EQ(morvellan::suite::path->setPathSegmentCount(path, count), HOST_NO_ERR);
    EXPECT_EQ(morvellan::suite::path->setPathSegments(path, 0, count, segments.data()),
              HOST_NO_ERR);
    return path;
  }
  HostRect boundsOf(ArtHandle art) {
    HostRect bounds{};
    EXPECT_EQ(morvellan::suite::art->getArtBounds(art, &bounds), HOST_NO_ERR);
    return bounds;
  }

  // A new pattern whose tile art is a copy of art, taken as it stands (in tile space).
  PatternHandle newPattern(ArtHandle art) {
    PatternHandle pattern = 0;
    EXPECT_EQ(morvellan::suite::pattern->newPattern(&pattern), HOST_NO_ERR);
    EXPECT_EQ(morvellan::suite::pattern->setPatternArt(pattern, art), HOST_NO_ERR);
    return pattern;
  }
  ArtHandle patternArt(PatternHandle pattern) {
    ArtHandle art = 0;
    EXPECT_EQ(morvellan::suite::pattern->getPatternArt(pattern, &art), HOST_NO_ERR);
    return art;
  }
  // A new listed symbol whose definition is a copy of art.
  PatternHandle newSymbol(ArtHandle art) {
    PatternHandle symbol = 0;
    EXPECT_EQ(morvellan::suite::symbol->newSymbolPattern(art, true, &symbol), HOST_NO_ERR);
    return symbol;
  }
  ArtHandle definition(PatternHandle symbol) {
    ArtHandle art = 0;
    EXPECT_EQ(morvellan::suite::symbol->getSymbolPatternArt(symbol, &art), HOST_NO_ERR);
    return art;
  }

  // The art held under key in art's dictionary, or null.
  ArtHandle artEntry(ArtHandle art, const char* key) {
    DictionaryRef dictionary = 0;
    EXPECT_EQ(morvellan::suite::art->getDictionary(art, &dictionary), HOST_NO_ERR);
    ArtHandle held = 0;
    if (morvellan::suite::dictionary->isKnown(dictionary, key)) {
      EXPECT_EQ(morvellan::suite::dictionary->getArtEntry(dictionary, key, &held), HOST_NO_ERR);
    }
    morvellan::suite::dictionary->release(dictionary);
    return held;
  }
  // Takes art out of the document into an art entry of holder's dictionary.
  void moveIntoEntry(ArtHandle holder, const char* key, ArtHandle art) {
    DictionaryRef dictionary = 0;
    ASSERT_EQ(morvellan::suite::art->getDictionary(holder, &dictionary), HOST_NO_ERR);
    EXPECT_EQ(morvellan::suite::dictionary->moveArtToEntry(dictionary, key, art), HOST_NO_ERR);
    morvellan::suite::dictionary->release(dictionary);
  }
  bool booleanEntry(ArtHandle art, const char* key) {
    DictionaryRef dictionary = 0;
    EXPECT_EQ(morvellan::suite::art->getDictionary(art, &dictionary), HOST_NO_ERR);
    HostBool value = 0;
    EXPECT_EQ(morvellan::suite::dictionary->getBooleanEntry(dictionary, key, &value), HOST_NO_ERR)
        << key;
    morvellan::suite::dictionary->release(dictionary);
    return value != 0;
  }

  ArtHandle firstChildOf(ArtHandle art) {
    const std::vector<ArtHandle> children = childrenOf(art);
    return children.empty() ? 0 : children.front();
  }

 private:
  PluginClassHandle siblingClass_ = 0;
};

}  // namespace refhost::testing
