// The live copy's two states, called in this process as the palette's state items call them, on
// live copies made and selected through the host: revert to the initial state, reset it, and the
// two ways of deleting the live copy; the symbol that holds a live copy; undo; and a host failure
// at every call each operation makes.
#include "livecopy/initial_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>

#include "failing_calls.h"
#include "host/core/call_site.h"
#include "host/core/fault_injector.h"
#include "host/plugins/plugin_classes.h"
#include "livecopy/source_copy.h"
#include "plugin/host_codes.h"
#include "plugin/suite_table.h"
#include "plugin_group_fixture.h"

namespace refhost::testing {
namespace {

using Json = nlohmann::ordered_json;
using StateOperation = HostErr (*)();

struct NamedOperation {
  const char* name;
  StateOperation run;
};
const NamedOperation kOperations[] = {
    {"revertToInitialState", morvellan::revertToInitialState},
    {"revertSwatchAndDeleteCopy", morvellan::revertSwatchAndDeleteCopy},
    {"resetInitialState", morvellan::resetInitialState},
    {"deleteLiveCopy", morvellan::deleteLiveCopy},
};

// The plug-in's code in this process works on the started plug-in's own globals record, as its
// palette procedures do, with a suite table of its own.
class InitialStateTest : public PluginGroupFixture {
 protected:
  void SetUp() override {
    PluginGroupFixture::SetUp();
    ASSERT_EQ(morvellan::acquireSuites(host().basicSuite()), HOST_NO_ERR);
    morvellan::gGlobals = const_cast<morvellan::Globals*>(globalsOf(host(), plugin()));
  }
  void TearDown() override {
    morvellan::gGlobals = nullptr;
    morvellan::releaseSuites(host().basicSuite());
    PluginGroupFixture::TearDown();
  }

  // Selects the live copy; the palette's state update makes it the selected live copy.
  void selectLiveCopy(const std::string& label = "lc") {
    run("select none; select " + label);
    ASSERT_EQ(pluginGlobals().selectedLiveCopy, object(label).handle);
  }

  // Runs the operation as code of the plug-in, inside the caller's operation.
  HostErr call(StateOperation operation) {
    HostErr result = HOST_NO_ERR;
    host().plugins().callInto(plugin(), [&] { result = operation(); });
    return result;
  }
  // The operation as a step of its own, ended by the host's updates.
  HostErr callAlone(StateOperation operation) {
    Host::Operation step(host(), "Test");
    return call(operation);
  }

  // What the dump says of a pattern's or symbol's art, with object names and selection left out
  // and every point moved so that the art's lowest anchor coordinates are 0: art that differs
  // only in where it lies compares equal.
  Json placedAnywhere(const std::string& name, bool symbol) {
    Json definition = Json::parse(dumpedDefinition(name, symbol));
    definition.erase("name");
    definition.erase("listed");
    HostReal minH = 1e30f;
    HostReal minV = 1e30f;
    forEachObject(definition, [&](Json& object) {
      if (object.contains("p")) {
        minH = std::min(minH, object["p"][0].get<HostReal>());
        minV = std::min(minV, object["p"][1].get<HostReal>());
      }
    });
    forEachObject(definition, [&](Json& object) {
      object.erase("object");
      object.erase("attributes");
      for (const char* point : {"p", "in", "out"}) {
        if (!object.contains(point)) continue;
        object[point][0] = object[point][0].get<HostReal>() - minH;
        object[point][1] = object[point][1].get<HostReal>() - minV;
      }
    });
    if (definition.contains("tile")) {
      Json& tile = definition["tile"];
      for (const char* h : {"left", "right"}) tile[h] = tile[h].get<HostReal>() - minH;
      for (const char* v : {"top", "bottom"}) tile[v] = tile[v].get<HostReal>() - minV;
    }
    return definition;
  }
  static void forEachObject(Json& json, const std::function<void(Json&)>& visit) {
    if (json.is_object()) visit(json);
    if (json.is_structured()) {
      for (Json& element : json) forEachObject(element, visit);
    }
  }

  // The types of art's children, and of theirs, with the class of plug-in art and its edit art.
  std::string shape(const Art& art) {
    std::string text = "(";
    for (const Art* child = art.firstChild; child != nullptr; child = child->next) {
      text += std::to_string(static_cast<int>(child->type));
      if (child->type == ArtType::PluginArt) {
        text +=
            " " + host().pluginClasses().find(child->pluginClass)->name + shape(*child->editArt);
      }
      text += shape(*child) + " ";
    }
    return text + ")";
  }

  HostPoint centerOf(const Art& art) {
    const HostRect bounds = host().documents().bounds(art);
    return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
  }
  ArtHandle insertionPoint() { return host().documents().insertionPoint(document()).art; }
  bool artExists(ArtHandle art) { return host().documents().findArt(art) != nullptr; }
  bool patternExists(PatternHandle pattern) {
    return host().documents().findPattern(pattern) != nullptr;
  }
};

struct Source {
  const char* object;
  const char* swatch;  // the pattern or symbol it is painted with
  bool symbol;
  const char* initial;  // the private copy Make keeps
  const char* edit;     // drawn into the live copy after Make
};
const Source kSources[] = {
    {"striped", "Stripes", false, "Stripes__", "ellipse 200 150 5 5 fill #20d020 stroke none"},
    {"starred", "Star", true, "Star__", "rect -3 -3 6 6 fill #2020d0 stroke none"},
};

// A live copy moved after Make gets its initial state back where it is now; the update that
// follows writes it into the swatch or symbol. A symbol whose definition is a single path gives
// back that path.
TEST_F(InitialStateTest, RevertPutsTheInitialStateWhereTheLiveCopyIsNow) {
  for (const Source& source : kSources) {
    SCOPED_TRACE(source.object);
    Art& lc = makeLiveCopy(source.object);
    const HostPoint madeAt = centerOf(*lc.editArt);
    run(std::string(source.edit) + " as drawn; move lc 50 30");
    selectLiveCopy();
    const HostPoint center = centerOf(*lc.editArt);
    const Json initial = placedAnywhere(source.initial, source.symbol);
    ASSERT_NE(placedAnywhere(source.swatch, source.symbol), initial);
    const std::string before = dump();

    EXPECT_EQ(callAlone(morvellan::revertToInitialState), HOST_NO_ERR);
    const std::vector<Art*> reverted = children(*lc.editArt);
    ASSERT_EQ(reverted.size(), 1u) << "the drawing is gone";
    EXPECT_EQ(reverted[0]->type, ArtType::Path) << "the tile's rectangle, or the symbol's path";
    const HostPoint now = centerOf(*lc.editArt);
    EXPECT_EQ(now.h, center.h);
    EXPECT_EQ(now.v, center.v);
    EXPECT_NE(now.h, madeAt.h) << "not where Make put it";
    EXPECT_EQ(placedAnywhere(source.swatch, source.symbol), initial);
    EXPECT_TRUE(knows(lc, "QuorvantaInSw"));
    EXPECT_TRUE(alerts().empty());

    ASSERT_TRUE(host().undo().has_value());
    EXPECT_EQ(dump(), before);
    run("delete lc");
  }
}

// Drawing that went into a live copy goes on doing so after its revert; drawing that went
// elsewhere goes to the current layer.
TEST_F(InitialStateTest, RevertKeepsTheInsertionPointInTheLiveCopyOnly) {
  Art& lc = makeLiveCopy("striped");
  selectLiveCopy();
  ASSERT_EQ(insertionPoint(), lc.editArt->handle);
  ASSERT_EQ(callAlone(morvellan::revertToInitialState), HOST_NO_ERR);
  EXPECT_EQ(insertionPoint(), lc.editArt->handle) << "drawing still goes into the live copy";
  run("rect 0 0 5 5 as drawn");
  EXPECT_EQ(object("drawn").parent, lc.editArt.get());

  {
    Host::Operation step(host(), "Test");
    host().documents().setInsertionPoint(document(), object("dotted"), Placement::Above);
    ASSERT_EQ(call(morvellan::revertToInitialState), HOST_NO_ERR);
    EXPECT_EQ(insertionPoint(), document().layers[0]->group->handle) << "back on the current layer";
  }
}

// The reset takes the swatch as it is; a revert after it gives back that art, not Make's.
TEST_F(InitialStateTest, ResetThenRevertGivesBackTheArtOfTheReset) {
  for (const Source& source : kSources) {
    SCOPED_TRACE(source.object);
    Art& lc = makeLiveCopy(source.object);
    run(std::string(source.edit) + " as drawn");
    selectLiveCopy();
    const Json atReset = placedAnywhere(source.swatch, source.symbol);
    const int redrawn = item(morvellan::kInitialThumbnailItem).invalidations;
    std::string before = dump();

    EXPECT_EQ(callAlone(morvellan::resetInitialState), HOST_NO_ERR);
    EXPECT_EQ(placedAnywhere(source.initial, source.symbol), atReset);
    EXPECT_GT(item(morvellan::kInitialThumbnailItem).invalidations, redrawn)
        << "the palette shows the new initial state";
    ASSERT_TRUE(host().undo().has_value());
    EXPECT_EQ(dump(), before);
    ASSERT_TRUE(host().redo().has_value());

    run("rect 30 30 4 4 fill #000000 stroke none as later");
    selectLiveCopy();
    before = dump();
    EXPECT_EQ(callAlone(morvellan::revertToInitialState), HOST_NO_ERR);
    EXPECT_EQ(children(*lc.editArt).size(), 2u) << "what was drawn before the reset, not after";
    EXPECT_EQ(placedAnywhere(source.swatch, source.symbol), atReset);
    ASSERT_TRUE(host().undo().has_value());
    EXPECT_EQ(dump(), before);
    run("delete lc");
  }
}

// A swatch whose tile holds a sibling object: the revert finishes its copy as Make did, with a
// live sibling object again, or with the plain expanded art when Make was Alt-clicked.
TEST_F(InitialStateTest, RevertFinishesTheCopyAsMakeDid) {
  makeLiveCopy("striped", "first");
  run("rect 195 145 10 10 fill #20d020 stroke none as inside; sibling inside; delete first");
  for (const char* click : {"click make", "click make alt"}) {
    SCOPED_TRACE(click);
    run(std::string("select none; select striped; ") + click + "; label lc @top");
    Art& lc = object("lc");
    const std::string made = shape(*lc.editArt);
    const bool alt = std::string(click).ends_with("alt");
    ASSERT_EQ(made.find("RavoDire class") != std::string::npos, !alt) << "what Make gave";
    run("rect 0 0 5 5 as drawn");
    selectLiveCopy();

    EXPECT_EQ(callAlone(morvellan::revertToInitialState), HOST_NO_ERR);
    EXPECT_EQ(shape(*lc.editArt), made);
    run("delete lc");
  }
}

// A symbol whose initial state came to hold a live copy cannot be placed: its alert, the code
// that stays silent, and an empty edit art until undo.
TEST_F(InitialStateTest, RevertRefusesAnInitialSymbolHoldingALiveCopy) {
  Art& lc = makeLiveCopy("starred");
  makeLiveCopy("dotted", "inner");
  selectLiveCopy();
  const PatternHandle initial = pluginGlobals().sourceColor.pattern;
  {
    Host::Operation step(host(), "Test");
    host().documents().setPatternArt(host().documents().symbol(initial), object("inner"));
  }
  const std::string before = dump();

  {
    Host::Operation step(host(), "Test");
    EXPECT_EQ(call(morvellan::revertToInitialState), morvellan::kAlertShown);
    EXPECT_EQ(alerts(), std::vector<std::string>{morvellan::kSymbolHoldsLiveCopyAlert});
    EXPECT_TRUE(children(*lc.editArt).empty());
  }
  ASSERT_TRUE(host().undo().has_value());
  EXPECT_EQ(dump(), before);
}

// The double clicks: the live copy goes either way; the swatch or symbol gets its initial art
// back or keeps its current one; a symbol live copy's private initial state goes with it.
TEST_F(InitialStateTest, DeletingTheLiveCopyKeepsOrRevertsItsSwatch) {
  for (const Source& source : kSources) {
    for (const bool revert : {true, false}) {
      SCOPED_TRACE(std::string(source.object) + (revert ? " reverted" : " kept"));
      Art& lc = makeLiveCopy(source.object);
      const ArtHandle handle = lc.handle;
      run(std::string(source.edit) + " as drawn");
      selectLiveCopy();
      const PatternHandle initial = pluginGlobals().sourceColor.pattern;
      const Json expected = placedAnywhere(revert ? source.initial : source.swatch, source.symbol);
      const std::string before = dump();

      {
        Host::Operation step(host(), "Test");
        EXPECT_EQ(call(revert ? morvellan::revertSwatchAndDeleteCopy : morvellan::deleteLiveCopy),
                  HOST_NO_ERR);
        EXPECT_EQ(pluginGlobals().selectedLiveCopy, 0u);
      }
      EXPECT_FALSE(artExists(handle));
      EXPECT_EQ(placedAnywhere(source.swatch, source.symbol), expected);
      EXPECT_EQ(patternExists(initial), !source.symbol) << "a private pattern stays, a symbol goes";
      EXPECT_TRUE(shown().empty());

      ASSERT_TRUE(host().undo().has_value());
      EXPECT_EQ(dump(), before);
      run("delete lc");
    }
  }
}

// Every call each operation makes fails in turn: the operation answers that failure (or finishes,
// when it may do without the call), holds nothing, and undo gives back the document as it was.
TEST_F(InitialStateTest, AHostFailureEndsTheOperationAndUndoGivesBackTheDocument) {
  for (const Source& source : kSources) {
    makeLiveCopy(source.object);
    run(std::string(source.edit) + " as drawn");
    for (const NamedOperation& operation : kOperations) {
      SCOPED_TRACE(std::string(source.object) + " " + operation.name);
      selectLiveCopy();
      const std::string before = dump();
      std::vector<int64_t> callsBefore;
      std::vector<int64_t> callsAfter;
      {
        Host::Operation step(host(), "Test");
        callsBefore = host().faults().calls();
        ASSERT_EQ(call(operation.run), HOST_NO_ERR);
        callsAfter = host().faults().calls();
      }
      ASSERT_TRUE(host().undo().has_value());
      ASSERT_EQ(dump(), before);

      int swept = 0;
      int failed = 0;
      for (const FailingCall& failing : callsToFail(callsBefore, callsAfter)) {
        SCOPED_TRACE(failing.name());
        const CallSite* site = failing.site;
        const int64_t n = failing.n;
        selectLiveCopy();
        host().dialogs().clearShown();
        HostErr reply = HOST_NO_ERR;
        {
          Host::Operation step(host(), "Test");
          host().faults().failCall(site->suite, site->function, n, HOST_ERR_INTERNAL);
          reply = call(operation.run);
          host().faults().clear();
          // The operations show nothing; a failure inside the message the host sends the
          // plug-in about the deletion is reported by that message.
          EXPECT_LE(shown().size(), 1u);
        }
        ++swept;
        if (reply != HOST_NO_ERR) ++failed;
        // A key of the record that could not be read leaves a record the operation cannot
        // use: 'PARM'.
        EXPECT_TRUE(reply == HOST_NO_ERR || reply == HOST_ERR_INTERNAL ||
                    reply == HOST_ERR_BAD_PARAMETER)
            << reply;
        EXPECT_EQ(host().documents().store().referencesHeld(plugin().ref), 0);
        EXPECT_EQ(host().documents().entries().referencesHeld(plugin().ref), 0);
        if (dump() != before) {
          ASSERT_TRUE(host().undo().has_value());
          EXPECT_EQ(dump(), before);
        }
      }
      EXPECT_GT(failed, 0);
      std::cout << operation.name << " of " << source.object << ": " << swept
                << " failing calls swept, " << failed << " ended the operation\n";
    }
    run("delete lc");
  }
}

}  // namespace
}  // namespace refhost::testing
