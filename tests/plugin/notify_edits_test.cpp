// The live copy's notify-edits handler, driven by the host's "AI Notify Edits" messages around
// operations that reach into a live copy's edit art: forbidden objects let in and moved out again
// with what the user is told, nested live copies moved out after plug-in objects changed, the
// initial state dropped when a live copy is deleted, and a record that cannot be read.
#include <gtest/gtest.h>

#include <sstream>

#include "host/core/fault_injector.h"
#include "livecopy/notify_edits.h"
#include "plugin_group_fixture.h"

namespace refhost::testing {
namespace {

using morvellan::kCannotInsertAlert;
using morvellan::kNestedLiveCopyAlert;
using morvellan::kSameSymbolAlert;

constexpr const char* kMoveOutMarker = "QuorvantaATgAr";

class NotifyEditsTest : public PluginGroupFixture {
 protected:
  HostErr before(Art& lc, const char* code, int32_t subcode, Art* preEdit, Art* postEdit) {
    return notifyEdits(lc, PLUGIN_GROUP_TIME_BEFORE, code, subcode, preEdit, postEdit);
  }
  HostErr after(Art& lc, const char* code, int32_t subcode, Art* preEdit, Art* postEdit) {
    return notifyEdits(lc, PLUGIN_GROUP_TIME_AFTER, code, subcode, preEdit, postEdit);
  }
  int32_t editState() { return pluginGlobals().editState; }
  ArtHandle skipUpdateArt() { return pluginGlobals().skipUpdateArt; }
  static bool tagged(const Art& art) { return knows(art, kMoveOutMarker); }
  static bool selected(const Art& art) { return (art.attributes & kArtSelected) != 0; }

  Art& layerGroup() { return *document().layers[0]->group; }
  Pattern& symbolNamed(const char* name) {
    Pattern* found = host().documents().findPatternNamed(document(), name, true);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  // A new instance of the symbol on top of the layer, as the host builds art it is about to put
  // somewhere.
  Art& newInstance(const char* symbol) {
    return host().documents().newInstance(symbolNamed(symbol), {0, 0}, Placement::InsideOnTop,
                                          layerGroup());
  }
  // The host's part of the operation: the art goes into the live copy's edit art.
  void moveInto(Art& art, Art& lc) {
    host().documents().reorderArt(art, Placement::InsideOnTop, *lc.editArt);
  }
};

// The art being put in holds a live copy: it is tagged, the live copy is named to skip its
// update, and once the host is done it leaves again and the result art stays valid.
TEST_F(NotifyEditsTest, ALiveCopyPutIntoALiveCopyLeavesAgainAfterTheOperation) {
  struct Case {
    const char* name;
    const char* code;
    int32_t subcode;
    bool insertedIsPreEdit;
  };
  const Case cases[] = {
      {"inserted at the insertion point", PLUGIN_GROUP_CODE_TOPOLOGY, PLUGIN_GROUP_SUBCODE_INSERT,
       false},
      {"placed below", PLUGIN_GROUP_CODE_TOPOLOGY, PLUGIN_GROUP_SUBCODE_PLACE_BELOW, false},
      {"placed above", PLUGIN_GROUP_CODE_TOPOLOGY, PLUGIN_GROUP_SUBCODE_PLACE_ABOVE, false},
      {"moved into", PLUGIN_GROUP_CODE_ORDERING, PLUGIN_GROUP_SUBCODE_MOVE_INTO, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    makeLiveCopy("dotted", "other");
    run("group other as holder");
    Art& lc = makeLiveCopy("striped");
    Art& holder = object("holder");
    Art* const preEdit = c.insertedIsPreEdit ? &holder : nullptr;
    Art* const postEdit = c.insertedIsPreEdit ? nullptr : &holder;
    const ArtHandle shownBefore = lc.resultArt->firstChild->handle;
    host().dialogs().clearShown();
    {
      Host::Operation operation(host(), "Test");
      EXPECT_EQ(before(lc, c.code, c.subcode, preEdit, postEdit), HOST_REPLY_AFTER);
      EXPECT_EQ(alerts(), std::vector<std::string>{kCannotInsertAlert});
      EXPECT_EQ(skipUpdateArt(), lc.handle);
      EXPECT_EQ(editState(), 3);
      EXPECT_TRUE(tagged(holder));
      EXPECT_TRUE(tagged(object("other")));

      moveInto(holder, lc);
      EXPECT_EQ(after(lc, c.code, c.subcode, preEdit, postEdit), HOST_REPLY_VALID);
      EXPECT_EQ(&layerTop(), &holder) << "on top of the current layer";
      EXPECT_TRUE(children(*lc.editArt).size() == 1u) << "the tile's own object stays";
      EXPECT_EQ(skipUpdateArt(), 0u);
      EXPECT_FALSE(lc.dirty) << "the result art is valid";
      EXPECT_EQ(editState(), 3) << "a pattern live copy waits for its next update";
    }
    EXPECT_EQ(lc.resultArt->firstChild->handle, shownBefore) << "no update for it";
    EXPECT_EQ(alerts().size(), 1u);
    EXPECT_TRUE(tagged(holder)) << "markers stay";

    EXPECT_EQ(updateAlone(lc), HOST_NO_ERR);
    EXPECT_EQ(editState(), 0);
  }
}

TEST_F(NotifyEditsTest, OtherMessagesLetTheOperationRun) {
  makeLiveCopy("dotted", "other");
  Art& lc = makeLiveCopy("striped");
  run("rect 0 0 5 5 fill #20d020 as plain");
  struct Case {
    const char* name;
    const char* time;
    const char* code;
    int32_t subcode;
    const char* inserted;
  };
  const Case cases[] = {
      {"after the insertion", PLUGIN_GROUP_TIME_AFTER, PLUGIN_GROUP_CODE_TOPOLOGY,
       PLUGIN_GROUP_SUBCODE_INSERT, "other"},
      {"a reordering inside", PLUGIN_GROUP_TIME_BEFORE, PLUGIN_GROUP_CODE_ORDERING,
       PLUGIN_GROUP_SUBCODE_REORDER, "other"},
      {"a change of style", PLUGIN_GROUP_TIME_BEFORE, PLUGIN_GROUP_CODE_STYLE, 0, "other"},
      {"no time", nullptr, PLUGIN_GROUP_CODE_TOPOLOGY, PLUGIN_GROUP_SUBCODE_INSERT, "other"},
      {"plain art inserted", PLUGIN_GROUP_TIME_BEFORE, PLUGIN_GROUP_CODE_TOPOLOGY,
       PLUGIN_GROUP_SUBCODE_INSERT, "plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host().dialogs().clearShown();
    Host::Operation operation(host(), "Test");
    Art& inserted = object(c.inserted);
    EXPECT_EQ(notifyEdits(lc, c.time, c.code, c.subcode, &inserted, &inserted), HOST_NO_ERR);
    EXPECT_FALSE(tagged(inserted));
    EXPECT_EQ(skipUpdateArt(), 0u);
    EXPECT_EQ(editState(), 1) << "a notify-edits message was seen";
    EXPECT_TRUE(shown().empty());
  }
}

TEST_F(NotifyEditsTest, NestedLiveCopiesLeaveOnceThePluginObjectsAroundThemChanged) {
  struct Case {
    const char* name;
    const char* setUp;  // builds "nest" on the layer; "other" is a live copy there
    const char* moved;  // what leaves the edit art, or null when nothing does
  };
  const Case cases[] = {
      {"a sibling object holding a live copy", "sibling other as nest", "nest"},
      {"a live copy two groups deep", "group other as inner; group inner as nest", "other"},
      {"an instance of a symbol holding a live copy",
       "symbol Holder from other; delete other; instance Holder 0 0 as nest", "nest"},
      {"a sibling object of plain art",
       "delete other; rect 0 0 5 5 as plain; sibling plain as nest", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    makeLiveCopy("dotted", "other");
    run(c.setUp);
    Art& lc = makeLiveCopy("striped");
    Art& tile = *lc.editArt->firstChild;
    Art& nest = object("nest");
    host().dialogs().clearShown();
    Host::Operation operation(host(), "Test");
    moveInto(nest, lc);
    EXPECT_EQ(after(lc, PLUGIN_GROUP_CODE_CHANGE, PLUGIN_GROUP_SUBCODE_PLUGIN_ART, &nest, &nest),
              HOST_NO_ERR);
    if (c.moved == nullptr) {
      EXPECT_EQ(nest.parent, lc.editArt.get());
      EXPECT_TRUE(shown().empty());
      continue;
    }
    Art& moved = object(c.moved);
    EXPECT_EQ(&layerTop(), &moved);
    EXPECT_EQ(alerts(), std::vector<std::string>{kNestedLiveCopyAlert});
    EXPECT_FALSE(selected(tile)) << "the rest is deselected";
    EXPECT_FALSE(selected(moved)) << "the moved object itself is left as it was";
    const std::vector<Art*> inside =
        moved.type == ArtType::PluginArt ? children(*moved.editArt) : std::vector<Art*>{};
    for (const Art* art : inside) EXPECT_TRUE(selected(*art)) << "its contents are selected";
  }
}

TEST_F(NotifyEditsTest, AnInstanceOfItsOwnSymbolLeavesASymbolLiveCopy) {
  run("rect 0 0 5 5 fill #2020d0 as moonArt; symbol Moon from moonArt; delete moonArt");
  Art& lc = makeLiveCopy("starred");
  ASSERT_EQ(updateAlone(lc), HOST_NO_ERR);
  const std::string definition = dumpedDefinition("Star", true);
  host().dialogs().clearShown();
  {
    Host::Operation operation(host(), "Test");
    Art& moon = newInstance("Moon");
    EXPECT_EQ(before(lc, PLUGIN_GROUP_CODE_TOPOLOGY, PLUGIN_GROUP_SUBCODE_INSERT, nullptr, &moon),
              HOST_NO_ERR)
        << "another symbol is welcome";
    EXPECT_FALSE(tagged(moon));
    EXPECT_EQ(editState(), 1);

    Art& star = newInstance("Star");
    EXPECT_EQ(before(lc, PLUGIN_GROUP_CODE_TOPOLOGY, PLUGIN_GROUP_SUBCODE_INSERT, nullptr, &star),
              HOST_REPLY_AFTER);
    EXPECT_TRUE(tagged(star));
    EXPECT_EQ(editState(), 3);
    EXPECT_TRUE(shown().empty()) << "nothing is said before";

    moveInto(star, lc);
    EXPECT_EQ(after(lc, PLUGIN_GROUP_CODE_TOPOLOGY, PLUGIN_GROUP_SUBCODE_INSERT, nullptr, &star),
              HOST_REPLY_VALID);
    EXPECT_EQ(&layerTop(), &star);
    EXPECT_EQ(alerts(), std::vector<std::string>{kSameSymbolAlert});
    EXPECT_EQ(editState(), 0);
    EXPECT_FALSE(lc.dirty);
  }
  EXPECT_EQ(dumpedDefinition("Star", true), definition) << "the symbol is not redefined";
}

// An instance of its own symbol that got first into a symbol live copy unannounced leaves after
// the next operation, when the drawing tools aim into the live copy and it shows something.
TEST_F(NotifyEditsTest, AnUnannouncedInstanceOfItsOwnSymbolLeavesAfterwards) {
  struct Case {
    const char* name;
    bool aimedInto;
    bool resultShown;
  };
  const Case cases[] = {
      {"the drawing tools aim into it", true, true},
      {"the drawing tools aim elsewhere", false, true},
      {"it shows nothing yet", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Art& lc = makeLiveCopy("starred");
    ASSERT_EQ(updateAlone(lc), HOST_NO_ERR);
    host().dialogs().clearShown();
    Host::Operation operation(host(), "Test");
    Art& star = host().documents().newInstance(symbolNamed("Star"), {0, 0}, Placement::InsideOnTop,
                                               *lc.editArt);
    if (!c.aimedInto) {
      host().documents().setInsertionPoint(document(), layerGroup(), Placement::InsideOnTop);
    }
    if (!c.resultShown) host().documents().deleteArt(*lc.resultArt->firstChild);
    const bool moved = c.aimedInto && c.resultShown;

    EXPECT_EQ(after(lc, PLUGIN_GROUP_CODE_GEOMETRY, 0, &star, nullptr),
              moved ? HOST_REPLY_VALID : HOST_NO_ERR);
    EXPECT_EQ(&layerTop() == &star, moved);
    EXPECT_EQ(alerts(),
              moved ? std::vector<std::string>{kSameSymbolAlert} : std::vector<std::string>{});
    EXPECT_EQ(editState(), moved ? 0 : 1);
    if (!moved) host().documents().deleteArt(star);
  }
}

TEST_F(NotifyEditsTest, DeletingALiveCopyDropsItsInitialState) {
  struct Case {
    const char* source;
    const char* initialState;
    bool symbol;
  };
  const Case cases[] = {{"starred", "Star__", true}, {"striped", "Stripes__", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Art& lc = makeLiveCopy(c.source);
    ASSERT_NE(host().documents().findPatternNamed(document(), c.initialState, c.symbol), nullptr);
    Host::Operation operation(host(), "Test");

    // Deleting art inside the live copy leaves the initial state alone.
    Art& inside = *lc.editArt->firstChild;
    EXPECT_EQ(before(lc, PLUGIN_GROUP_CODE_DELETE, 0, &inside, nullptr), HOST_NO_ERR);
    EXPECT_TRUE(knows(lc, "QuorvantaInSw"));
    EXPECT_EQ(host().documents().insertionPoint(document()).art, lc.editArt->handle);

    EXPECT_EQ(before(lc, PLUGIN_GROUP_CODE_DELETE, 0, &lc, nullptr), HOST_NO_ERR);
    EXPECT_FALSE(knows(lc, "QuorvantaInSw"));
    // A private symbol belongs to its live copy alone; a private pattern is left in the document.
    EXPECT_EQ(host().documents().findPatternNamed(document(), c.initialState, c.symbol) != nullptr,
              !c.symbol);
    EXPECT_EQ(host().documents().insertionPoint(document()).art, layerGroup().handle)
        << "new drawing goes to the layer";
  }
}

TEST_F(NotifyEditsTest, ARecordThatCannotBeReadEndsTheHandler) {
  makeLiveCopy("dotted", "other");
  Art& lc = makeLiveCopy("striped");
  host().dialogs().clearShown();
  Host::Operation operation(host(), "Test");
  host().faults().failCall("AI Art Suite", "getDictionary", 1, HOST_ERR_INTERNAL);
  EXPECT_EQ(before(lc, PLUGIN_GROUP_CODE_TOPOLOGY, PLUGIN_GROUP_SUBCODE_INSERT, nullptr,
                   &object("other")),
            HOST_ERR_INTERNAL);
  host().faults().clear();
  EXPECT_FALSE(tagged(object("other")));
  EXPECT_EQ(skipUpdateArt(), 0u);
  ASSERT_EQ(shown().size(), 1u) << "the error alone";
  EXPECT_EQ(shown()[0].name, "Error Dialog");
  EXPECT_EQ(shown()[0].textOf(3), "!Int");
}

// Plug-in art without a record leaves the last live copy's record in force.
TEST_F(NotifyEditsTest, ArtWithoutARecordIsJudgedByTheLastRecordRead) {
  run("rect 0 0 5 5 as plain; sibling plain as sib");
  Art& lc = makeLiveCopy("starred");
  Art& sib = object("sib");
  Host::Operation operation(host(), "Test");
  ASSERT_EQ(after(lc, PLUGIN_GROUP_CODE_GEOMETRY, 0, nullptr, nullptr), HOST_NO_ERR);
  Art& star = newInstance("Star");
  EXPECT_EQ(before(sib, PLUGIN_GROUP_CODE_TOPOLOGY, PLUGIN_GROUP_SUBCODE_INSERT, nullptr, &star),
            HOST_REPLY_AFTER)
      << "treated as a live copy of Star";
  EXPECT_TRUE(tagged(star));
}

// A failing host call ends the handler with its code; what was moved stays moved.
TEST_F(NotifyEditsTest, AHostFailureEndsTheHandlerWithItsCode) {
  struct Case {
    const char* suite;
    const char* function;
    bool movedOut;
  };
  const Case cases[] = {
      {"AI Plugin Group Suite", "getEditArt", false},
      {"AI Art Suite", "reorderArt", false},
      {"AI Plugin Group Suite", "markPluginArtClean", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    makeLiveCopy("dotted", "other");
    Art& lc = makeLiveCopy("striped");
    // What stays in the live copy is not to reach the swatch that the next case copies.
    unlink(lc);
    Art& other = object("other");
    Host::Operation operation(host(), "Test");
    ASSERT_EQ(before(lc, PLUGIN_GROUP_CODE_TOPOLOGY, PLUGIN_GROUP_SUBCODE_INSERT, nullptr, &other),
              HOST_REPLY_AFTER);
    moveInto(other, lc);
    host().faults().failCall(c.suite, c.function, 1, HOST_ERR_INTERNAL);
    EXPECT_EQ(after(lc, PLUGIN_GROUP_CODE_TOPOLOGY, PLUGIN_GROUP_SUBCODE_INSERT, nullptr, &other),
              HOST_ERR_INTERNAL);
    host().faults().clear();
    EXPECT_EQ(&layerTop() == &other, c.movedOut);
  }
}

// Tagging the live copy being put in fails: the host cancels the operation and no After message
// comes, so no update may be waiting to be skipped. The user's next edit reaches the swatch.
TEST_F(NotifyEditsTest, AFailedTaggingLeavesTheNextEditToReachTheSwatch) {
  makeLiveCopy("dotted", "other");
  Art& lc = makeLiveCopy("striped");
  std::istringstream script(Shell::splitCommands(
      "fail \"AI Dictionary Suite.setIntegerEntry\" 1; arrange other into-top lc/edit"));
  EXPECT_FALSE(shell_->runScript(script, "test", /*keepGoing=*/true));
  host().faults().clear();
  EXPECT_NE(object("other").parent, lc.editArt.get()) << "the operation was cancelled";
  EXPECT_EQ(skipUpdateArt(), 0u);
  run("ellipse 200 150 3 3 fill #00a000 stroke none");
  EXPECT_NE(dumpedDefinition("Stripes", false).find("0.627451"), std::string::npos)
      << "the green dot reached the swatch";
}

}  // namespace
}  // namespace refhost::testing
