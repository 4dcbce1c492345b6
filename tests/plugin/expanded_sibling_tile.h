// A pattern whose tile holds a sibling object in expanded form, as a live copy's update leaves
// it in the swatch: the tile's first child is the group standing for the object (a copy of its
// result art, over the tile rectangle the sibling marks), carrying the object's own edit art in
// an art entry and the flag that the tile holds sibling art. A plain path lies behind it.
#pragma once

#include <gtest/gtest.h>

#include "host_errors.h"
#include "livecopy/record_keys.h"
#include "plugin/suite_table.h"

namespace refhost::testing {

struct ExpandedSiblingTile {
  PatternHandle pattern = 0;
  // How many paths the stored edit art holds, and how many the expanded result art.
  static constexpr size_t kEditArtPaths = 2;
  static constexpr size_t kResultArtPaths = 2;
};

// Builds the tile on top of parent (a container of the current document), turns it into a new
// pattern and removes it from the document again.
inline ExpandedSiblingTile makeExpandedSiblingTile(ArtHandle parent) {
  namespace suite = morvellan::suite;
  auto newArt = [](int16_t type, ArtHandle container) {
    ArtHandle art = 0;
    EXPECT_EQ(suite::art->newArt(type, PLACE_INSIDE_ON_BOTTOM, container, &art), HOST_NO_ERR);
    return art;
  };

  const ArtHandle tile = newArt(ART_TYPE_GROUP, parent);
  const ArtHandle expanded = newArt(ART_TYPE_GROUP, tile);
  const ArtHandle result = newArt(ART_TYPE_GROUP, expanded);
  newArt(ART_TYPE_PATH, result);
  const ArtHandle rectangle = newArt(ART_TYPE_PATH, result);
  newArt(ART_TYPE_PATH, tile);
  const ArtHandle editArt = newArt(ART_TYPE_GROUP, parent);
  for (size_t i = 0; i < ExpandedSiblingTile::kEditArtPaths; ++i) newArt(ART_TYPE_PATH, editArt);

  DictionaryRef dictionary = 0;
  EXPECT_EQ(suite::art->getDictionary(rectangle, &dictionary), HOST_NO_ERR);
  EXPECT_EQ(suite::dictionary->setBooleanEntry(dictionary, morvellan::kSiblingRectangleKey, 1),
            HOST_NO_ERR);
  suite::dictionary->release(dictionary);
  EXPECT_EQ(suite::art->getDictionary(expanded, &dictionary), HOST_NO_ERR);
  EXPECT_EQ(suite::dictionary->moveArtToEntry(dictionary, morvellan::kSiblingEditArtKey, editArt),
            HOST_NO_ERR);
  EXPECT_EQ(suite::dictionary->setBooleanEntry(dictionary, morvellan::kHasSiblingArtKey, 1),
            HOST_NO_ERR);
  suite::dictionary->release(dictionary);

  ExpandedSiblingTile built;
  EXPECT_EQ(suite::pattern->newPattern(&built.pattern), HOST_NO_ERR);
  EXPECT_EQ(suite::pattern->setPatternArt(built.pattern, tile), HOST_NO_ERR);
  EXPECT_EQ(suite::art->disposeArt(tile), HOST_NO_ERR);
  return built;
}

}  // namespace refhost::testing
