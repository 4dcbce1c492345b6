// An open document whose art trees tests build and read through the host's real suites, as the
// plug-in itself would, with names for the objects so that a walk's order reads as words.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "in_process_fixture.h"

namespace refhost::testing {

class ArtTreeFixture : public InProcessFixture {
 protected:
  void SetUp() override {
    InProcessFixture::SetUp();
    documents().create("Untitled-1");
    LayerHandle layer = 0;
    ASSERT_EQ(morvellan::suite::layer->getCurrentLayer(&layer), HOST_NO_ERR);
    ASSERT_EQ(morvellan::suite::layer->getFirstArtOfLayer(layer, &layerGroup_), HOST_NO_ERR);
  }

  ArtHandle layerGroup() const { return layerGroup_; }

  // New art of the type at the bottom of parent: trees are written front to back.
  ArtHandle add(int16_t type, ArtHandle parent, const std::string& name) {
    ArtHandle art = 0;
    EXPECT_EQ(morvellan::suite::art->newArt(type, PLACE_INSIDE_ON_BOTTOM, parent, &art),
              HOST_NO_ERR)
        << name;
    return named(art, name);
  }
  ArtHandle addGroup(ArtHandle parent, const std::string& name) {
    return add(ART_TYPE_GROUP, parent, name);
  }
  ArtHandle addPath(ArtHandle parent, const std::string& name) {
    return add(ART_TYPE_PATH, parent, name);
  }
  // Plug-in art of the class; its edit and result art are named "<name>.edit", "<name>.result".
  ArtHandle addPluginArt(ArtHandle parent, PluginClassHandle pluginClass, const std::string& name) {
    const ArtHandle art = add(ART_TYPE_PLUGIN, parent, name);
    EXPECT_EQ(morvellan::suite::pluginGroup->setPluginArtClass(art, pluginClass), HOST_NO_ERR);
    named(editArt(art), name + ".edit");
    named(resultArt(art), name + ".result");
    return art;
  }
  // An instance of a new symbol whose definition is a copy of source; the definition is named
  // "<name>.definition".
  ArtHandle addInstance(ArtHandle parent, ArtHandle source, const std::string& name) {
    PatternHandle symbol = 0;
    EXPECT_EQ(morvellan::suite::symbol->newSymbolPattern(source, false, &symbol), HOST_NO_ERR);
    ArtHandle instance = 0;
    EXPECT_EQ(morvellan::suite::symbol->newInstance(symbol, HostPoint{0, 0}, PLACE_INSIDE_ON_BOTTOM,
                                                    parent, &instance),
              HOST_NO_ERR);
    named(instance, name);
    named(definitionOf(instance), name + ".definition");
    return instance;
  }

  PluginClassHandle addClass(const char* name) {
    PluginClassHandle pluginClass = 0;
    EXPECT_EQ(morvellan::suite::pluginGroup->addPluginClass(
                  plugin().ref, name, 1, 1, "a class of the tests", 0, &pluginClass),
              HOST_NO_ERR);
    return pluginClass;
  }

  ArtHandle editArt(ArtHandle pluginArt) {
    ArtHandle art = 0;
    EXPECT_EQ(morvellan::suite::pluginGroup->getEditArt(pluginArt, &art), HOST_NO_ERR);
    return art;
  }
  ArtHandle resultArt(ArtHandle pluginArt) {
    ArtHandle art = 0;
    EXPECT_EQ(morvellan::suite::pluginGroup->getResultArt(pluginArt, &art), HOST_NO_ERR);
    return art;
  }
  ArtHandle definitionOf(ArtHandle instance) {
    PatternHandle symbol = 0;
    ArtHandle definition = 0;
    EXPECT_EQ(morvellan::suite::symbol->getSymbolPattern(instance, &symbol), HOST_NO_ERR);
    EXPECT_EQ(morvellan::suite::symbol->getSymbolPatternArt(symbol, &definition), HOST_NO_ERR);
    return definition;
  }
  ArtHandle parentOf(ArtHandle art) {
    ArtHandle parent = 0;
    EXPECT_EQ(morvellan::suite::art->getArtParent(art, &parent), HOST_NO_ERR);
    return parent;
  }
  std::vector<ArtHandle> childrenOf(ArtHandle art) {
    std::vector<ArtHandle> children;
    ArtHandle child = 0;
    EXPECT_EQ(morvellan::suite::art->getArtFirstChild(art, &child), HOST_NO_ERR);
    while (child != 0) {
      children.push_back(child);
      EXPECT_EQ(morvellan::suite::art->getArtSibling(child, &child), HOST_NO_ERR);
    }
    return children;
  }
  int16_t typeOf(ArtHandle art) {
    int16_t type = 0;
    EXPECT_EQ(morvellan::suite::art->getArtType(art, &type), HOST_NO_ERR);
    return type;
  }
  // The attributes the object carries itself; through the suite, a container also reads as
  // selected for what it holds.
  int32_t attributesOf(ArtHandle art) {
    return static_cast<int32_t>(host().documents().art(art).attributes);
  }
  bool exists(ArtHandle art) { return host().documents().findArt(art) != nullptr; }

  void setKey(ArtHandle art, const char* key) {
    DictionaryRef dictionary = 0;
    ASSERT_EQ(morvellan::suite::art->getDictionary(art, &dictionary), HOST_NO_ERR);
    EXPECT_EQ(morvellan::suite::dictionary->setBooleanEntry(dictionary, key, true), HOST_NO_ERR);
    morvellan::suite::dictionary->release(dictionary);
  }
  bool hasKey(ArtHandle art, const char* key) {
    DictionaryRef dictionary = 0;
    EXPECT_EQ(morvellan::suite::art->getDictionary(art, &dictionary), HOST_NO_ERR);
    const bool known = morvellan::suite::dictionary->isKnown(dictionary, key) != 0;
    morvellan::suite::dictionary->release(dictionary);
    return known;
  }

  ArtHandle named(ArtHandle art, const std::string& name) {
    names_[art] = name;
    return art;
  }
  // The names of the objects, "#<handle>" for art no test named.
  std::vector<std::string> namesOf(const std::vector<ArtHandle>& arts) const {
    std::vector<std::string> result;
    for (ArtHandle art : arts) {
      const auto found = names_.find(art);
      result.push_back(found != names_.end() ? found->second : "#" + std::to_string(art));
    }
    return result;
  }

 private:
  ArtHandle layerGroup_ = 0;
  std::map<ArtHandle, std::string> names_;
};

}  // namespace refhost::testing
