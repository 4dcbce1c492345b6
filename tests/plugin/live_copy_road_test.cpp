// A live copy at work, driven as a person drives the application: the host announces every edit
// of the edit art and updates the live copy at the end of each operation, and every object
// painted with its swatch shows the edit.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "host/actions/menu_actions.h"
#include "host/ui/palette_actions.h"
#include "livecopy/notify_edits.h"
#include "palette/palette_layout.h"
#include "plugin_group_fixture.h"

namespace refhost::testing {
namespace {

using morvellan::kCannotInsertAlert;
using morvellan::kSameSymbolAlert;

class LiveCopyRoadTest : public PluginGroupFixture {
 protected:
  // The exported picture of the document, as text.
  std::string exportedSvg() {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".svg");
    run("export svg " + file.string());
    std::stringstream text;
    {
      std::ifstream in(file);
      text << in.rdbuf();
    }  // closed: Windows removes no open file
    std::filesystem::remove(file);
    return text.str();
  }
  // The id of the exported pattern whose tile shows the colour, or empty.
  static std::string patternShowing(const std::string& svg, const std::string& colour) {
    for (size_t start = svg.find("<pattern id=\""); start != std::string::npos;
         start = svg.find("<pattern id=\"", start + 1)) {
      const size_t end = svg.find("</pattern>", start);
      if (svg.substr(start, end - start).find(colour) == std::string::npos) continue;
      const size_t idStart = start + 13;
      return svg.substr(idStart, svg.find('"', idStart) - idStart);
    }
    return {};
  }
  static size_t count(const std::string& text, const std::string& part) {
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
      ++found;
    }
    return found;
  }
  // The bottom-most leaf of a tree.
  static Art& bottomLeaf(Art& art) {
    Art* node = &art;
    while (node->lastChild != nullptr) node = node->lastChild;
    return *node;
  }
  // The pattern or symbol as the dump gives it, without the run's names of its objects: a
  // definition written again with the same art compares equal.
  std::string definitionContent(const std::string& name, bool symbol) {
    return std::regex_replace(dumpedDefinition(name, symbol),
                              std::regex("\"object\": \"#[0-9]+\",?"), "");
  }
  size_t symbolCount() {
    size_t symbols = 0;
    for (const auto& pattern : document().patterns) symbols += pattern->symbol ? 1 : 0;
    return symbols;
  }
  size_t patternCount() { return document().patterns.size() - symbolCount(); }
};

// The road of one live copy, steps one to four: select, Make, the first update, an edit.
TEST_F(LiveCopyRoadTest, AnEditOfTheLiveCopyShowsInEveryObjectPaintedWithTheSwatch) {
  run("rect 20 120 60 60 fill pattern:Stripes as also");
  run("select striped");
  EXPECT_TRUE(item(morvellan::kMakeItem).enabled) << "a swatch can be made into a live copy";

  Art& lc = makeLiveCopy("striped");
  EXPECT_EQ(lastStep(), "Undo Make");
  EXPECT_FALSE(lc.dirty) << "updated at the end of Make";
  ASSERT_NE(lc.resultArt->firstChild, nullptr);
  EXPECT_EQ(lc.resultArt->firstChild, lc.resultArt->lastChild) << "one result group";
  EXPECT_TRUE(knows(lc, "QuorvantaHsRA"));
  EXPECT_EQ(patternShowing(exportedSvg(), "#00a000"), "");

  // Make left the drawing tools aiming into the edit art.
  run("ellipse 200 150 5 5 fill #00a000 stroke none");
  EXPECT_FALSE(lc.dirty);
  EXPECT_TRUE(shown().empty()) << "no objection, no report";
  const std::string svg = exportedSvg();
  const std::string id = patternShowing(svg, "#00a000");
  ASSERT_FALSE(id.empty()) << "the swatch's tile shows the circle:\n" << svg;
  EXPECT_EQ(count(svg, "fill=\"url(#" + id + ")\""), 2u) << "both painted objects show it";
}

TEST_F(LiveCopyRoadTest, AnUnlinkedLiveCopyLeavesItsSwatchAlone) {
  Art& lc = makeLiveCopy("striped");
  unlink(lc);
  const std::string stripes = dumpedDefinition("Stripes", false);
  run("ellipse 200 150 5 5 fill #00a000 stroke none");
  EXPECT_FALSE(lc.dirty);
  EXPECT_EQ(dumpedDefinition("Stripes", false), stripes);
}

// A live copy may not go into another, whether moved or drawn there: it is moved out again,
// with an alert, and the live copy it went into is neither changed nor updated for it.
TEST_F(LiveCopyRoadTest, ALiveCopyPutIntoAnotherLeavesWithItsAlert) {
  const struct {
    const char* name;
    const char* edit;  // puts "other", or a symbol holding a copy of it, into lc
  } cases[] = {
      {"moved in", "arrange other into-top lc/edit"},
      {"moved beside its art", "arrange other above lc/edit/0"},
      {"grouped with art inside it", "group other lc/edit/0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run("new 400 300; rect 0 0 20 20 fill #d02020 stroke none as tile;"
        "pattern Stripes from tile; delete tile;"
        "rect 0 0 20 20 fill #2020d0 stroke none as tile2; pattern Dots from tile2; delete tile2;"
        "rect 20 20 100 80 fill pattern:Stripes as striped;"
        "rect 200 20 100 80 fill pattern:Dots as dotted");
    makeLiveCopy("dotted", "other");
    Art& lc = makeLiveCopy("striped");
    const std::string stripes = dumpedDefinition("Stripes", false);
    const size_t inside = children(*lc.editArt).size();
    host().dialogs().clearShown();
    run(c.edit);
    EXPECT_EQ(alerts(), std::vector<std::string>{kCannotInsertAlert});
    EXPECT_EQ(children(*lc.editArt).size(), inside) << "nothing stayed in the edit art";
    EXPECT_EQ(layerTop().parent, document().layers[0]->group.get());
    EXPECT_FALSE(lc.dirty);
    EXPECT_EQ(dumpedDefinition("Stripes", false), stripes);
    run("close");
  }
}

// A live copy that reaches the edit art inside another plug-in object goes unseen by the
// insertion check; once that object is updated, the live copy it lies in hears of it and moves
// the object out, selected, with its alert.
TEST_F(LiveCopyRoadTest, APluginObjectThatTookInALiveCopyIsMovedOut) {
  makeLiveCopy("dotted", "other");
  Art& lc = makeLiveCopy("striped");
  const size_t inside = children(*lc.editArt).size();
  run("rect 195 145 4 4 fill #00a000 as extra; sibling extra as sib");
  ASSERT_EQ(object("sib").parent, lc.editArt.get());
  host().dialogs().clearShown();
  run("arrange other into-top sib/edit");
  EXPECT_EQ(alerts(), std::vector<std::string>{morvellan::kNestedLiveCopyAlert});
  EXPECT_EQ(&layerTop(), &object("sib")) << "on top of the current layer";
  EXPECT_EQ(object("other").parent, object("sib").editArt.get()) << "it took the live copy along";
  EXPECT_NE(host().documents().userAttributes(object("sib")) & kArtSelected, 0u);
  EXPECT_EQ(children(*lc.editArt).size(), inside);
  EXPECT_FALSE(lc.dirty);
}

TEST_F(LiveCopyRoadTest, AnInstanceOfTheSymbolBeingEditedLeavesWithItsAlert) {
  Art& lc = makeLiveCopy("starred");
  const std::string star = dumpedDefinition("Star", true);
  const size_t inside = children(*lc.editArt).size();
  host().dialogs().clearShown();
  run("instance Star 10 10 as inner");
  EXPECT_EQ(alerts(), std::vector<std::string>{kSameSymbolAlert});
  EXPECT_EQ(children(*lc.editArt).size(), inside);
  EXPECT_EQ(&layerTop(), &object("inner")) << "on top of the current layer";
  EXPECT_EQ(dumpedDefinition("Star", true), star) << "the symbol does not hold itself";
}

TEST_F(LiveCopyRoadTest, AnInstanceOfAnotherSymbolMayStay) {
  run("rect 0 0 4 4 fill #101010 as speck; symbol Speck from speck; delete speck");
  Art& lc = makeLiveCopy("starred");
  const size_t inside = children(*lc.editArt).size();
  run("instance Speck 3 3 as inner");
  EXPECT_TRUE(alerts().empty());
  EXPECT_EQ(children(*lc.editArt).size(), inside + 1);
  EXPECT_NE(dumpedDefinition("Star", true).find("instance"), std::string::npos)
      << "Star now shows an instance of Speck:\n"
      << dumpedDefinition("Star", true);
}

// A symbol is redefined from its live copy as it stands: art painted with a pattern, which a
// pattern could not repeat, may show in a symbol.
TEST_F(LiveCopyRoadTest, ArtPaintedWithAPatternGoesIntoTheSymbol) {
  Art& lc = makeLiveCopy("starred");
  host().dialogs().clearShown();
  run("rect 3 3 4 4 fill pattern:Stripes as inner");
  EXPECT_TRUE(shown().empty()) << "no alert and no error report";
  EXPECT_FALSE(lc.dirty);
  EXPECT_NE(dumpedDefinition("Star", true).find("Stripes"), std::string::npos)
      << "Star now shows the striped square:\n"
      << dumpedDefinition("Star", true);
}

TEST_F(LiveCopyRoadTest, ARotatedBoundingBoxSnapsBackToTheRectangleOfItsBounds) {
  run("rect 0 0 20 20 fill none stroke none as box; ellipse 10 10 4 4 fill #2080d0 stroke none "
      "as dot; pattern Boxed from dot box; delete dot box;"
      "rect 20 200 60 60 fill pattern:Boxed as boxed");
  Art& lc = makeLiveCopy("boxed");
  EXPECT_TRUE(flag(lc, "QuorvantaHsRA"));
  Art& box = bottomLeaf(*lc.editArt);
  ASSERT_EQ(box.type, ArtType::Path);
  host().documents().setLabel(box, "bbox");
  run("rotate bbox 30");
  ASSERT_EQ(box.segments.size(), 4u);
  const HostPoint p0 = box.segments[0].p, p1 = box.segments[1].p, p2 = box.segments[2].p,
                  p3 = box.segments[3].p;
  // (left, bottom), (right, bottom), (right, top), (left, top).
  EXPECT_FLOAT_EQ(p0.v, p1.v);
  EXPECT_FLOAT_EQ(p1.h, p2.h);
  EXPECT_FLOAT_EQ(p2.v, p3.v);
  EXPECT_FLOAT_EQ(p3.h, p0.h);
  EXPECT_LT(p0.h, p1.h);
  EXPECT_LT(p0.v, p3.v);
  EXPECT_NEAR(p1.h - p0.h, 20 * (std::cos(0.5236) + std::sin(0.5236)), 0.01)
      << "the bounds of the turned square";
  EXPECT_TRUE(flag(lc, "QuorvantaHsRA"));
  EXPECT_FALSE(lc.dirty) << "the repair is the update's own";
}

TEST_F(LiveCopyRoadTest, DeletingASymbolLiveCopyDeletesItsPrivateInitialState) {
  const size_t symbols = symbolCount();
  makeLiveCopy("starred");
  EXPECT_EQ(symbolCount(), symbols + 1) << "the initial state";
  const std::string made = dump();
  run("delete lc");
  EXPECT_EQ(symbolCount(), symbols);
  run("undo");
  EXPECT_EQ(dump(), made) << "undo brings both back";

  const size_t patterns = patternCount();
  makeLiveCopy("striped", "lc2");
  EXPECT_EQ(patternCount(), patterns + 1);
  run("delete lc2");
  EXPECT_EQ(patternCount(), patterns + 1) << "a pattern's initial state stays in the document";
}

TEST_F(LiveCopyRoadTest, AFailingUpdateIsReportedOnceAndTheNextEditUpdatesAgain) {
  Art& lc = makeLiveCopy("striped");
  const std::string made = dump();
  host().dialogs().clearShown();
  // The update's first duplication: the copy of the edit art into the result group.
  host().faults().failCall("AI Art Suite", "duplicateArt", 1, HOST_ERR_OUT_OF_MEMORY);
  run("ellipse 200 150 5 5 fill #00a000 stroke none");
  host().faults().clear();
  EXPECT_EQ(shown().size(), 1u) << "one report, by the plug-in";
  EXPECT_TRUE(lc.dirty) << "waits for the next edit";
  run("select none");
  EXPECT_EQ(shown().size(), 1u) << "no second try without an edit";

  run("ellipse 180 150 5 5 fill #0000a0 stroke none");
  EXPECT_EQ(shown().size(), 1u);
  EXPECT_FALSE(lc.dirty);
  EXPECT_FALSE(patternShowing(exportedSvg(), "#0000a0").empty());

  run("undo; undo; undo");
  EXPECT_EQ(dump(), made);
}

TEST_F(LiveCopyRoadTest, ShowClippedClipsTheResultAndNotTheSwatch) {
  run("rect 0 0 20 20 fill none stroke none as box; ellipse 18 10 6 6 fill #2080d0 stroke none "
      "as dot; pattern Boxed from dot box; delete dot box;"
      "rect 20 200 60 60 fill pattern:Boxed as boxed");
  Art& lc = makeLiveCopy("boxed");
  const std::string boxed = definitionContent("Boxed", false);
  run("palette-menu \"Show Clipped\"");
  Art& result = *lc.resultArt->firstChild;
  EXPECT_TRUE(result.clipped);
  ASSERT_NE(result.firstChild, nullptr);
  EXPECT_NE(result.firstChild->attributes & kArtClipMask, 0u) << "the box's copy is the mask";
  EXPECT_EQ(lastStep(), "Undo Show Clipped");
  EXPECT_EQ(definitionContent("Boxed", false), boxed) << "the swatch is not clipped by it";
  EXPECT_TRUE(shown().empty());

  // A failure of the update it asks for is reported once, by the plug-in.
  host().faults().failCall("AI Art Suite", "duplicateArt", 1, HOST_ERR_OUT_OF_MEMORY);
  run("palette-menu \"Show Clipped\"");
  host().faults().clear();
  EXPECT_EQ(shown().size(), 1u);
}

}  // namespace
}  // namespace refhost::testing
