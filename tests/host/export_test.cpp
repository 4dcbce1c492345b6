// Pictures of a document: the SVG holds what the page shows (layers back to front, paths and
// their paint, patterns with their tiles and placements, symbols, clip groups, the result art of
// plug-in art) and nothing it hides; the PNG shows it at the pixels; a failed export leaves no
// file.
#include <cairo.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <sstream>

#include "host/actions/definition_actions.h"
#include "host/actions/drawing_actions.h"
#include "host/actions/editing_actions.h"
#include "host/cli/shell.h"
#include "host/document/paint.h"
#include "host/export/png_export.h"
#include "host/export/svg_export.h"
#include "suite_fixture.h"
#include "tests/common/png_picture.h"

namespace refhost::testing {
namespace {

namespace fs = std::filesystem;

// An SVG read back by libxml2; queries are XPath with "s" for the SVG namespace and "xlink" for
// links.
class ParsedSvg {
 public:
  // Parses with XML_PARSE_NONET so libxml2 makes no network fetches. The namespaces are registered
  // only when parsing succeeds, and wellFormed reports whether it did.
  explicit ParsedSvg(const std::string& text)
      : document_(xmlReadMemory(text.data(), static_cast<int>(text.size()), "export.svg", nullptr,
                                XML_PARSE_NONET)) {
    if (!document_) return;
    context_.reset(xmlXPathNewContext(document_.get()));
    xmlXPathRegisterNs(context_.get(), BAD_CAST "s", BAD_CAST "http://www.w3.org/2000/svg");
    xmlXPathRegisterNs(context_.get(), BAD_CAST "xlink", BAD_CAST "http://www.w3.org/1999/xlink");
  }

  bool wellFormed() const { return document_ != nullptr; }

  // The text of every node the query finds (attribute values, say), in document order.
  std::vector<std::string> values(const std::string& query) const {
    std::vector<std::string> found;
    // The result frees itself through ResultRelease. A query that finds nothing, or gives a value
    // that is not a node set, gives an empty list.
    const XPathResult result(xmlXPathEvalExpression(BAD_CAST query.c_str(), context_.get()));
    if (!result || result->nodesetval == nullptr) return found;
    for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
      // xmlNodeGetContent returns a copy that must be given back with xmlFree. A null result
      // becomes an empty string.
      xmlChar* text = xmlNodeGetContent(result->nodesetval->nodeTab[i]);
      found.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
      xmlFree(text);
    }
    return found;
  }
  size_t count(const std::string& query) const { return values(query).size(); }
  // The one value the query finds; empty when it finds none or several.
  std::string value(const std::string& query) const {
    const std::vector<std::string> found = values(query);
    // Because value returns empty on several matches, a query that unexpectedly matches twice
    // fails a comparison instead of silently taking the first.
    return found.size() == 1 ? found.front() : std::string();
  }

 private:
  struct DocumentRelease {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
  };
  struct ContextRelease {
    void operator()(xmlXPathContext* context) const { xmlXPathFreeContext(context); }
  };
  struct ResultRelease {
    void operator()(xmlXPathObject* result) const { xmlXPathFreeObject(result); }
  };
  using XPathResult = std::unique_ptr<xmlXPathObject, ResultRelease>;

  std::unique_ptr<xmlDoc, DocumentRelease> document_;
  std::unique_ptr<xmlXPathContext, ContextRelease> context_;
};

using Picture = PngPicture;

// Colours as 0xRRGGBB, the same form that Picture::pixel returns them in.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

HostColor colour(uint32_t rgb) {
  // Splits 0xRRGGBB into three channels scaled to the range 0 to 1. For 0x336699, red is 0x33,
  // which is 51, giving 51/255 = 0.2.
  return rgbColor(((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f);
}

class ExportTest : public SuiteFixture {
 protected:
  void SetUp() override {
    SuiteFixture::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Each test gets a folder named from the process id and the test name, so concurrent runs of
    // this binary do not share files.
    folder_ = fs::temp_directory_path() /
              ("morvellan-export-" + std::to_string(::getpid()) + "-" + test->name());
    // Clears anything left from an earlier run with the same process id and test name.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    fs::remove_all(folder_);
    SuiteFixture::TearDown();
  }

  // A closed rectangle drawn as the rectangle tool draws it, filled and not stroked.
  Art& rect(HostReal left, HostReal bottom, HostReal width, HostReal height, HostColor fill) {
    // The fill is the given colour, with no stroke paint and no stroke width.
    return drawPath(host(), rectangleOutline(left, bottom, width, height), true,
                    PaintChoice{fill, noColor(), std::nullopt});
  }
  // A pattern of a 10 by 10 tile whose top left quarter is red, drawn at (left, bottom) (the
  // origin by default) before it went into tile space.
  Pattern& redCornerPattern(HostReal left = 0, HostReal bottom = 0,
                            const std::string& name = "Corners") {
    // The clear 10 by 10 rectangle sets the tile's bounds. The red 5 by 5 square sits at its top
    // left, from bottom + 5 to bottom + 10. Both are deleted once the pattern holds their copies.
    Art& tile = rect(left, bottom, 10, 10, noColor());
    Art& corner = rect(left, bottom + 5, 5, 5, colour(kRed));
    Pattern& pattern = definePattern(host(), name, {&corner, &tile});
    deleteObjects(host(), {&corner, &tile});
    return pattern;
  }
  HostColor paintOf(const Pattern& pattern) { return patternColor(pattern.handle); }

  ParsedSvg exported() { return ParsedSvg(exportSvg(host(), document())); }
  // The exported PNG at dpi, read back.
  std::unique_ptr<Picture> rendered(double dpi) {
    const fs::path file = folder_ / "page.png";
    // Always writes to the same file in the test folder, then reads it back.
    exportPng(host(), document(), file, dpi);
    return std::make_unique<Picture>(file);
  }
  std::set<fs::path> filesInFolder() const {
    std::set<fs::path> files;
    // Recursive, so a file left inside a subfolder also shows up in the comparison.
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) files.insert(entry.path());
    return files;
  }

  fs::path folder_;
};

TEST_F(ExportTest, ThePageIsFlippedOnceAndLayersAreDrawnBackToFront) {
  // The green square is drawn later and so lies in front. The hidden art and everything on the
  // layer that is made invisible must be absent from the export.
  rect(0, 0, 10, 10, colour(kRed));
  rect(20, 0, 10, 10, colour(kGreen));  // in front of the red one
  Art& hidden = rect(40, 0, 10, 10, colour(0x123456));
  documents().setAttributes(hidden, kArtHidden, kArtHidden);
  // The new layer becomes current, so the blue square lands on it. Being added later, that layer
  // is drawn above the first.
  documents().setCurrentLayer(documents().addLayer(document(), "Front"));
  rect(60, 0, 10, 10, colour(kBlue));
  Layer& off = documents().addLayer(document(), "Off");
  documents().setCurrentLayer(off);
  rect(80, 0, 10, 10, colour(0x654321));
  off.visible = false;

  const ParsedSvg svg = exported();
  ASSERT_TRUE(svg.wellFormed());
  EXPECT_EQ(svg.value("/s:svg/@version"), "1.1");
  EXPECT_EQ(svg.value("/s:svg/@width"), "612");
  EXPECT_EQ(svg.value("/s:svg/@height"), "792");
  EXPECT_EQ(svg.value("/s:svg/@viewBox"), "0 0 612 792");
  // One flip of the whole page: document point (x, y) goes to (x, 792 - y). For example, the red
  // square's corner at 0,0 lands on the SVG's bottom edge, while path data keeps document
  // coordinates.
  EXPECT_EQ(svg.value("/s:svg/s:g/@transform"), "matrix(1 0 0 -1 0 792)");
  EXPECT_EQ(svg.values("/s:svg/s:g//s:path/@fill"),
            (std::vector<std::string>{"#ff0000", "#00ff00", "#0000ff"}));
  EXPECT_EQ(svg.value("//s:path[@fill='#ff0000']/@d"), "M0 0 L10 0 L10 10 L0 10 Z")
      << "coordinates stay the document's";
}

TEST_F(ExportTest, PathsBecomeCubicsBetweenTheirHandles) {
  // Lets each case list a segment's handles in drawing order (in, point, out). The lambda reorders
  // them into the segment struct.
  const auto segment = [](HostPoint in, HostPoint p, HostPoint out) {
    return HostPathSegment{p, in, out, 0};
  };
  const struct {
    const char* what;
    std::vector<HostPathSegment> segments;
    bool closed;
    const char* data;
  } cases[] = {
      {"an open polyline", polylineOutline({{0, 0}, {10, 0}, {10, 10}}), false,
       "M0 0 L10 0 L10 10"},
      {"a closed polygon", polylineOutline({{0, 0}, {10, 0}, {10, 10}}), true,
       "M0 0 L10 0 L10 10 Z"},
      {"an open curve",
       {segment({0, 0}, {0, 0}, {0, 10}), segment({10, 10}, {10, 0}, {10, 0})},
       false,
       "M0 0 C0 10 10 10 10 0"},
      {"a closing curve",
       {segment({0, -10}, {0, 0}, {0, 0}), segment({10, 0}, {10, 0}, {10, -10})},
       true,
       "M0 0 L10 0 C10 -10 0 -10 0 0 Z"},
      {"a lone point", polylineOutline({{3.5f, 4.25f}}), false, "M3.5 4.25"},
  };
  for (const auto& c : cases) {
    Art& path = drawPath(host(), c.segments, c.closed, {});
    EXPECT_EQ(exported().value("//s:path/@d"), c.data) << c.what;
    deleteObjects(host(), {&path});
  }
  // A closed path with no segments exports no path element.
  drawPath(host(), {}, true, {});
  EXPECT_EQ(exported().count("//s:path"), 0u) << "a path without segments draws nothing";
}

TEST_F(ExportTest, FillAndStrokeAreWrittenAsTheyShow) {
  const struct {
    const char* what;
    PaintChoice paint;
    const char* fill;
    const char* stroke;  // empty: no stroke attributes
    const char* width;
  } cases[] = {
      {"the tools' paint", {}, "#ffffff", "#000000", "1"},
      {"a fill alone", {colour(kRed), noColor(), std::nullopt}, "#ff0000", "", ""},
      {"a stroke alone", {noColor(), colour(kBlue), 2.5f}, "none", "#0000ff", "2.5"},
      {"a stroke without width", {colour(0x336699), colour(kBlue), 0.0f}, "#336699", "", ""},
  };
  for (const auto& c : cases) {
    Art& path = drawPath(host(), rectangleOutline(0, 0, 10, 10), true, c.paint);
    const ParsedSvg svg = exported();
    EXPECT_EQ(svg.value("//s:path/@fill"), c.fill) << c.what;
    EXPECT_EQ(svg.value("//s:path/@stroke"), c.stroke) << c.what;
    EXPECT_EQ(svg.value("//s:path/@stroke-width"), c.width) << c.what;
    deleteObjects(host(), {&path});
  }
}

TEST_F(ExportTest, ACompoundPathIsOnePathWhoseInnerOutlinesAreHoles) {
  // The compound path carries the style, and its paths are added inside it.
  Art& compound = documents().newArt(ArtType::CompoundPath, Placement::InsideOnTop, layerGroup());
  HostPathStyle style = defaultPathStyle();
  style.fill.color = colour(kGreen);
  style.strokePaint = 0;
  documents().setStyle(compound, style);
  // The 30 by 30 square from 0,0 and the 10 by 10 square from 10,10. Placing each inside on bottom
  // keeps the outer one first in the path data.
  for (const auto& [left, size] : {std::pair{0.0f, 30.0f}, std::pair{10.0f, 10.0f}}) {
    Art& path = documents().newArt(ArtType::Path, Placement::InsideOnBottom, compound);
    documents().setSegmentCount(path, 4);
    documents().setSegments(path, 0, rectangleOutline(left, left, size, size));
    documents().setClosed(path, true);
  }

  const ParsedSvg svg = exported();
  ASSERT_EQ(svg.count("//s:path"), 1u);
  EXPECT_EQ(svg.value("//s:path/@d"), "M0 0 L30 0 L30 30 L0 30 Z M10 10 L20 10 L20 20 L10 20 Z");
  EXPECT_EQ(svg.value("//s:path/@fill"), "#00ff00");
  // The even-odd rule is what makes the inner square a hole in the single path.
  EXPECT_EQ(svg.value("//s:path/@fill-rule"), "evenodd");
}

TEST_F(ExportTest, APatternIsDefinedOnceWithItsTileAndEachPlacementRefersToIt) {
  Pattern& pattern = redCornerPattern();
  rect(0, 0, 100, 100, paintOf(pattern));
  Art& moved = rect(200, 0, 100, 100, paintOf(pattern));
  // After the move, the second rectangle starts at 203,4. Its fill needs the pattern shifted by
  // 3,4, so the export adds a second pattern that refers to the tile by href and carries that
  // shift.
  moveObjects(host(), {&moved}, 3, 4);  // moves the pattern's placement with the object
  Art& stroked = drawPath(host(), rectangleOutline(0, 200, 50, 50), true,
                          PaintChoice{noColor(), paintOf(pattern), 4.0f});

  const ParsedSvg svg = exported();
  ASSERT_TRUE(svg.wellFormed());
  // The tile definition is the pattern element with no href. Placements are the ones that refer to
  // it.
  const std::string tile = "/s:svg/s:defs/s:pattern[not(@xlink:href)]";
  ASSERT_EQ(svg.count(tile), 1u);
  const std::string id = svg.value(tile + "/@id");
  EXPECT_EQ(svg.value(tile + "/@patternUnits"), "userSpaceOnUse");
  EXPECT_EQ(svg.value(tile + "/@width"), "10");
  EXPECT_EQ(svg.value(tile + "/@height"), "10");
  // Tile space is reflected across the top of the tile on its way to the page.
  EXPECT_EQ(svg.value(tile + "/s:g/@transform"), "matrix(1 0 0 -1 0 0)");

  const std::string placed = "/s:svg/s:defs/s:pattern[@xlink:href='#" + id + "']";
  ASSERT_EQ(svg.count(placed), 1u);
  EXPECT_EQ(svg.value(placed + "/@patternTransform"), "matrix(1 0 0 1 3 4)");
  // The unmoved fill and the stroke use the tile pattern directly. Only the moved object uses the
  // shifted pattern.
  EXPECT_EQ(svg.values("/s:svg/s:g//s:path[starts-with(@d, 'M0 0 ')]/@fill"),
            (std::vector<std::string>{"url(#" + id + ")"}));
  EXPECT_EQ(svg.values("/s:svg/s:g//s:path[starts-with(@d, 'M203 4 ')]/@fill"),
            (std::vector<std::string>{"url(#" + svg.value(placed + "/@id") + ")"}));
  EXPECT_EQ(svg.values("/s:svg/s:g//s:path[@stroke-width='4']/@stroke"),
            (std::vector<std::string>{"url(#" + id + ")"}));
  // Exporting twice gives identical text, so generated ids do not depend on anything that changes
  // between exports.
  EXPECT_EQ(exportSvg(host(), document()), exportSvg(host(), document()))
      << "two exports of one document are equal";

  // After the pattern is deleted, the two remaining filled rectangles export with fill none and no
  // pattern definitions stay behind.
  deleteObjects(host(), {&stroked});
  documents().deletePattern(pattern);
  const ParsedSvg gone = exported();
  EXPECT_EQ(gone.count("//s:pattern"), 0u);
  EXPECT_EQ(gone.values("/s:svg/s:g//s:path/@fill"), (std::vector<std::string>{"none", "none"}))
      << "paint with a pattern that is gone shows nothing";
}

TEST_F(ExportTest, APatternWithAnEmptyTileShowsNothing) {
  // A single point has no area, so the tile built from it has nothing to draw and no pattern is
  // written.
  Art& dot = drawPath(host(), polylineOutline({{5, 5}}), false, {});
  Pattern& pattern = definePattern(host(), "Dot", {&dot});
  rect(0, 0, 100, 100, paintOf(pattern));

  const ParsedSvg svg = exported();
  EXPECT_EQ(svg.count("//s:pattern"), 0u);
  EXPECT_EQ(svg.value("//s:path[starts-with(@d, 'M0 0 ')]/@fill"), "none");
}

TEST_F(ExportTest, SymbolsAreDefinedOnceAndInstancesUseThem) {
  Art& square = rect(0, 0, 20, 20, colour(kGreen));
  Pattern& symbol = defineSymbol(host(), "Square", {&square});
  // A second symbol is defined and then deleted after an instance of it is placed. That instance
  // must export nothing, and its definition must not be written.
  Art& gone = rect(0, 0, 5, 5, colour(kRed));
  Pattern& goneSymbol = defineSymbol(host(), "Gone", {&gone});
  deleteObjects(host(), {&square, &gone});
  placeInstance(host(), symbol, {100, 100});
  placeInstance(host(), symbol, {300, 500});
  placeInstance(host(), goneSymbol, {50, 50});
  documents().deletePattern(goneSymbol);

  const ParsedSvg svg = exported();
  ASSERT_EQ(svg.count("/s:svg/s:defs/s:symbol"), 1u);
  const std::string id = svg.value("/s:svg/s:defs/s:symbol/@id");
  EXPECT_EQ(svg.value("/s:svg/s:defs/s:symbol//s:path/@d"), "M0 0 L20 0 L20 20 L0 20 Z")
      << "a definition lies in page coordinates";
  EXPECT_EQ(svg.values("/s:svg/s:g//s:use/@xlink:href"),
            (std::vector<std::string>{"#" + id, "#" + id}))
      << "the instance of the symbol that is gone shows nothing";
  // An instance is placed by the centre of the symbol. The 20 by 20 square placed at 100,100 is
  // shifted by 90,90, so its centre lands on 100,100.
  EXPECT_EQ(svg.values("/s:svg/s:g//s:use/@transform"),
            (std::vector<std::string>{"matrix(1 0 0 1 90 90)", "matrix(1 0 0 1 290 490)"}));
}

TEST_F(ExportTest, AClipGroupClipsToItsMaskWhichIsNotPainted) {
  Art& content = rect(0, 0, 100, 100, colour(kBlue));
  Art& mask = rect(20, 20, 30, 30, colour(kRed));
  // The first object given becomes the mask: its outline goes into clipPath, and its red fill
  // appears nowhere on the page.
  clipObjects(host(), {&mask, &content});

  const ParsedSvg svg = exported();
  ASSERT_EQ(svg.count("/s:svg/s:defs/s:clipPath"), 1u);
  const std::string id = svg.value("/s:svg/s:defs/s:clipPath/@id");
  EXPECT_EQ(svg.value("/s:svg/s:defs/s:clipPath/s:path/@d"), "M20 20 L50 20 L50 50 L20 50 Z");
  EXPECT_EQ(svg.values("/s:svg/s:g//s:g[@clip-path='url(#" + id + ")']/s:path/@fill"),
            (std::vector<std::string>{"#0000ff"}));
  EXPECT_EQ(svg.count("/s:svg/s:g//s:path[@fill='#ff0000']"), 0u);
}

TEST_F(ExportTest, PluginArtShowsItsResultArtAndNeverItsEditArt) {
  Art& plugin = documents().newArt(ArtType::PluginArt, Placement::InsideOnTop, layerGroup());
  // The edit art is red and the result art green. Only green must appear.
  for (const auto& [group, fill] :
       {std::pair{plugin.editArt.get(), kRed}, std::pair{plugin.resultArt.get(), kGreen}}) {
    Art& path = documents().newArt(ArtType::Path, Placement::InsideOnTop, *group);
    documents().setSegmentCount(path, 4);
    documents().setSegments(path, 0, rectangleOutline(0, 0, 10, 10));
    HostPathStyle style = defaultPathStyle();
    style.fill.color = colour(fill);
    documents().setStyle(path, style);
  }
  EXPECT_EQ(exported().values("//s:path/@fill"), (std::vector<std::string>{"#00ff00"}));
}

TEST_F(ExportTest, DefinitionsThatReferToEachOtherStopAtTheFirstRepeat) {
  // A symbol painted with a pattern whose art holds an instance of the symbol.
  Pattern& pattern = redCornerPattern();
  Art& painted = rect(0, 0, 10, 10, paintOf(pattern));
  Pattern& symbol = defineSymbol(host(), "Loop", {&painted});
  deleteObjects(host(), {&painted});
  Art& instance = placeInstance(host(), symbol, {5, 5});
  // The pattern's art is replaced with an instance of the symbol, which closes the loop pattern to
  // symbol to pattern.
  documents().setPatternArt(pattern, instance);

  // The instance on the page starts the symbol, which paints with the pattern, whose art would
  // start the symbol again: there the circle ends.
  const ParsedSvg svg = exported();
  ASSERT_TRUE(svg.wellFormed());
  ASSERT_EQ(svg.count("//s:pattern"), 1u);
  ASSERT_EQ(svg.count("//s:symbol"), 1u);
  EXPECT_EQ(svg.value("//s:symbol//s:path/@fill"), "url(#" + svg.value("//s:pattern/@id") + ")");
  // The pattern is written once, and the second entry into the symbol is dropped, so no use
  // element appears inside it.
  EXPECT_EQ(svg.count("//s:pattern//s:use"), 0u);
}

TEST_F(ExportTest, APatternTilesThePaintedAreaAtEveryDpi) {
  rect(200, 300, 100, 100, paintOf(redCornerPattern()));
  // A tile that lies away from the origin in tile space (as a live copy's does) repeats on the
  // same grid when its offset is a multiple of its size.
  rect(200, 300, 100, 100, paintOf(redCornerPattern(30, 40, "Far corners")));
  for (const double dpi : {72.0, 144.0}) {
    const std::unique_ptr<Picture> picture = rendered(dpi);
    ASSERT_TRUE(picture->readable());
    const double scale = dpi / 72;
    EXPECT_EQ(picture->width(), std::lround(612 * scale));
    EXPECT_EQ(picture->height(), std::lround(792 * scale));
    // Converts points to pixels, flipping the vertical axis. For tile 3,7 at 144 dpi (scale 2),
    // the red sample is at 232.5,377.5, which is pixel column 465 and row (792 - 377.5) * 2 = 829.
    const auto at = [&](double h, double v) {
      return picture->pixel(static_cast<int>(h * scale), static_cast<int>((792 - v) * scale));
    };
    // Tiles repeat every 10 points from the pattern's origin; each shows its top left quarter
    // red and the rest of the tile white.
    for (const auto& [column, row] : {std::pair{0, 0}, std::pair{3, 7}, std::pair{9, 9}}) {
      const double left = 200 + 10 * column;
      const double bottom = 300 + 10 * row;
      EXPECT_EQ(at(left + 2.5, bottom + 7.5), kRed) << dpi << " dpi, tile " << column << "," << row;
      EXPECT_EQ(at(left + 7.5, bottom + 7.5), kWhite) << dpi << " dpi";
      EXPECT_EQ(at(left + 2.5, bottom + 2.5), kWhite) << dpi << " dpi";
    }
    // 195,395 lies left of the painted area, which spans 200 to 300.
    EXPECT_EQ(at(195, 395), kWhite) << "nothing outside the painted area";
  }
}

TEST_F(ExportTest, InstancesAndClipGroupsShowAtTheirPixels) {
  Art& square = rect(0, 0, 20, 20, colour(kGreen));
  Pattern& symbol = defineSymbol(host(), "Square", {&square});
  deleteObjects(host(), {&square});
  // Both instances are drawn from the 20 by 20 square, so their centres lie on the placed points.
  // The definition's own position at 0,0 stays white.
  placeInstance(host(), symbol, {100, 100});
  placeInstance(host(), symbol, {300, 500});
  Art& content = rect(400, 100, 100, 100, colour(kBlue));
  Art& mask = rect(420, 120, 20, 20, colour(kRed));
  // Only the part of the blue square within 420 to 440 on both axes shows. Samples at 410,110 and
  // 480,180 lie inside the content but outside the mask.
  clipObjects(host(), {&mask, &content});

  const std::unique_ptr<Picture> picture = rendered(72);
  ASSERT_TRUE(picture->readable());
  const struct {
    double h, v;
    uint32_t rgb;
    const char* what;
  } samples[] = {
      {100, 100, kGreen, "the first instance"},  {300, 500, kGreen, "the second instance"},
      {10, 10, kWhite, "the definition itself"}, {200, 300, kWhite, "between the instances"},
      {430, 130, kBlue, "inside the mask"},      {410, 110, kWhite, "outside the mask"},
      {480, 180, kWhite, "outside the mask"},
  };
  for (const auto& s : samples) {
    // Pixel rows count down from the top of the 792-point page, as they do at 72 dpi.
    EXPECT_EQ(picture->pixel(static_cast<int>(s.h), static_cast<int>(792 - s.v)), s.rgb) << s.what;
  }
}

TEST_F(ExportTest, AFailedExportSaysWhyAndLeavesNoFile) {
  rect(0, 0, 10, 10, colour(kRed));
  fs::create_directory(folder_ / "taken");
  // The snapshot taken before any export includes the taken directory. Any file a failed export
  // leaves, whole or partial, makes the later comparison fail.
  const std::set<fs::path> before = filesInFolder();
  // The message of the error the export throws; empty when it throws none.
  const auto refusal = [](const std::function<void()>& export_) -> std::string {
    try {
      export_();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return {};
  };

  // One path inside a folder that does not exist, and one path that is already a directory. Both
  // SVG and PNG export must name the path in their message.
  for (const fs::path& path : {folder_ / "missing" / "page", folder_ / "taken"}) {
    const std::string reason = "cannot write '" + path.string() + "'";
    EXPECT_NE(refusal([&] { exportSvgFile(host(), document(), path); }).find(reason),
              std::string::npos)
        << path;
    EXPECT_NE(refusal([&] { exportPng(host(), document(), path, 72); }).find(reason),
              std::string::npos)
        << path;
  }
  // Zero, a negative value, NaN and 2401 are each refused with a message that mentions dpi.
  for (const double dpi : {0.0, -72.0, std::numeric_limits<double>::quiet_NaN(), 2401.0}) {
    EXPECT_NE(
        refusal([&] { exportPng(host(), document(), folder_ / "page.png", dpi); }).find("dpi"),
        std::string::npos)
        << dpi;
  }
  EXPECT_EQ(filesInFolder(), before) << "no file, whole or half, and no temporary file";
}

TEST_F(ExportTest, TheShellExportsTheCurrentDocument) {
  rect(0, 0, 10, 10, colour(kRed));
  std::ostringstream out, err;
  Shell shell(host(), out, err);
  const fs::path svg = folder_ / "page.svg";
  const fs::path png = folder_ / "page.png";
  // The path is quoted so the shell reads it as one argument. The file must match exportSvg byte
  // for byte.
  EXPECT_TRUE(shell.runLine("export svg \"" + svg.string() + "\"")) << err.str();
  std::ifstream file(svg);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), exportSvg(host(), document()));
  EXPECT_TRUE(shell.runLine("export png \"" + png.string() + "\" 144")) << err.str();
  const Picture picture(png);
  ASSERT_TRUE(picture.readable());
  // At 144 dpi the 612 by 792 page becomes 1224 by 1584 pixels. Pixel 5,1579 is the point 2.5,2.5,
  // inside the red square.
  EXPECT_EQ(picture.width(), 1224);
  EXPECT_EQ(picture.pixel(5, 1584 - 5), kRed);

  const struct {
    std::string line;
    const char* message;
  } refused[] = {
      {"export", "usage: export"},
      {"export gif " + (folder_ / "page.gif").string(), "usage: export"},
      {"export svg " + svg.string() + " 72", "usage: export"},
      {"export png " + png.string() + " 0", "dpi"},
      {"export png " + png.string() + " 3000", "dpi"},
      {"export png " + png.string() + " many", "'many' is not a number"},
  };
  for (const auto& c : refused) {
    // The error stream is cleared before each line so the message check only sees that line's
    // output.
    err.str("");
    EXPECT_FALSE(shell.runLine(c.line)) << c.line;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

}  // namespace
}  // namespace refhost::testing
