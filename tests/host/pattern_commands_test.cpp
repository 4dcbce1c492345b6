// The shell's commands for patterns, symbols and swatches, as a script uses them: definitions
// keep the stacking order of the art, and a deleted swatch takes its pattern with it unless
// something still shows that pattern.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/document/paint.h"
#include "host/report/document_dump.h"
#include "tests/fixtures/document_consistency.h"

namespace refhost::testing {
namespace {

// Runs shell scripts on a host of its own, and after each test expects no recorded misuse and
// every document consistent.
class PatternCommandsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_TRUE(host_.misuses().empty()) << host_.misuses().describe();
    expectConsistentDocuments(host_);
  }
  // Splits the semicolon-separated commands with Shell::splitCommands and runs them as a script
  // named test; on failure the message carries the commands and whatever the shell wrote to err_.
  void run(const std::string& commands) {
    std::istringstream script(Shell::splitCommands(commands));
    ASSERT_TRUE(shell_.runScript(script, "test")) << commands << ": " << err_.str();
  }
  std::string output(const std::string& commands) {
    // Empties the buffer first so that only these commands' output comes back.
    out_.str("");
    run(commands);
    return out_.str();
  }
  Document& document() { return *host_.documents().current(); }
  Art& object(const std::string& label) { return *host_.documents().findLabelled(label); }
  // Searches the current document; null means it has no pattern by that name.
  const Pattern* pattern(const std::string& name) {
    return host_.documents().findPatternNamed(document(), name, false);
  }

  // Declared before shell_, and members are built in declaration order, so the host and both
  // streams exist when the shell is built with them.
  Host host_{{}};
  std::ostringstream out_;
  std::ostringstream err_;
  Shell shell_{host_, out_, err_};
};

// Paints a path with the pattern in its fill.
void paintWith(Documents& documents, Art& path, const Pattern& pattern) {
  // Reads the path's whole style and changes only the fill, so its stroke stays as it was.
  HostPathStyle style = documents.styleOf(path);
  style.fillPaint = 1;
  style.fill.color = patternColor(pattern.handle);
  documents.setStyle(path, style);
}

// A tile rectangle drawn first, so at the back; a dot that reaches past it; a mark in front of
// both; and a square on a layer in front of them all.
constexpr const char* kStackedArt =
    "new; rect 0 0 20 20 fill none stroke none as tile; "
    "ellipse 20 20 8 8 fill #d02020 stroke none as dot; rect 5 5 4 4 fill #2040c0 as mark; "
    "layer add Top; rect 2 2 3 3 fill #00ff00 as square";

// What the definition made from the objects named in this order looks like in a dump: the
// pattern's art and tile, or the symbol's definition.
nlohmann::ordered_json definitionFrom(const std::string& command, const std::string& objects) {
  // Each call builds the same art on a fresh host, so two results can differ only through the
  // order the objects were named in; the definition is named Made.
  Host host{{}};
  std::ostringstream out, err;
  Shell shell(host, out, err);
  std::istringstream script(
      Shell::splitCommands(std::string(kStackedArt) + "; " + command + " Made from " + objects));
  EXPECT_TRUE(shell.runScript(script, "test")) << err.str();
  const auto dumped = dumpDocument(host, *host.documents().current());
  // Keeps only the dumped patterns or symbols, matching the command.
  return dumped[command == "pattern" ? "patterns" : "symbols"];
}

TEST(DefinitionOrderTest, DefinitionsStackTheirCopiesAsTheArtStacksWhateverTheOrderNamed) {
  // Back to front is the stacking order of the art; each of the three other naming orders must
  // give an identical dump.
  for (const std::string command : {"pattern", "symbol"}) {
    const auto backToFront = definitionFrom(command, "tile dot mark square");
    for (const char* order :
         {"square mark dot tile", "dot square tile mark", "mark tile dot square"}) {
      EXPECT_EQ(definitionFrom(command, order), backToFront) << command << " from " << order;
    }
  }
  // The rectangle at the back is the tile, though the dot reaches past it.
  const auto tile = definitionFrom("pattern", "square mark dot tile")[0]["tile"];
  // The 20 by 20 rectangle sets the tile even though the dot, centred on its top right corner,
  // reaches outside it.
  EXPECT_EQ(tile["right"].get<double>() - tile["left"].get<double>(), 20.0) << tile;
  EXPECT_EQ(tile["top"].get<double>() - tile["bottom"].get<double>(), 20.0) << tile;
}

// One way of leaving the pattern in use, or not, before its swatch is deleted; prepare, when set,
// edits the document model directly.
struct SwatchDeletion {
  const char* what;
  const char* script;  // after the pattern "Dots" and its swatch were made
  std::function<void(Host&, Document&)> prepare;
  bool patternStays;
};

TEST_F(PatternCommandsTest, ADeletedSwatchTakesItsPatternUnlessSomethingStillShowsIt) {
  const SwatchDeletion cases[] = {
      {"nothing paints with it", "", nullptr, false},
      {"a fill", "rect 20 0 10 10 fill pattern:Dots", nullptr, true},
      {"a stroke inside a group",
       "rect 20 0 10 10 stroke pattern:Dots as p; rect 40 0 5 5 as q; group p q", nullptr, true},
      {"a symbol's definition", "rect 20 0 10 10 fill pattern:Dots as p; symbol S from p; delete p",
       nullptr, true},
      {"only art that was deleted", "rect 20 0 10 10 fill pattern:Dots as p; delete p", nullptr,
       false},
      {"art kept in a dictionary entry", "rect 20 0 10 10 as p",
       [](Host& host, Document& document) {
         Documents& documents = host.documents();
         Art& painted = *documents.findLabelled("p");
         paintWith(documents, painted, *documents.findPatternNamed(document, "Dots", false));
         documents.moveArtToEntry(documents.documentDictionary(document), "kept", painted);
       },
       true},
      {"the result art of plug-in art", "rect 20 0 10 10 as p",
       [](Host& host, Document& document) {
         Documents& documents = host.documents();
         Art& plugin =
             documents.newArt(ArtType::PluginArt, Placement::Above, *documents.findLabelled("p"));
         Art& drawn = documents.newArt(ArtType::Path, Placement::InsideOnTop, *plugin.resultArt);
         paintWith(documents, drawn, *documents.findPatternNamed(document, "Dots", false));
       },
       true},
      {"another swatch", "",
       [](Host& host, Document& document) {
         Documents& documents = host.documents();
         Swatch& second = documents.insertSwatch(document, -1);
         documents.setSwatchColor(
             second, patternColor(documents.findPatternNamed(document, "Dots", false)->handle));
         documents.setSwatchName(second, "Also dots");
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from a new document holding the pattern Dots made from tile and ends by
    // closing it, so no case sees another's art.
    run("new; rect 0 0 10 10 fill #2040c0 as tile; pattern Dots from tile");
    run(c.script);
    if (c.prepare) {
      // The direct model edits run inside a Host::Operation that ends with this block.
      Host::Operation operation(host_);
      c.prepare(host_, document());
    }
    const size_t swatches = document().swatches.size();
    run("swatch delete Dots");
    // Exactly one swatch goes in every case, whether or not the pattern goes with it.
    EXPECT_EQ(document().swatches.size(), swatches - 1);
    EXPECT_EQ(host_.documents().findSwatch(document(), "Dots"), nullptr);
    EXPECT_EQ(pattern("Dots") != nullptr, c.patternStays);
    run("close");
  }
}

TEST_F(PatternCommandsTest, ArtPaintedWithTheDeletedSwatchKeepsShowingItsPattern) {
  run("new; rect 0 0 10 10 fill #2040c0 as tile; pattern Dots from tile; "
      "rect 20 0 10 10 fill pattern:Dots as painted; swatch delete Dots");
  // painted still shows Dots, so the pattern outlives its swatch.
  ASSERT_NE(pattern("Dots"), nullptr);
  const HostPathStyle style = host_.documents().styleOf(object("painted"));
  EXPECT_EQ(style.fill.color.kind, HOST_COLOR_PATTERN);
  EXPECT_EQ(style.fill.color.pattern, pattern("Dots")->handle);
  // Without a swatch the pattern is listed as private, and no swatch is listed at all.
  EXPECT_EQ(output("patterns"), "\"Dots\" (private)\n") << "a pattern without a swatch";
  EXPECT_EQ(output("swatches"), "");
}

TEST_F(PatternCommandsTest, APlainColourSwatchGoesAlone) {
  run("new; rect 0 0 10 10 fill #2040c0 as tile; pattern Dots from tile");
  {
    Host::Operation operation(host_);
    // A plain red swatch is put at index 0, ahead of the Dots swatch the pattern command made.
    Swatch& red = host_.documents().insertSwatch(document(), 0);
    host_.documents().setSwatchColor(red, rgbColor(1, 0, 0));
    host_.documents().setSwatchName(red, "Red");
  }
  run("swatch delete Red");
  // Only the Dots swatch is left, and its pattern is untouched because Red shows no pattern.
  ASSERT_EQ(document().swatches.size(), 1u);
  EXPECT_EQ(host_.documents().swatchName(*document().swatches.front()), "Dots");
  EXPECT_NE(pattern("Dots"), nullptr);
}

}  // namespace
}  // namespace refhost::testing
