// Make from a swatch whose tile holds a Kaleidra object in expanded form, as a live copy's update
// leaves it: what the edit art gets with the sibling plug-in at version 1.1 and at 1.0. An absent
// sibling plug-in leaves the same null class as an old one (see the sibling plug-in's tests), so
// it takes the old one's road.
#include <gtest/gtest.h>

#include "art_tree_fixture.h"
#include "expanded_sibling_tile.h"
#include "host/actions/editing_actions.h"
#include "host/actions/menu_actions.h"
#include "host/actions/selection_actions.h"
#include "host/core/preferences.h"
#include "host/plugins/plugin_classes.h"
#include "host/ui/palette_actions.h"
#include "palette/palette_layout.h"

namespace refhost::testing {
namespace {

enum class Sibling { Current, Old };
// How the user asks for Make: the menu, or the palette's Make button, with Alt held or not.
enum class Asked { Menu, Button, AltButton };

class MakeSiblingTest : public ArtTreeFixture {
 protected:
  // Paints a rectangle with a swatch of the tile, starts the plug-ins as the sibling is
  // installed, selects the rectangle and chooses Make. Answers the live copy.
  Art& makeFromSiblingTile(Sibling sibling, Asked asked = Asked::Menu) {
    const ExpandedSiblingTile tile = makeExpandedSiblingTile(layerGroup());
    Art& painted = host().documents().art(addPath(layerGroup(), "painted"));
    HostColor color{};
    color.kind = HOST_COLOR_PATTERN;
    color.pattern = tile.pattern;
    paintObjects(host(), {&painted}, true, color);
    if (sibling == Sibling::Old) host().preferences().set("Kaleidra", "ClassVersion", "1.0");
    host().start();
    selectObjects(host(), {&painted}, false);
    if (asked == Asked::Menu) {
      EXPECT_EQ(chooseMenuItem(host(), "Object/Morvellan/Make"), HOST_NO_ERR);
    } else {
      clickItem(host(), requirePalette(host(), morvellan::kPaletteName), morvellan::kMakeItem,
                asked == Asked::AltButton ? ADM_MODIFIER_ALT : 0);
    }
    Art* made = host().documents().requireCurrent().layers[0]->group->firstChild;
    EXPECT_EQ(made->type, ArtType::PluginArt);
    return *made;
  }
  const char* classOf(const Art& art) {
    const PluginClass* found = host().pluginClasses().find(art.pluginClass);
    return found != nullptr ? found->name.c_str() : "";
  }
  size_t count(const Art* first) {
    size_t n = 0;
    for (; first != nullptr; first = first->next) ++n;
    return n;
  }
};

TEST_F(MakeSiblingTest, ACurrentSiblingPluginGetsItsLiveObjectBack) {
  Art& liveCopy = makeFromSiblingTile(Sibling::Current);
  Art* inside = liveCopy.editArt->firstChild;
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(count(inside), 1u) << "one live sibling object in place of the expanded tile";
  EXPECT_EQ(inside->type, ArtType::PluginArt);
  EXPECT_STREQ(classOf(*inside), "RavoDire class");
  EXPECT_EQ(count(inside->editArt->firstChild), ExpandedSiblingTile::kEditArtPaths)
      << "its edit art is the one the tile stored";
}

// The palette's Make button makes what the menu makes; with Alt held it keeps the tile's art
// plain even for a current sibling plug-in.
TEST_F(MakeSiblingTest, TheMakeButtonMakesWhatTheMenuMakes) {
  Art& live = makeFromSiblingTile(Sibling::Current, Asked::Button);
  ASSERT_NE(live.editArt->firstChild, nullptr);
  EXPECT_STREQ(classOf(*live.editArt->firstChild), "RavoDire class");
  EXPECT_TRUE(shown().empty());
}

TEST_F(MakeSiblingTest, AnAltClickOnTheMakeButtonKeepsThePlainExpandedArt) {
  Art& plain = makeFromSiblingTile(Sibling::Current, Asked::AltButton);
  Art* inside = plain.editArt->firstChild;
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(count(inside), 2u) << "the expanded object and the plain path, as the tile holds";
  EXPECT_EQ(inside->type, ArtType::Group);
  EXPECT_NE(pluginGlobals().siblingClass, 0u) << "the sibling plug-in is there all the same";
  EXPECT_FALSE(pluginGlobals().altDown) << "the keys go with the command";
}

TEST_F(MakeSiblingTest, AnOldSiblingPluginLeavesThePlainExpandedArt) {
  Art& liveCopy = makeFromSiblingTile(Sibling::Old);
  Art* inside = liveCopy.editArt->firstChild;
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(count(inside), 2u) << "the expanded object and the plain path, as the tile holds";
  EXPECT_EQ(inside->type, ArtType::Group);
  EXPECT_NE(inside->next->type, ArtType::PluginArt);
  EXPECT_EQ(pluginGlobals().siblingClass, 0u);
}

}  // namespace
}  // namespace refhost::testing
