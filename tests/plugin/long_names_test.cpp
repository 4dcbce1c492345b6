// Names of every length a user can type or load, around the limits the host and the plug-in's
// fields have: nothing overflows, every name stays within what the host allows, and what
// cannot be taken is refused with a clear error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/document/documents.h"
#include "plugin_group_fixture.h"

namespace refhost::testing {
namespace {

constexpr size_t kLengths[] = {63, 64, 255, 256, 1000};
constexpr size_t kHostNameMax = Documents::kPatternNameMax;

class LongNamesTest : public PluginGroupFixture {
 protected:
  void expectNamesWithinTheHostsLimit() {
    for (const auto& pattern : document().patterns) {
      EXPECT_GE(pattern->name.size(), 1u);
      EXPECT_LE(pattern->name.size(), kHostNameMax) << pattern->name;
    }
  }
  static std::string named(char letter, size_t length) { return std::string(length, letter); }
};

// A name typed into the New dialog: the field keeps 63 characters, whatever was typed.
TEST_F(LongNamesTest, ATypedNameIsKeptWithinTheField) {
  for (const char* source : {"striped", "starred"}) {
    for (const size_t length : kLengths) {
      SCOPED_TRACE(std::string(source) + ", " + std::to_string(length) + " characters");
      const char letter = static_cast<char>('a' + length % 26);
      run(std::string("select none; select ") + source +
          "; menu Object/Morvellan/Make; label lc @top; select lc; answer type 4 \"" +
          named(letter, length) + "\"; click new");
      EXPECT_NE(host().documents().findPatternNamed(document(), named(letter, 63),
                                                    std::string(source) == "starred"),
                nullptr);
      expectNamesWithinTheHostsLimit();
      run("delete lc");
    }
  }
}

// A swatch or symbol whose name already has the most characters the host allows: the names the
// plug-in makes from it (the initial state's, the one New proposes) are cut to fit, not refused.
TEST_F(LongNamesTest, NamesMadeFromANameAtTheLimitStayWithinIt) {
  const std::string longest = named('z', kHostNameMax);
  run("rect 0 0 20 20 fill #20a020 stroke none as t; pattern " + longest + " from t;" + "symbol " +
      longest + " from t; delete t;" + "rect 20 200 60 60 fill pattern:" + longest +
      " as painted; instance " + longest + " 100 200 as placed");
  for (const char* source : {"painted", "placed"}) {
    SCOPED_TRACE(source);
    host().dialogs().clearShown();
    run(std::string("select none; select ") + source +
        "; menu Object/Morvellan/Make; label lc @top; select lc; answer type 4 \"\"; "
        "answer dismiss; click new");
    EXPECT_TRUE(alerts().empty() ||
                alerts() == std::vector<std::string>{"Invalid name. Please choose another."});
    ASSERT_FALSE(shown().empty());
    expectNamesWithinTheHostsLimit();
    run("menu Object/Morvellan/Release");
  }
}

// The initial state's name is the source's with "__" after it, shortened first where the two
// would pass 63 bytes: the cut never splits a character, for symbols as for patterns.
TEST_F(LongNamesTest, ShortenedNamesOfInitialStatesEndOnACharacterBoundary) {
  const std::string name = named('x', 60) + "\xC3\xA9";  // 62 bytes: "é" is the last two
  run("rect 0 0 20 20 fill #20a020 stroke none as t; pattern " + name + " from t; symbol " + name +
      " from t; delete t; rect 20 200 60 60 fill pattern:" + name + " as painted; instance " +
      name + " 100 200 as placed");
  for (const char* source : {"painted", "placed"}) {
    SCOPED_TRACE(source);
    run(std::string("select none; select ") + source + "; menu Object/Morvellan/Make");
    EXPECT_NE(host().documents().findPatternNamed(document(), named('x', 60) + "__",
                                                  std::string(source) == "placed"),
              nullptr);
    run("undo");
  }
  EXPECT_TRUE(alerts().empty());
}

// Art and layer names have no limit of their own: a live copy keeps them whole through Make,
// an edit, Release, saving and opening.
TEST_F(LongNamesTest, LongArtAndLayerNamesGoThroughAWholeSession) {
  const std::string folder = ::testing::TempDir() + "/morvellan-long-names";
  std::filesystem::create_directories(folder);
  for (const size_t length : kLengths) {
    SCOPED_TRACE(std::to_string(length) + " characters");
    const std::string artName = named('a', length);
    const std::string layerName = named('l', length);
    const std::string file = folder + "/" + std::to_string(length) + ".mvd";
    run("new 400 300; layer add " + layerName + "; layer use " + layerName + ";" +
        "rect 0 0 20 20 fill #d02020 stroke none as tile; name tile " + artName +
        "; pattern Stripes from tile; delete tile; rect 20 20 100 80 fill pattern:Stripes as "
        "striped; select striped; menu Object/Morvellan/Make; label lc @top;"
        "ellipse 200 150 3 3 fill #00a000 stroke none; select lc; "
        "menu Object/Morvellan/Release; save " +
        file + "; close; open " + file);
    const std::string dumped = dump();
    EXPECT_NE(dumped.find(artName), std::string::npos) << "the tile's art kept its name";
    EXPECT_NE(dumped.find(layerName), std::string::npos);
    run("close");
  }
  std::filesystem::remove_all(folder);
}

// A document whose pattern or symbol names are longer than the host allows is refused whole,
// with a message that names what is wrong, and the documents already open stay as they were.
TEST_F(LongNamesTest, ADocumentWithNamesTooLongIsRefusedWhole) {
  const std::string folder = ::testing::TempDir() + "/morvellan-long-names-load";
  std::filesystem::create_directories(folder);
  const std::string saved = folder + "/saved.mvd";
  const std::string pattern = named('z', kHostNameMax), symbol = named('w', kHostNameMax);
  run("rect 0 0 20 20 fill #d02020 as t; pattern " + pattern + " from t; symbol " + symbol +
      " from t; delete t; save " + saved);
  std::stringstream text;
  text << std::ifstream(saved).rdbuf();
  const std::string before = dump();
  for (const size_t length : kLengths) {
    if (length <= kHostNameMax) continue;
    SCOPED_TRACE(std::to_string(length) + " characters");
    std::string changed = text.str();
    for (const std::string& name : {pattern, symbol}) {
      for (size_t at = changed.find(name); at != std::string::npos;
           at = changed.find(name, at + length)) {
        changed.replace(at, name.size(), named(name[0], length));
      }
    }
    const std::string file = folder + "/" + std::to_string(length) + ".mvd";
    std::ofstream(file) << changed;
    std::istringstream script("open " + file);
    err_.str("");
    EXPECT_FALSE(shell_->runScript(script, "test"));
    EXPECT_NE(err_.str().find("is not a name a pattern can have"), std::string::npos) << err_.str();
    EXPECT_EQ(host().documents().all().size(), 1u);
    EXPECT_EQ(dump(), before);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace refhost::testing
