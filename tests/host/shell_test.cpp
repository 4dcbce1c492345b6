/*
 * Tests the command shell that drives the host: its word and command splitting, how refused
 * commands are reported, preferences, references to objects, and file confinement. Shell::split
 * and Shell::splitCommands are static and run without a host. The other tests build a Host from
 * options holding a plug-in folder list and a Shell that writes results to one stream and messages
 * to another. runLine runs one command and returns false on refusal; runScript numbers lines as
 * "name:line:" in its messages. confineFiles(true) restricts file commands to paths below the
 * process's current folder, links included.
 */
#include "host/cli/shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/core/host.h"
#include "host/document/documents.h"

namespace refhost {
namespace {

// Words split on spaces. Double quotes keep spaces inside one word, a backslash lets a quote stand
// inside quotes, and empty quotes give an empty word. An unclosed quote throws
// std::invalid_argument rather than returning words.
TEST(ShellTest, SplitsWordsAndQuotes) {
  const struct {
    std::string line;
    std::vector<std::string> words;
  } cases[] = {
      {"", {}},
      {"  plugins  ", {"plugins"}},
      {"answer type 3 \"two words\"", {"answer", "type", "3", "two words"}},
      {"say \"a \\\"quoted\\\" word\"", {"say", "a \"quoted\" word"}},
      {"empty \"\" word", {"empty", "", "word"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Shell::split(c.line), c.words) << c.line;
  EXPECT_THROW(Shell::split("answer type 1 \"open"), std::invalid_argument);
}

// Only semicolons outside quotes become newlines, and the space after each semicolon is kept. In
// the last case the escaped quote does not close the quoted text, so the semicolon after it stays
// in the word.
TEST(ShellTest, SemicolonsSeparateCommandsOutsideQuotes) {
  EXPECT_EQ(Shell::splitCommands("plugins; start"), "plugins\n start");
  EXPECT_EQ(Shell::splitCommands("answer type 3 \"a; b\"; dialogs"),
            "answer type 3 \"a; b\"\n dialogs");
  EXPECT_EQ(Shell::splitCommands("say \"\\\";\"; x"), "say \"\\\";\"\n x");
}

// Each bad line makes runLine return false and write a message naming the problem to err. A
// command with the wrong arguments prints its usage.
TEST(ShellTest, BadCommandsAreExplainedAndStopTheScript) {
  Host host({});
  std::ostringstream out, err;
  Shell shell(host, out, err);
  const struct {
    std::string line;
    std::string message;
  } cases[] = {
      {"frobnicate", "unknown command 'frobnicate'"},
      {"about", "usage: about <plug-in>"},
      {"about Nobody", "no plug-in named 'Nobody'"},
      {"answer click x", "'x' is not a whole number"},
      {"answer wave", "usage: answer"},
  };
  for (const auto& c : cases) {
    err.str("");
    EXPECT_FALSE(shell.runLine(c.line)) << c.line;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }

  std::istringstream script("# a comment\n\nplugins\nfrobnicate\nplugins\n");
  err.str("");
  EXPECT_FALSE(shell.runScript(script, "session"));
  EXPECT_NE(err.str().find("session:4: unknown command"), std::string::npos) << err.str();
}

TEST(ShellTest, RefusedFilesAreListedWithTheirReason) {
  // The test uses its own folder under the system temp directory and removes it at the end.
  const auto folder = std::filesystem::temp_directory_path() / "morvellan-shell-test";
  std::filesystem::create_directories(folder);
  // A file that is not a loadable library is listed by the plugins command as refused, with its
  // file name.
  std::ofstream(folder / "Broken.aip") << "not a library";
  Host host({folder});
  std::ostringstream out, err;
  Shell shell(host, out, err);
  EXPECT_TRUE(shell.runLine("plugins"));
  EXPECT_NE(out.str().find("refused"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Broken.aip"), std::string::npos) << out.str();
  std::filesystem::remove_all(folder);
}

TEST(ShellTest, PreferencesAreSetAndListed) {
  Host host({});
  std::ostringstream out, err;
  Shell shell(host, out, err);
  EXPECT_TRUE(shell.runLine("pref Kaleidra ClassVersion 1.0"));
  EXPECT_TRUE(shell.runLine("pref Dialog \"Dock Group\" \"Quorvanta dialogs\""));
  EXPECT_TRUE(shell.runLine("prefs"));
  // The listing puts "Dialog" before "Kaleidra", unlike the order they were set. Values are
  // printed in quotes, and a key with a space is printed without them.
  EXPECT_EQ(out.str(), "Dialog Dock Group \"Quorvanta dialogs\"\nKaleidra ClassVersion \"1.0\"\n");
  // The first line has no value, and the second has a section name with a slash; both are refused
  // with a message.
  for (const char* line : {"pref Kaleidra ClassVersion", "pref a/b key value"}) {
    err.str("");
    EXPECT_FALSE(shell.runLine(line)) << line;
    EXPECT_FALSE(err.str().empty());
  }
}

// A session on one document: the shell's words, references and paint.
class ShellSessionTest : public ::testing::Test {
 protected:
  // Scripts run under the name "test", so any message is prefixed "test:N:".
  bool run(const std::string& commands) {
    std::istringstream script(Shell::splitCommands(commands));
    return shell_.runScript(script, "test");
  }
  // Reading the output also clears it, so each check sees only what came after the last read.
  std::string output() {
    const std::string text = out_.str();
    out_.str("");
    return text;
  }

  // Members are built in declaration order, so the host and both streams exist before shell_ is
  // constructed with references to them.
  Host host_{{}};
  std::ostringstream out_;
  std::ostringstream err_;
  Shell shell_{host_, out_, err_};
};

TEST_F(ShellSessionTest, ReferencesFindObjectsByLabelPlaceAndSelection) {
  // a and b go into the group "pair", b in front because it was drawn later. An unlabelled
  // rectangle then goes on top of them.
  ASSERT_TRUE(
      run("new; rect 0 0 10 10 as a; rect 20 0 10 10 fill #336699 as b; "
          "group a b as pair; rect 50 50 5 5"))
      << err_.str();
  const struct {
    std::string reference;
    std::string named;
  } cases[] = {
      {"pair", "pair"},  {"@top", "#"},    {"@last", "#"},  {"pair/0", "b"},
      {"pair/1", "a"},   {"@top/0", ""},   {"nothing", ""}, {"pair/2", ""},
      {"pair/edit", ""}, {"@nowhere", ""}, {"@sel:0", ""},
  };
  for (const auto& c : cases) {
    output();
    err_.str("");
    // If the reference fails, select refuses and the script stops before "selection", so ok is
    // false and err holds the reason.
    const bool ok = run("select " + c.reference + "; selection");
    if (c.named.empty()) {
      EXPECT_FALSE(ok) << c.reference;
      EXPECT_FALSE(err_.str().empty()) << c.reference;
    } else {
      EXPECT_TRUE(ok) << c.reference << ": " << err_.str();
      EXPECT_EQ(output().substr(0, c.named.size()), c.named) << c.reference;
    }
  }
}

TEST_F(ShellSessionTest, SelectionReferencesCountInDocumentOrder) {
  ASSERT_TRUE(run("new; rect 0 0 10 10 as a; rect 20 0 10 10 as b; group a b as pair"));
  // Selecting pair gives the selection pair, b, a, so @sel:2 is b. After that only b is selected,
  // and @sel:2 is out of range.
  ASSERT_TRUE(run("select pair; select @sel:2; selection")) << err_.str();
  EXPECT_EQ(output(), "b\n") << "the group, then its front-most child";
  EXPECT_FALSE(run("select @sel:2")) << "one object is selected now";
  EXPECT_NE(err_.str().find("1 objects are selected"), std::string::npos) << err_.str();
}

// Each bad line runs as a one-line script named "session", so every message must carry
// "session:1:".
TEST_F(ShellSessionTest, MistakesAreClearMessagesWithTheirLine) {
  ASSERT_TRUE(run("new; rect 0 0 10 10 as a"));
  const struct {
    std::string line;
    std::string message;
  } cases[] = {
      {"rect 0 0 ten 10", "'ten' is not a number"},
      {"rect 0 0 10 10 fill #12345", "is no paint"},
      {"rect 0 0 10 10 fill pattern:Nope", "no pattern named 'Nope'"},
      {"rect 0 0 10 10 as 9lives", "cannot be a label"},
      {"move a 1", "usage: move"},
      {"paint a fill", "usage: paint"},
      {"instance Nope", "no symbol named 'Nope'"},
      {"scale a 0", "above 0"},
      {"arrange a sideways a", "usage: arrange"},
      {"layer use Nope", "no layer named 'Nope'"},
      {"fail \"AI Art Suite.noSuchCall\" 1", "no suite function"},
      {"fail \"AI Real Math Suite.pointEqual\" 1", "cannot fail"},
      {"delete \"\"", "an empty reference"},
      {"swatch delete Nope", "no swatch named 'Nope'"},
      {"swatch remove Nope", "usage: swatch"},
  };
  for (const auto& c : cases) {
    err_.str("");
    std::istringstream script(c.line);
    EXPECT_FALSE(shell_.runScript(script, "session")) << c.line;
    EXPECT_NE(err_.str().find("session:1: "), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << c.line << ": " << err_.str();
  }
  // None of these refusals leaves a misuse in the host's log.
  EXPECT_TRUE(host_.misuses().empty()) << host_.misuses().describe();
}

TEST_F(ShellSessionTest, ConfinedFilesStayBelowTheCurrentFolder) {
  const auto folder = std::filesystem::temp_directory_path() / "morvellan-shell-confined";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "inside");
  const auto started = std::filesystem::current_path();
  // This changes the process's current folder, which confinement measures against. It is restored
  // at the end.
  std::filesystem::current_path(folder / "inside");
  const std::string outside = (folder / "outside.mvd").string();
  ASSERT_TRUE(run("new; rect 0 0 10 10 as a"));

  // Before confineFiles(true), the shell writes to any path, even one above the current folder.
  EXPECT_TRUE(run("dump " + outside)) << "scripts may use any file by default: " << err_.str();
  shell_.confineFiles(true);
  // Each refused path reaches outside the current folder: an absolute path outside it, a leading
  // "..", or "sub/../../", which climbs above it.
  const std::string refused[] = {"save " + outside,        "open " + outside,
                                 "dump ../outside.json",   "save sub/../../x.mvd",
                                 "export svg /x.svg",      "export png ../x.png 72",
                                 "render palette ../x.png"};
  for (const std::string& line : refused) {
    err_.str("");
    EXPECT_FALSE(run(line)) << line;
    EXPECT_NE(err_.str().find("only files below the current folder"), std::string::npos)
        << line << ": " << err_.str();
  }
  // "x..json" is a plain file name, not a step up, so it is allowed like the other two.
  EXPECT_TRUE(run("save kept.mvd; open kept.mvd; dump x..json")) << err_.str();
  EXPECT_TRUE(std::filesystem::exists(folder / "inside" / "kept.mvd"));

  std::filesystem::current_path(started);
  std::filesystem::remove_all(folder);
}

TEST_F(ShellSessionTest, ConfinedFilesDoNotLeaveThroughLinks) {
  const auto folder = std::filesystem::temp_directory_path() / "morvellan-shell-links";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "inside");
  std::error_code unsupported;
  // On a system without symbolic links, the error code is set instead of an exception being
  // thrown, and the test skips.
  std::filesystem::create_directory_symlink(folder, folder / "inside" / "up", unsupported);
  if (unsupported) {
    std::filesystem::remove_all(folder);
    GTEST_SKIP() << "this system makes no symbolic links: " << unsupported.message();
  }
  // file.mvd links to a file outside, dangling.mvd links to a path outside that does not exist
  // yet, and "in" links to a folder inside.
  std::filesystem::create_symlink(folder / "outside.mvd", folder / "inside" / "file.mvd");
  std::filesystem::create_symlink(folder / "made.mvd", folder / "inside" / "dangling.mvd");
  std::filesystem::create_directory(folder / "inside" / "sub");
  std::filesystem::create_directory_symlink(folder / "inside" / "sub", folder / "inside" / "in");
  const auto started = std::filesystem::current_path();
  std::filesystem::current_path(folder / "inside");
  // The target of file.mvd is saved before confinement is switched on, so the link has something
  // to open.
  ASSERT_TRUE(run("new; rect 0 0 10 10 as a; save ../outside.mvd")) << err_.str();
  shell_.confineFiles(true);

  // Links inside the folder that lead out of it: to a folder, to a file, and to nothing yet
  // (which writing would create outside).
  for (const std::string line :
       {"save up/x.mvd", "open file.mvd", "save dangling.mvd", "export svg up/x.svg", "dump ."}) {
    err_.str("");
    EXPECT_FALSE(run(line)) << line;
    EXPECT_NE(err_.str().find("only files below the current folder"), std::string::npos)
        << line << ": " << err_.str();
  }
  // Neither the dangling link nor "up" created a file outside.
  EXPECT_FALSE(std::filesystem::exists(folder / "made.mvd"));
  EXPECT_FALSE(std::filesystem::exists(folder / "x.mvd"));
  // "in" resolves inside the current folder, so the save succeeds, and the file lands in sub.
  EXPECT_TRUE(run("save in/linked.mvd; open in/linked.mvd")) << "a link that stays inside";
  EXPECT_TRUE(std::filesystem::exists(folder / "inside" / "sub" / "linked.mvd"));

  std::filesystem::current_path(started);
  std::filesystem::remove_all(folder);
}

TEST_F(ShellSessionTest, NamesThatAreNotUtf8AreListed) {
  // The pattern's name is two bytes that are not valid UTF-8.
  ASSERT_TRUE(run("new; rect 0 0 10 10 as a; pattern \xff\xfe from a")) << err_.str();
  output();
  EXPECT_TRUE(run("swatches; patterns")) << err_.str();
  const std::string listed = output();
  // The swatch listing shows each invalid byte as one replacement character, two in all. The
  // pattern listing prints the raw bytes in quotes.
  EXPECT_NE(listed.find("\xef\xbf\xbd\xef\xbf\xbd"), std::string::npos)
      << "the swatch's colour names its pattern with replacement characters: " << listed;
  EXPECT_NE(listed.find("\"\xff\xfe\""), std::string::npos) << "the pattern keeps its bytes";
}

TEST_F(ShellSessionTest, KeepGoingRunsTheRestAndStillFails) {
  std::istringstream script("new\nfrobnicate\nrect 0 0 1 1 as late\n");
  // The third argument keeps runScript going past a refused line. It still returns false, but the
  // line after the failure has run.
  EXPECT_FALSE(shell_.runScript(script, "s", true));
  EXPECT_NE(host_.documents().findLabelled("late"), nullptr) << "the line after the failure ran";
}

TEST_F(ShellSessionTest, CommentsStandAloneColoursAndNamesDoNot) {
  // A "#" standing alone as a word starts a comment that runs to the end of the line. Words that
  // only begin with "#", such as colours and "#12", stay words.
  EXPECT_EQ(Shell::split("rect 0 0 1 1 fill #ff0000 # red"),
            (std::vector<std::string>{"rect", "0", "0", "1", "1", "fill", "#ff0000"}));
  EXPECT_TRUE(Shell::split("# all of it").empty());
  EXPECT_EQ(Shell::split("select #12"), (std::vector<std::string>{"select", "#12"}));
}

}  // namespace
}  // namespace refhost
