#include "host/cli/shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/core/host.h"

namespace refhost {
namespace {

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

TEST(ShellTest, SemicolonsSeparateCommandsOutsideQuotes) {
  EXPECT_EQ(Shell::splitCommands("plugins; start"), "plugins\n start");
  EXPECT_EQ(Shell::splitCommands("answer type 3 \"a; b\"; dialogs"),
            "answer type 3 \"a; b\"\n dialogs");
  EXPECT_EQ(Shell::splitCommands("say \"\\\";\"; x"), "say \"\\\";\"\n x");
}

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
      {"answer click x", "'x' is not a number"},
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
  const auto folder = std::filesystem::temp_directory_path() / "morvellan-shell-test";
  std::filesystem::create_directories(folder);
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
  EXPECT_EQ(out.str(), "Dialog Dock Group \"Quorvanta dialogs\"\nKaleidra ClassVersion \"1.0\"\n");
  for (const char* line : {"pref Kaleidra ClassVersion", "pref a/b key value"}) {
    err.str("");
    EXPECT_FALSE(shell.runLine(line)) << line;
    EXPECT_FALSE(err.str().empty());
  }
}

}  // namespace
}  // namespace refhost
