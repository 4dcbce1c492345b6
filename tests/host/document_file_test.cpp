// Documents saved to files and opened again: everything the model holds comes back, the bytes
// of a save are stable, a failed save keeps the old file, and a damaged or hostile file is
// refused with a message that names the problem, leaving the host as it was.
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#endif

#include <cfloat>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "document_comparison.h"
#include "host/core/host_error.h"
#include "host/document/art_tree.h"
#include "host/document/paint.h"
#include "host/files/document_file_error.h"
#include "host/files/document_file_limits.h"
#include "host/files/document_files.h"
#include "host/plugins/plugin_classes.h"
#include "resource_test_support.h"
#include "suite_fixture.h"

namespace refhost::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads the whole file in binary; a file that cannot be opened yields an empty string.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  // Binary mode keeps the bytes unchanged, and the unnamed stream writes and closes at the end of
  // the statement, before any later read.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> folderContents(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Sorted so that two listings compare equal whatever order the directory yields.
  std::sort(names.begin(), names.end());
  return names;
}

// Each test gets its own temporary folder, and file() is the one path it saves to and opens from.
class DocumentFileTest : public SuiteFixture {
 protected:
  // Art is placed relative to reference; by default it goes inside reference, at the bottom.
  Art& add(ArtType type, Art& reference, Placement placement = Placement::InsideOnBottom) {
    return documents().newArt(type, placement, reference);
  }

  Art& addPath(Art& reference, std::vector<HostPathSegment> segments, bool closed = true) {
    Art& path = add(ArtType::Path, reference);
    // The segment count is set before the segments are written from index 0.
    documents().setSegmentCount(path, segments.size());
    documents().setSegments(path, 0, segments);
    documents().setClosed(path, closed);
    return path;
  }

  // Builds corners whose handles sit on the anchor. For example, addSquare(r, 0, 0, 10) gives
  // (0,0), (0,10), (10,10) and (10,0) as a closed path.
  Art& addSquare(Art& reference, HostReal left, HostReal bottom, HostReal size) {
    const auto corner = [](HostReal h, HostReal v) {
      return HostPathSegment{{h, v}, {h, v}, {h, v}, 1};
    };
    return addPath(reference, {corner(left, bottom), corner(left, bottom + size),
                               corner(left + size, bottom + size), corner(left + size, bottom)});
  }

  Dictionary& dictionaryOf(Art& art) { return documents().store().dictionaryOf(art); }

  // The plug-in class the live objects of these tests belong to, as if a plug-in had registered
  // it.
  PluginClass& liveClass() { return host().pluginClasses().add(7, "Live Copy", 2, 1, "", 0); }

  // A document with something of everything the model holds.
  void fillWithEverything(Document& doc) {
    // The values are chosen to test exact round trips: a fractional height, a tiny view
    // coordinate, a locked layer and a hidden one.
    Documents& docs = documents();
    doc.name = "Everything";
    doc.width = 800;
    doc.height = 600.5f;
    doc.viewCenter = HostPoint{-12.25f, 1e-3f};
    Layer& back = *doc.layers[0];
    Layer& front = docs.addLayer(doc, "Front");
    front.locked = true;
    Layer& hidden = docs.addLayer(doc, "Hidden \xff name");
    hidden.visible = false;
    // The first layer is made current, and the comparison checks which index is current.
    docs.setCurrentLayer(back);

    // Paint with patterns, plain colours and none.
    Pattern& dots = docs.newPattern(doc);
    docs.renamePattern(dots, "Dots");
    // The tile is built in the layer, given to the pattern and then deleted, so the layer keeps no
    // trace of it.
    Art& tile = add(ArtType::Group, *back.group);
    addSquare(tile, 0, 0, 10);
    docs.setPatternArt(dots, tile);
    docs.deleteArt(tile);
    Pattern& star = docs.newSymbol(doc, nullptr, true);
    Pattern& hiddenSymbol = docs.newSymbol(doc, nullptr, false);
    Art& definition = add(ArtType::Group, *back.group);
    addSquare(definition, -5, -5, 10);
    docs.setPatternArt(star, definition);
    // The instance is added after star takes its art, so star does not hold itself; hiddenSymbol
    // then takes art that holds an instance of star.
    docs.newInstance(star, HostPoint{3, 4}, Placement::InsideOnTop, definition);
    docs.setPatternArt(hiddenSymbol, definition);  // a symbol showing another
    docs.deleteArt(definition);

    // Builds an open path with edge values: negative zero, a subnormal, and the largest float of
    // both signs. All of them are compared bit for bit after reopening.
    Art& path = addPath(*back.group,
                        {{{0.1f, -0.0f}, {1e-45f, FLT_MAX}, {-FLT_MAX, 3}, 0},
                         {{100, 200}, {100, 200}, {100, 200}, 1}},
                        false);
    docs.setName(path, "Curve");
    docs.setAttributes(path, kArtUserAttributes, kArtSelected | kArtFullySelected | kArtLocked);
    path.styleAttributes = 0x05;
    HostPathStyle style = defaultPathStyle();
    style.fill.color = rgbColor(0.25f, 0.5f, 1);
    style.fill.overprint = 1;
    // Every transform field of the pattern colour gets a value of its own, so each field the
    // comparison checks is exercised.
    style.stroke.color = patternColor(dots.handle);
    style.stroke.color.shiftDistance = 2;
    style.stroke.color.shiftAngle = 45;
    style.stroke.color.scale = HostPoint{50, 200};
    style.stroke.color.rotate = -30;
    style.stroke.color.reflect = 1;
    style.stroke.color.reflectAngle = 90;
    style.stroke.color.shearAngle = 10;
    style.stroke.color.shearAxis = 5;
    style.stroke.color.transform = HostMatrix{2, 0.5f, -0.5f, 2, 10, -10};
    style.stroke.width = 2.5f;
    docs.setStyle(path, style);
    docs.setLabel(path, "curve");

    // Two squares in one compound path, with the fill turned off and no stroke colour.
    Art& compound = add(ArtType::CompoundPath, *back.group);
    addSquare(compound, 0, 0, 50);
    addSquare(compound, 10, 10, 30);
    HostPathStyle unpainted = defaultPathStyle();
    unpainted.fillPaint = 0;
    unpainted.stroke.color = noColor();
    docs.setStyle(compound, unpainted);

    // A clip group whose first child is the clip mask, followed by one art of each type that the
    // comparison checks only on shared fields.
    Art& clip = add(ArtType::Group, *back.group);
    docs.setClipped(clip, true);
    docs.setAttributes(addSquare(clip, 0, 0, 20), kArtClipMask, kArtClipMask);
    add(ArtType::Raster, clip);
    add(ArtType::Placed, clip);
    add(ArtType::Mesh, clip);
    add(ArtType::TextFrame, clip);

    // A second instance of star, placed directly in the layer.
    docs.newInstance(star, HostPoint{50, 60}, Placement::InsideOnBottom, *back.group);

    // A live object holding another in its edit art, with result art of its own.
    Art& live = add(ArtType::PluginArt, *back.group);
    live.pluginClass = liveClass().handle;
    live.pluginData = {0, 1, 2, 0xFE, 0xFF};
    live.dirty = false;
    Art& inner = add(ArtType::PluginArt, *live.editArt);
    inner.pluginClass = liveClass().handle;
    inner.pluginData = {42};
    addSquare(*inner.editArt, 1, 1, 1);
    addSquare(*inner.resultArt, 1, 1, 1);
    addSquare(*live.editArt, 5, 5, 5);
    addSquare(*live.resultArt, 5, 5, 5);
    docs.setLabel(inner, "inner live");

    // Dictionaries of art and of the document with entries of every type.
    Dictionary& entries = dictionaryOf(live);
    entries.entries["bool"] = true;
    entries.entries["int"] = int32_t{INT32_MIN};
    entries.entries["real"] = 0.1f;
    entries.entries["string"] = std::string("caf\xc3\xa9");
    entries.entries["binary"] = std::vector<uint8_t>{0, 0xFF, 0x80, 10};
    entries.entries["pattern"] = PatternReference{dots.handle, false};
    entries.entries["symbol"] = PatternReference{star.handle, true};
    // held is built in the layer and then moved into the entry, so an art entry carries plug-in
    // art with a dictionary of its own.
    Art& held = add(ArtType::Group, *back.group);
    Art& heldLive = add(ArtType::PluginArt, held);
    heldLive.pluginClass = liveClass().handle;
    dictionaryOf(heldLive).entries["deep"] = int32_t{3};
    docs.moveArtToEntry(entries, "art", held);
    docs.newArtEntry(entries, "path", ArtType::Path);
    Dictionary& document = docs.documentDictionary(doc);
    // The document dictionary adds a NaN, an infinity and an empty binary value, which only an
    // exact comparison shows coming back.
    document.entries["raw \x01\xff key"] = std::string("not \xff UTF-8");
    document.entries["nan"] = std::numeric_limits<HostReal>::quiet_NaN();
    document.entries["infinite"] = -std::numeric_limits<HostReal>::infinity();
    document.entries["empty binary"] = std::vector<uint8_t>{};

    // Three swatches: one named with a plain colour, one painted with dots and left unnamed, and
    // one left as inserted.
    Swatch& named = docs.insertSwatch(doc, -1);
    named.name = "Sky";
    named.color = rgbColor(0.5f, 0.75f, 1);
    docs.insertSwatch(doc, -1).color = patternColor(dots.handle);
    docs.insertSwatch(doc, -1);

    // Both values are checked through the art pairs the comparison builds, so they must lead to
    // the matching art after reopening.
    docs.setInsertionPoint(doc, clip, Placement::InsideOnBottom);
    doc.lastCreated = inner.handle;
  }

  // Saves the document, opens the file, and expects the document opened to be alike.
  Document& reopen(const Document& saved) {
    // The order matters here: remembered after opening, the saved art's labels would already be
    // gone.
    DocumentComparison comparison(host().pluginClasses());
    comparison.rememberLabels(saved);
    saveDocument(host(), saved, file());
    Document& opened = openDocument(host(), file());
    // Each difference becomes its own nonfatal failure, so one run lists them all and the test
    // still goes on with the opened document.
    for (const auto& difference : comparison.differences(saved, opened)) {
      ADD_FAILURE() << difference;
    }
    return opened;
  }

  fs::path file() const { return folder_.path() / "document.mvd"; }
  const fs::path& folder() const { return folder_.path(); }

 private:
  restest::TempDir folder_;
};

TEST_F(DocumentFileTest, EverythingTheModelHoldsComesBack) {
  fillWithEverything(document());
  Document& opened = reopen(document());
  EXPECT_EQ(documents().current(), &opened) << "the document opened becomes current";
  // Opening makes a new document; the saved one stays separate.
  EXPECT_NE(&opened, &document());
}

TEST_F(DocumentFileTest, ReferencesLeadToTheOpenedDocumentsOwnObjects) {
  fillWithEverything(document());
  Document& opened = reopen(document());

  // Patterns keep their creation order: dots, then star, then the hidden symbol.
  const Pattern& dots = *opened.patterns[0];
  const Pattern& star = *opened.patterns[1];
  Art* curve = documents().findLabelled("curve");
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(documents().documentOf(*curve), &opened) << "labels name the opened art now";
  // References in the style and the swatch now hold the opened document's pattern handles.
  EXPECT_EQ(curve->style.stroke.color.pattern, dots.handle);
  EXPECT_EQ(opened.swatches[1]->color.pattern, dots.handle);
  // The second swatch was never named, so its name comes from the pattern it paints with.
  EXPECT_EQ(documents().swatchName(*opened.swatches[1]), "Dots");

  const Art* instance = nullptr;
  forEachInTree(*opened.layers[2]->group, [&](Art& art) {
    if (art.type == ArtType::SymbolInstance) instance = &art;
  });
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->symbol, star.handle);
  // The hidden symbol's art still holds an instance of the opened star.
  EXPECT_TRUE(documents().holdsInstanceOf(*opened.patterns[2]->art, star.handle));

  Art* inner = documents().findLabelled("inner live");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(opened.lastCreated, inner->handle);
  // liveClass() called after opening returns the class that the art was given by name.
  EXPECT_EQ(inner->pluginClass, liveClass().handle) << "a registered class is found by name";
  EXPECT_EQ(documents().insertionPoint(opened).placement, Placement::InsideOnBottom);
  // The insertion point still leads to the clipped group.
  EXPECT_TRUE(documents().art(documents().insertionPoint(opened).art).clipped);
}

// Saving is deterministic: the opened copy saves to the same bytes as the document it came from.
TEST_F(DocumentFileTest, SavingAnOpenedDocumentAgainGivesTheSameBytes) {
  fillWithEverything(document());
  Document& opened = reopen(document());
  const std::string first = readBytes(file());
  const fs::path again = folder() / "again.mvd";
  saveDocument(host(), opened, again);
  EXPECT_EQ(readBytes(again), first);
}

TEST_F(DocumentFileTest, BytesInMemoryOpenAsTheirFileDoes) {
  fillWithEverything(document());
  saveDocument(host(), document(), file());
  const std::string bytes = readBytes(file());
  Document& opened = openDocumentBytes(host(), bytes);
  EXPECT_EQ(documents().current(), &opened);
  const fs::path again = folder() / "again.mvd";
  saveDocument(host(), opened, again);
  EXPECT_EQ(readBytes(again), bytes);
  // Opening from memory runs the same checks as opening a file; "{}" lacks what a document needs
  // and is refused.
  EXPECT_THROW(openDocumentBytes(host(), "{}"), DocumentFileError);
  EXPECT_EQ(documents().current(), &opened) << "a refused file changes nothing";
}

TEST_F(DocumentFileTest, ArtIsNumberedOneByOneInTheOrderOfTheFile) {
  fillWithEverything(document());
  saveDocument(host(), document(), file());
  // Art is every object with an id and a type; the file's own order is kept in parsing.
  std::vector<int64_t> ids;
  // Depth-first walk with an explicit stack. Children are pushed in reverse so the first one is
  // popped first, which gives file order; for [A, B], B is pushed, then A, and A is visited next.
  std::vector<const nlohmann::ordered_json*> pending;
  const auto parsed = nlohmann::ordered_json::parse(readBytes(file()));
  pending.push_back(&parsed);
  while (!pending.empty()) {
    const auto& value = *pending.back();
    pending.pop_back();
    // Pattern objects carry an id but no type, so only art is counted.
    if (value.is_object() && value.contains("id") && value.contains("type")) {
      ids.push_back(value["id"].get<int64_t>());
    }
    if (value.is_structured()) {
      for (auto it = value.rbegin(); it != value.rend(); ++it) pending.push_back(&*it);
    }
  }
  ASSERT_FALSE(ids.empty());
  // Ids must run 1, 2, 3 and on with no gap, in the order the art appears.
  for (size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], static_cast<int64_t>(i) + 1);
}

TEST_F(DocumentFileTest, ReferencesToPatternsThatAreGoneStayGone) {
  Pattern& gone = documents().newPattern(document());
  Art& path = addSquare(layerGroup(), 0, 0, 10);
  HostPathStyle style = defaultPathStyle();
  style.fill.color = patternColor(gone.handle);
  documents().setStyle(path, style);
  dictionaryOf(path).entries["was"] = PatternReference{gone.handle, false};
  // The pattern is deleted after both the style and the entry refer to it.
  documents().deletePattern(gone);

  Document& opened = reopen(document());
  Art& reopened = *opened.layers[0]->group->firstChild;
  // The colour keeps its kind while styleOf shows no colour, and the entry's pattern handle comes
  // back as 0.
  EXPECT_EQ(reopened.style.fill.color.kind, HOST_COLOR_PATTERN);
  EXPECT_EQ(documents().styleOf(reopened).fill.color.kind, HOST_COLOR_NONE) << "shows nothing";
  EXPECT_EQ(std::get<PatternReference>(reopened.dictionary->entries.at("was")).pattern, 0u);
}

TEST_F(DocumentFileTest, PluginArtWhosePluginIsMissingWaitsForItsClass) {
  Art& live = add(ArtType::PluginArt, layerGroup());
  live.pluginClass = liveClass().handle;
  addSquare(*live.resultArt, 0, 0, 10);
  saveDocument(host(), document(), file());
  // As if the file came from a host where another plug-in was loaded.
  json file = json::parse(readBytes(this->file()));
  file["classes"][0]["name"] = "Absent Class";
  file["classes"][0]["version"] = {3, 4};
  writeBytes(this->file(), file.dump());

  Document& opened = openDocument(host(), this->file());
  Art& reopened = *opened.layers[0]->group->firstChild;
  // Opening registers a class of that name with no owner, so the art keeps a class to point at.
  const PluginClass& waiting = host().pluginClasses().get(reopened.pluginClass);
  EXPECT_EQ(waiting.name, "Absent Class");
  EXPECT_EQ(waiting.owner, 0u) << "no plug-in gets messages for it";
  EXPECT_EQ(waiting.majorVersion, 3);
  EXPECT_EQ(waiting.minorVersion, 4);
  EXPECT_NE(reopened.resultArt->firstChild, nullptr) << "it shows its result art";

  const fs::path kept = folder() / "kept.mvd";
  saveDocument(host(), opened, kept);
  EXPECT_EQ(json::parse(readBytes(kept))["classes"][0],
            (json{{"id", 1}, {"name", "Absent Class"}, {"version", {3, 4}}}))
      << "saving again keeps the class and its version";

  // A later registration under that name takes over the waiting class and its handle, even with
  // another minor version (3.5 against 3.4).
  const PluginClass& claimed = host().pluginClasses().add(9, "Absent Class", 3, 5, "back", 0);
  EXPECT_EQ(claimed.handle, reopened.pluginClass) << "the plug-in registering it takes the art";
  EXPECT_EQ(claimed.owner, 9u);
  // A second plug-in claiming the same name is refused.
  EXPECT_THROW(host().pluginClasses().add(10, "Absent Class", 1, 0, "", 0), HostError)
      << "once claimed, the class is that plug-in's";
}

TEST_F(DocumentFileTest, ADocumentAFileCouldNotHoldIsNotSaved) {
  // This earlier save gives a file whose bytes must survive the failed save.
  saveDocument(host(), document(), file());
  const std::string old = readBytes(file());
  Art* deepest = &layerGroup();
  // kArtDepth groups are stacked under the layer's group, so, counting that group, the tree is one
  // level deeper than kArtDepth.
  for (int level = 1; level <= DocumentFileLimits::kArtDepth; ++level) {
    deepest = &add(ArtType::Group, *deepest);
  }
  try {
    saveDocument(host(), document(), file());
    ADD_FAILURE() << "the save succeeded";
  } catch (const DocumentFileError& error) {
    EXPECT_NE(std::string(error.what()).find("its art nests deeper than 256 levels"),
              std::string::npos)
        << error.what();
  }
  EXPECT_EQ(readBytes(file()), old);
}

// Saves that fail leave what was in the folder, and nothing more.
TEST_F(DocumentFileTest, AFailedSaveLeavesTheFolderAsItWas) {
  // target builds the path to save to, along with any setup that path needs.
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path& folder)> target;
  };
  const Case cases[] = {
      {"into a folder that does not exist",
       [](const fs::path& folder) { return folder / "missing" / "document.mvd"; }},
      {"over a folder",
       [](const fs::path& folder) {
         // A folder already sits at the target path and holds a file, which must also stay.
         fs::create_directory(folder / "taken.mvd");
         writeBytes(folder / "taken.mvd" / "inside", "kept");
         return folder / "taken.mvd";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Setup runs before the listing is taken, so anything it creates counts as already there.
    const fs::path target = c.target(folder());
    const auto before = folderContents(folder());
    try {
      saveDocument(host(), document(), target);
      ADD_FAILURE() << "the save succeeded";
    } catch (const DocumentFileError& error) {
      // The message names the path the save was given.
      EXPECT_NE(std::string(error.what()).find("cannot save '" + target.string() + "'"),
                std::string::npos)
          << error.what();
    }
    // No temporary file or partial output may remain.
    EXPECT_EQ(folderContents(folder()), before);
  }
}

TEST_F(DocumentFileTest, AWriteThatFailsMidwayKeepsTheOldFile) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no limit on the size of a process's files to stand for a full disk";
#else
  // The first save runs with no limit and gives the file that the failed save must keep; the
  // document then grows so that its next save goes well past the limit.
  saveDocument(host(), document(), file());
  const std::string old = readBytes(file());
  fillWithEverything(document());
  // The system refuses to let the new file grow past a few bytes, as a full disk would.
  struct FileSizeLimit {
    FileSizeLimit() {
      // The limit and the handler in force are kept so the destructor can restore them.
      getrlimit(RLIMIT_FSIZE, &saved);
      // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
      // process.
      previousHandler = signal(SIGXFSZ, SIG_IGN);
      rlimit small = saved;
      // Only the soft limit is lowered, to 64 bytes, so the process can raise it back.
      small.rlim_cur = 64;
      setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
      // Restored when the block ends, so the checks after it and later tests run without the
      // limit.
      setrlimit(RLIMIT_FSIZE, &saved);
      signal(SIGXFSZ, previousHandler);
    }
    rlimit saved{};
    sighandler_t previousHandler;
  };
  {
    FileSizeLimit limit;
    // The refused write must surface as a DocumentFileError.
    EXPECT_THROW(saveDocument(host(), document(), file()), DocumentFileError);
  }
  EXPECT_EQ(readBytes(file()), old);
  // The folder holds only the old file, so nothing written for the new save remains.
  EXPECT_EQ(folderContents(folder()), std::vector<std::string>{"document.mvd"});
#endif
}

// A small file that opens, which each damaged case below breaks in one way.
constexpr const char* kIntactFile = R"({
  "format": "Morvellan document", "version": 1, "name": "Damaged",
  "pageSize": [612, 792], "view": {"center": [306, 396]}, "currentLayer": 0,
  "insertion": {"art": 1, "placement": "insideOnTop"},
  "layers": [{"name": "Layer 1", "visible": true, "locked": false, "art": {
    "id": 1, "type": "group", "children": [
      {"id": 2, "type": "path", "label": "kept", "closed": false,
       "segments": [{"p": [0, 0], "in": [0, 0], "out": [0, 0], "corner": true}],
       "style": {"fill": {"paint": true, "overprint": false, "color": {"kind": "rgb", "red": 1}},
                 "stroke": {"paint": false, "overprint": false, "width": 1,
                            "color": {"kind": "none"}}},
       "dictionary": [{"key": "data", "type": "binary", "value": "AAEC"}]},
      {"id": 3, "type": "symbolInstance", "symbol": 1, "matrix": [1, 0, 0, 1, 0, 0]},
      {"id": 5, "type": "pluginArt", "plugin": {"class": 1, "dirty": false,
        "edit": {"id": 6, "type": "group"}, "result": {"id": 7, "type": "group"}}}]}}],
  "patterns": [
    {"id": 1, "name": "Star", "symbol": true, "listed": true, "art": {"id": 4, "type": "group"}},
    {"id": 2, "name": "Dots", "symbol": false, "art": {"id": 8, "type": "group"}}],
  "swatches": [{"name": "Red", "color": {"kind": "rgb", "red": 1}}],
  "classes": [{"id": 1, "name": "Damaged Class", "version": [1, 0]}]
})";

// Parsed anew on each call, so each case edits its own copy.
json intact() {
  return json::parse(kIntactFile);
}

// Applies one edit to a fresh copy and returns the result as compact text.
std::string edited(const std::function<void(json&)>& edit) {
  json file = intact();
  edit(file);
  return file.dump();
}

// Builds a chain of nested groups from the inside out. For levels 3 and firstId 100, the innermost
// group is 102, wrapped by 101, wrapped by 100, so ids rise from outer to inner.
json nestedGroups(int levels, int firstId) {
  json art = {{"id", firstId + levels - 1}, {"type", "group"}};
  for (int level = levels - 2; level >= 0; --level) {
    art = {{"id", firstId + level}, {"type", "group"}, {"children", {art}}};
  }
  return art;
}

// If this file failed to open, every damaged case below would pass for the wrong reason.
TEST_F(DocumentFileTest, TheIntactFileOfTheDamagedCasesOpens) {
  writeBytes(file(), kIntactFile);
  Document& opened = openDocument(host(), file());
  EXPECT_EQ(opened.name, "Damaged");
}

TEST_F(DocumentFileTest, DamagedFilesAreRefusedWithAClearErrorAndChangeNothing) {
  using json_pointer = json::json_pointer;
  // JSON pointers reach members deep in the file, such as one segment of one path.
  const auto at = [](const char* pointer) { return json_pointer(pointer); };
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> write;
    const char* error;
  };
  // The text is captured by value, so each writer still holds its own bytes when the loop runs it
  // later.
  const auto bytes = [](std::string text) {
    return [text](const fs::path& path) { writeBytes(path, text); };
  };
  const auto edit = [&](std::function<void(json&)> change) { return bytes(edited(change)); };
  // Cutting this compact text in half leaves JSON that cannot be completed.
  const std::string full = intact().dump();

  // The messages name art and patterns by id, and layers, swatches, classes, segments and entries
  // by their place; each expected text need only appear within the message.
  const Case cases[] = {
      {"no file at all", [](const fs::path& path) { fs::remove_all(path); },
       "No such file or directory"},
      {"a folder", [](const fs::path& path) { fs::create_directories(path); }, "it is not a file"},
      {"an empty file", bytes(""), "the file is empty"},
      {"truncated JSON", bytes(full.substr(0, full.size() / 2)), "the file is not JSON"},
      {"not JSON at all", bytes("MVD\x01\x02"), "the file is not JSON"},
      {"another format", edit([&](json& f) { f["format"] = "Spreadsheet"; }),
       "not a Morvellan document file"},
      {"a newer version", edit([&](json& f) { f["version"] = 2; }),
       "the file is of format version 2; this host opens versions up to 1"},
      {"a point that is text",
       edit([&](json& f) { f[at("/layers/0/art/children/0/segments/0/p")] = "up"; }),
       "art 2: segment 0: 'p' is not a point"},
      {"a flag that is a number",
       edit([&](json& f) { f[at("/layers/0/art/children/0/closed")] = 1; }),
       "art 2: 'closed' is not a boolean"},
      {"layers that are an object", edit([&](json& f) { f["layers"] = json::object(); }),
       "'layers' is not an array"},
      {"a missing member", edit([&](json& f) { f[at("/layers/0")].erase("visible"); }),
       "layer 0: 'visible' is missing"},
      {"a colour component out of range",
       edit([&](json& f) { f[at("/layers/0/art/children/0/style/fill/color/red")] = 2; }),
       "art 2: style: fill: color: 'red' is outside 0 to 1"},
      {"an integer past 32 bits", edit([&](json& f) {
         // The value is 2 to the 40th, 1099511627776, which no 32-bit integer can hold.
         f[at("/layers/0/art/children/0/dictionary/0")] = {
             {"key", "n"}, {"type", "integer"}, {"value", 1LL << 40}};
       }),
       "art 2: dictionary: entry 0: 'value' is 1099511627776, outside"},
      {"binary that is not base64",
       edit([&](json& f) { f[at("/layers/0/art/children/0/dictionary/0/value")] = "A*=="; }),
       "art 2: dictionary: entry 0: 'value' is not base64"},
      {"an unknown art type",
       edit([&](json& f) { f[at("/layers/0/art/children/0/type")] = "blob"; }),
       "art 2: unknown type 'blob'"},
      {"an unknown entry type",
       edit([&](json& f) { f[at("/layers/0/art/children/0/dictionary/0/type")] = "date"; }),
       "art 2: dictionary: entry 0: unknown entry type 'date'"},
      {"an instance of a pattern that is not there",
       edit([&](json& f) { f[at("/layers/0/art/children/1/symbol")] = 9; }),
       "art 3: 'symbol' refers to no pattern 9"},
      {"an instance of a pattern that is not a symbol",
       edit([&](json& f) { f[at("/layers/0/art/children/1/symbol")] = 2; }),
       "art 3: 'symbol' refers to pattern 2, which is not a symbol"},
      {"an insertion point at art that is not there",
       edit([&](json& f) { f[at("/insertion/art")] = 99; }),
       "insertion: 'art' refers to no art 99"},
      {"an insertion point inside a path", edit([&](json& f) { f[at("/insertion/art")] = 2; }),
       "insertion: art of type 'path' holds no other art"},
      {"plug-in art of a class that is not listed",
       edit([&](json& f) { f[at("/layers/0/art/children/2/plugin/class")] = 4; }),
       "art 5: plugin: 'class' refers to no class 4"},
      {"an unknown colour kind", edit([&](json& f) { f[at("/swatches/0/color/kind")] = "cmyk"; }),
       "swatch 0: color: unknown colour kind 'cmyk'"},
      {"an unknown placement", edit([&](json& f) { f[at("/insertion/placement")] = "beside"; }),
       "insertion: unknown placement 'beside'"},
      {"a class listed twice", edit([&](json& f) {
         // The second class has its own id but the first one's name; the message names it by its
         // place, 1.
         f["classes"].push_back({{"id", 2}, {"name", "Damaged Class"}, {"version", {1, 0}}});
       }),
       "class 1: the class 'Damaged Class' is listed twice"},
      {"a class version that is not a pair",
       edit([&](json& f) { f[at("/classes/0/version")] = "1.0"; }),
       "class 0: 'version' is not a pair of 32-bit integers"},
      {"an art id used twice", edit([&](json& f) { f[at("/layers/0/art/children/1/id")] = 2; }),
       "art 2: the id is used twice"},
      {"a pattern id used twice", edit([&](json& f) { f[at("/patterns/1/id")] = 1; }),
       "pattern 1: the id is used twice"},
      {"a label used twice",
       edit([&](json& f) { f[at("/layers/0/art/children/1/label")] = "kept"; }),
       "art 3: the label 'kept' names other art of the file too"},
      {"a symbol holding itself", edit([&](json& f) {
         // Symbol 1's definition gets an instance of symbol 1.
         f[at("/patterns/0/art/children")] = {{{"id", 20},
                                               {"type", "symbolInstance"},
                                               {"symbol", 1},
                                               {"matrix", {1, 0, 0, 1, 0, 0}}}};
       }),
       "pattern 1: the symbol's definition holds an instance of itself"},
      {"a pattern painted with a pattern", edit([&](json& f) {
         // A copy of the path gets a new id and no label, so no duplicate clash is found first. It
         // is painted with pattern 2 and becomes that pattern's art.
         json path = f[at("/layers/0/art/children/0")];
         path["id"] = 21;
         path.erase("label");
         path[at("/style/fill/color")] = {{"kind", "pattern"}, {"pattern", 2}};
         f[at("/patterns/1/art/children")] = json::array({path});
       }),
       "pattern 2: the pattern's art is painted with a pattern"},
      {"a compound path holding a group", edit([&](json& f) {
         // The instance with id 3 is replaced by a compound path, styled like the path, that holds
         // a group.
         f[at("/layers/0/art/children/1")] = {{"id", 3},
                                              {"type", "compoundPath"},
                                              {"style", f[at("/layers/0/art/children/0/style")]},
                                              {"children", {{{"id", 30}, {"type", "group"}}}}};
       }),
       "art 3: child 0 is not a path; a compound path holds paths"},
      {"a path with more segments than a path can have", edit([&](json& f) {
         // The one existing segment plus kSegments copies puts the count one past the limit.
         json& segments = f[at("/layers/0/art/children/0/segments")];
         const json segment = segments[0];
         for (size_t i = 1; i <= DocumentFileLimits::kSegments; ++i) segments.push_back(segment);
       }),
       "art 2: 32001 segments; a path has at most 32000"},
      {"art nested deeper than the limit", edit([&](json& f) {
         // The groups take ids from 100 upward as the plug-in art's edit art, which lies below the
         // layer group and the plug-in art.
         f[at("/layers/0/art/children/2/plugin/edit")] =
             nestedGroups(DocumentFileLimits::kArtDepth, 100);
       }),
       "art 354: art nests deeper than 256 levels"},
      {"JSON nested deeper than the limit",
       bytes(std::string(DocumentFileLimits::kJsonDepth + 1, '[') +
             std::string(DocumentFileLimits::kJsonDepth + 1, ']')),
       "the file nests arrays and objects deeper than 1024 levels"},
      {"a file over the size limit",
       [](const fs::path& path) {
         // The intact text, extended with zero bytes to one past kFileBytes.
         writeBytes(path, kIntactFile);
         fs::resize_file(path, DocumentFileLimits::kFileBytes + 1);  // sparse: costs nothing
       },
       "the file holds 67108865 bytes; a document file holds at most 67108864"},
  };

  // Live art labelled "kept", like art 2 of the file, so a refused file must leave the label with
  // the live art.
  Art& kept = addSquare(layerGroup(), 0, 0, 1);
  documents().setLabel(kept, "kept");
  // A refused file must not leave its class registered.
  const size_t classCount = host().pluginClasses().all().size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with no file or folder at the path.
    fs::remove_all(file());
    c.write(file());
    try {
      openDocument(host(), file());
      ADD_FAILURE() << "the file opened";
    } catch (const DocumentFileError& error) {
      const std::string message = error.what();
      // The message starts with "cannot open '<path>': " and then gives the cause.
      EXPECT_EQ(message.find("cannot open '" + file().string() + "': "), 0u) << message;
      EXPECT_NE(message.find(c.error), std::string::npos) << message;
    }
    // The host keeps just its one document, and it stays current.
    EXPECT_EQ(documents().all().size(), 1u);
    EXPECT_EQ(documents().current(), &document());
    EXPECT_EQ(documents().findLabelled("kept"), &kept);
    EXPECT_EQ(host().pluginClasses().all().size(), classCount);
  }
}

}  // namespace
}  // namespace refhost::testing
