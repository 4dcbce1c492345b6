// Make and Release through the application's menus, as a person uses them: the Morvellan
// submenu, what Make builds from a pattern swatch and from a symbol, Release, their undo steps,
// and a host failure at every call Make makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>

#include "ai_menu.h"

#include "failing_calls.h"
#include "host/actions/menu_actions.h"
#include "host/core/block_allocator.h"
#include "host/core/call_site.h"
#include "host/core/fault_injector.h"
#include "host/document/art_tree.h"
#include "host/plugins/plugin_classes.h"
#include "session_fixture.h"

namespace refhost::testing {
namespace {

using namespace morvellan;

// Menu paths as the menu lists them; the submenu test expects exactly the Make and Release paths
// under the Morvellan submenu, in this order.
constexpr const char* kMake = "Object/Morvellan/Make";
constexpr const char* kRelease = "Object/Morvellan/Release";
constexpr const char* kPaletteItem = "Window/Morvellan";

// Every test starts from the script in kSwatchesAndSymbols and relies on the labels striped,
// dotted and starred that the tests select.
class MakeReleaseTest : public SessionFixture {
 protected:
  // The host is started before the script runs, so the script's commands go through a running host
  // and its plug-in.
  void SetUp() override {
    SessionFixture::SetUp();
    host().start();
    run(kSwatchesAndSymbols);
  }

  // Menus are read again on each call, so enabled and checked follow the current selection; the
  // returned reference points into shownMenus_ and holds only until the next call. A missing path
  // records a non-fatal failure and returns a default-built item, so the test goes on with its
  // default flags.
  const ShownMenuItem& menuItem(const std::string& path) {
    shownMenus_ = showMenus(host());
    for (const ShownMenuItem& shown : shownMenus_) {
      if (shown.path == path) return shown;
    }
    ADD_FAILURE() << "no menu item " << path;
    static const ShownMenuItem none;
    return none;
  }

  // Every live copy of the document, front to back.
  std::vector<Art*> liveCopies() {
    // The class is looked up by name on each call; if it is not registered, no art matches and the
    // list comes back empty.
    const PluginClass* liveCopyClass =
        host().pluginClasses().findByName("Quorvanta Morvellan class");
    std::vector<Art*> found;
    host().documents().forEachInDocument(document(), [&](Art& art) {
      if (art.type == ArtType::PluginArt && liveCopyClass != nullptr &&
          art.pluginClass == liveCopyClass->handle) {
        found.push_back(&art);
      }
    });
    return found;
  }
  // Follows firstChild and next, so the order is the tree's own; an empty container gives an empty
  // vector.
  std::vector<Art*> children(const Art& container) {
    std::vector<Art*> found;
    for (Art* child = container.firstChild; child != nullptr; child = child->next) {
      found.push_back(child);
    }
    return found;
  }
  // Midpoint of the host's bounds: left 10 and right 30 give h 20, and the same holds for top and
  // bottom.
  HostPoint centreOf(const Art& art) {
    const HostRect bounds = host().documents().bounds(art);
    return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
  }
  bool selected(const Art& art) { return (art.attributes & kArtSelected) != 0; }

  // Backing store for the references menuItem returns.
  std::vector<ShownMenuItem> shownMenus_;
};

TEST_F(MakeReleaseTest, TheSubmenuOffersMakeAndReleaseAsTheSelectionAllows) {
  std::vector<std::string> inSubmenu;
  // rfind with position 0 is a prefix test; "Object/Morvellan" itself has no trailing slash, so
  // only its items are collected.
  for (const ShownMenuItem& shown : showMenus(host())) {
    if (shown.path.rfind("Object/Morvellan/", 0) == 0) inSubmenu.push_back(shown.path);
  }
  EXPECT_EQ(inSubmenu, (std::vector<std::string>{kMake, kRelease}));
  EXPECT_TRUE(menuItem("Object/Morvellan").submenu);

  // The cases run in order on one document, each starting from the state the last one left; the
  // final case makes a live copy, after which only Release is offered.
  const struct {
    const char* commands;
    bool make, release;
  } cases[] = {
      {"select none", false, false},
      {"select striped", true, false},
      {"select starred", true, false},
      {"select striped dotted", false, false},
      {"select striped; menu Object/Morvellan/Make", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands);
    run(c.commands);
    EXPECT_EQ(menuItem(kMake).enabled, c.make);
    EXPECT_EQ(menuItem(kRelease).enabled, c.release);
  }
  run("select none");
  // With nothing selected, choosing the disabled item throws instead of running Make.
  EXPECT_THROW(chooseMenuItem(host(), kMake), MenuChoiceError) << "a disabled item";
}

TEST_F(MakeReleaseTest, ThePaletteItemsCheckMarkFollowsThePalette) {
  // The palette starts visible, so its item starts checked; choosing the item toggles both, and
  // closing by the close box must clear the check too.
  EXPECT_TRUE(menuItem(kPaletteItem).checked);
  chooseMenuItem(host(), kPaletteItem);
  EXPECT_FALSE(palette().visible);
  EXPECT_FALSE(menuItem(kPaletteItem).checked);
  chooseMenuItem(host(), kPaletteItem);
  EXPECT_TRUE(palette().visible);
  EXPECT_TRUE(menuItem(kPaletteItem).checked);
  closePalette(host(), palette());
  EXPECT_FALSE(menuItem(kPaletteItem).checked) << "closed by its close box";
}

TEST_F(MakeReleaseTest, MakeFromAPatternSwatchBuildsACentredSelectedLiveCopy) {
  run("select striped");
  // Dumps taken before and after Make let undo and redo be checked as exact round trips.
  const std::string before = dump();
  EXPECT_EQ(chooseMenuItem(host(), kMake), HOST_NO_ERR);
  const std::string after = dump();

  const auto made = liveCopies();
  ASSERT_EQ(made.size(), 1u);
  Art& liveCopy = *made[0];
  // The layer group's first child is the topmost object.
  EXPECT_EQ(document().layers[0]->group->firstChild, &liveCopy) << "on top of the layer";
  EXPECT_EQ(liveCopy.pluginData.size(), 4u);
  const auto inside = children(*liveCopy.editArt);
  ASSERT_EQ(inside.size(), 1u) << "the tile's one object";
  EXPECT_EQ(inside[0]->type, ArtType::Path);
  EXPECT_TRUE(selected(*inside[0]));
  EXPECT_FALSE(selected(object("striped"))) << "everything else is deselected";
  // A pattern's edit art is centred on the view; the symbol test below expects no centring.
  const HostPoint centre = centreOf(*liveCopy.editArt);
  EXPECT_FLOAT_EQ(centre.h, document().viewCenter.h);
  EXPECT_FLOAT_EQ(centre.v, document().viewCenter.v);

  const Dictionary& record = *liveCopy.dictionary;
  for (const char* key : {"QuorvantaInSw", "QuorvantaCrSw", "QuorvantaPrTp", "QuorvantaIsLn",
                          "QuorvantaShCl", "QuorvantaHdKD", "QuorvantaOpWD"}) {
    EXPECT_TRUE(record.knows(key)) << key;
  }
  // A symbol source gets 3 here, which is how the two tests tell the record of a pattern from that
  // of a symbol.
  EXPECT_EQ(std::get<int32_t>(*record.find("QuorvantaPrTp")), 2);
  EXPECT_TRUE(std::get<bool>(*record.find("QuorvantaIsLn")));
  const PatternHandle initial = std::get<PatternReference>(*record.find("QuorvantaInSw")).pattern;
  // The initial state is named after the source with "__" appended.
  EXPECT_EQ(host().documents().pattern(initial).name, "Stripes__");
  // The insertion point is inside the edit art, so drawing after Make lands in the live copy.
  EXPECT_EQ(host().documents().insertionPoint(document()).art, liveCopy.editArt->handle);

  ASSERT_TRUE(host().undo().has_value());
  EXPECT_EQ(dump(), before);
  const auto redone = host().redo();
  ASSERT_TRUE(redone.has_value());
  EXPECT_EQ(redone->undo, "Undo Make");
  EXPECT_EQ(redone->redo, "Redo Make");
  EXPECT_EQ(dump(), after);
}

TEST_F(MakeReleaseTest, MakeFromASymbolKeepsItsDefinitionInPlace) {
  run("select starred");
  const Pattern* star = host().documents().findPatternNamed(document(), "Star", true);
  ASSERT_NE(star, nullptr);
  // Bounds are taken before Make, to show the copied path keeps the definition's place.
  const HostRect definitionBounds = host().documents().bounds(*star->art);
  EXPECT_EQ(chooseMenuItem(host(), kMake), HOST_NO_ERR);

  const auto made = liveCopies();
  ASSERT_EQ(made.size(), 1u);
  const auto inside = children(*made[0]->editArt);
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_EQ(inside[0]->type, ArtType::Path) << "the definition's one path, not a group";
  const HostRect bounds = host().documents().bounds(*inside[0]);
  EXPECT_FLOAT_EQ(bounds.left, definitionBounds.left) << "symbols are not centred";
  EXPECT_FLOAT_EQ(bounds.top, definitionBounds.top);
  const auto& record = *made[0]->dictionary;
  EXPECT_EQ(std::get<int32_t>(*record.find("QuorvantaPrTp")), 3);
  const PatternHandle initial = std::get<PatternReference>(*record.find("QuorvantaInSw")).pattern;
  const Pattern& privateSymbol = host().documents().symbol(initial);
  EXPECT_EQ(privateSymbol.name, "Star__");
  EXPECT_FALSE(privateSymbol.listed);
}

TEST_F(MakeReleaseTest, ReleaseLeavesTheContentsWhereTheLiveCopyWas) {
  run("path 0,0 10,10 as a; path 0,0 10,20 as b; path 0,0 10,30 as c; select striped");
  chooseMenuItem(host(), kMake);
  // The tile's own object is deleted first; then c, b and a each go into-top, so a ends frontmost
  // and c backmost, and lc sits just below striped.
  run("label lc @top; arrange lc below striped; direct lc/edit/0; delete @sel;"
      "arrange c into-top lc/edit; arrange b into-top lc/edit; arrange a into-top lc/edit;"
      "select lc");
  const std::string before = dump();
  // lc's previous sibling is taken before Release, so the released group can be found at lc's old
  // place, or as the layer's first child when lc had none.
  Art* above = object("lc").previous;
  EXPECT_EQ(chooseMenuItem(host(), kRelease), HOST_NO_ERR);
  EXPECT_TRUE(liveCopies().empty());
  Art* released = above != nullptr ? above->next : document().layers[0]->group->firstChild;
  ASSERT_NE(released, nullptr);
  EXPECT_EQ(released->type, ArtType::Group);
  const auto inside = children(*released);
  ASSERT_EQ(inside.size(), 3u);
  // The endpoints' v values, 10 and 30, tell path a from path c.
  EXPECT_EQ(inside[0]->segments.back().p.v, 10) << "a, front";
  EXPECT_EQ(inside[2]->segments.back().p.v, 30) << "c, back";
  EXPECT_EQ(released->previous, &object("striped")) << "just where the live copy was";
  const auto step = host().undo();
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->undo, "Undo Release");
  EXPECT_EQ(dump(), before);
}

TEST_F(MakeReleaseTest, ReleaseSkipsPlainArtAndTakesOneLiveCopyOfSeveral) {
  run("path 0,0 50,50 as plain; select striped");
  chooseMenuItem(host(), kMake);
  run("label first @top; select dotted");
  chooseMenuItem(host(), kMake);
  // Plain art in the selection is passed over; only the live copy labelled first is released.
  run("label second @top; select plain first");
  EXPECT_EQ(chooseMenuItem(host(), kRelease), HOST_NO_ERR);
  EXPECT_EQ(liveCopies().size(), 1u) << "the live copy went, whatever its place in the list";
  EXPECT_TRUE(shown().empty());

  // Two live copies make a mixed selection, for which the menu offers no Release; told to
  // release all the same, the command releases the first the selection list reaches.
  run("select dotted; menu Object/Morvellan/Make; label third @top; select second third");
  EXPECT_FALSE(menuItem(kRelease).enabled);
  // The message is sent straight to the plug-in with the Release item, bypassing the menu's
  // disabled state.
  MenuMessage message{};
  message.menuItem = pluginGlobals().releaseMenuItem;
  {
    // The send runs inside a host operation that ends with this block; afterwards there is no redo
    // and the undo step is labelled "Undo Release".
    Host::Operation step(host());
    EXPECT_EQ(host().plugins().send(plugin(), CALLER_MENU, SELECTOR_GO, &message.d), HOST_NO_ERR);
  }
  EXPECT_EQ(liveCopies().size(), 1u);
  EXPECT_EQ(host().redo(), std::nullopt);
  EXPECT_EQ(host().undo()->undo, "Undo Release");
}

// Every call Make makes fails in turn, the live copy's first update at the end of the command
// included. The user sees at most one report; a report means no live copy was left, or one whose
// update failed and waits, dirty, for the next edit; nothing stays held; undo gives back the
// document as it was.
TEST_F(MakeReleaseTest, AHostFailureAnywhereInMakeCostsNothing) {
  for (const char* source : {"striped", "starred"}) {
    SCOPED_TRACE(source);
    run(std::string("select none; select ") + source);
    const std::string before = dump();
    // Counters taken around one clean Make; callsToFail builds the list of calls to fail from
    // them.
    const std::vector<int64_t> callsBefore = host().faults().calls();
    ASSERT_EQ(chooseMenuItem(host(), kMake), HOST_NO_ERR);
    const std::vector<int64_t> callsAfter = host().faults().calls();
    // Undo must bring back the exact document, so each failing run starts from the same state.
    ASSERT_TRUE(host().undo().has_value());
    ASSERT_EQ(dump(), before);

    int swept = 0;
    for (const FailingCall& failing : callsToFail(callsBefore, callsAfter)) {
      SCOPED_TRACE(failing.name());
      const CallSite* site = failing.site;
      const int64_t n = failing.n;
      host().dialogs().clearShown();
      // Only the n-th call of this one host function fails, with an internal error.
      host().faults().failCall(site->suite, site->function, n, HOST_ERR_INTERNAL);
      try {
        chooseMenuItem(host(), kMake);
      } catch (const MenuChoiceError&) {
        // A failure while the menu was brought up to date left Make disabled.
      }
      // Faults are cleared before the checks, so undo and reselecting run with no injected
      // failures.
      host().faults().clear();
      ++swept;
      EXPECT_LE(shown().size(), 1u);
      if (!shown().empty()) {
        for (const Art* liveCopy : liveCopies()) {
          EXPECT_TRUE(liveCopy->dirty) << "a live copy was left as if all went well";
        }
      }
      // Neither store nor entries may keep references for the plug-in, and only one block may stay
      // allocated.
      EXPECT_EQ(host().documents().store().referencesHeld(plugin().ref), 0);
      EXPECT_EQ(host().documents().entries().referencesHeld(plugin().ref), 0);
      EXPECT_EQ(host().blocks().live().size(), 1u) << "only the globals stay allocated";
      // Undo is needed only when the failed Make changed the document.
      if (dump() != before) {
        ASSERT_TRUE(host().undo().has_value());
        EXPECT_EQ(dump(), before);
      }
      // The selection is set again, since the failed Make or the undo may have changed it.
      run(std::string("select none; select ") + source);
    }
    // Guards against a sweep that failed nothing, which would pass every check above.
    EXPECT_GT(swept, 0);
    std::cout << "Make from " << source << ": " << swept << " failing calls swept\n";
  }
}

}  // namespace
}  // namespace refhost::testing
