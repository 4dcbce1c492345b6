// The shell's palette commands, driving the probe plug-in's palette as a script does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_manager.h"
#include "host/ui/palette_roles.h"
#include "host_errors.h"
#include "palette_probe.h"
#if MORVELLAN_PICTURES
#include "tests/common/png_picture.h"
#endif

namespace refhost::testing {
namespace {

namespace fs = std::filesystem;

// Runs shell lines against a real Host loaded from the probe plug-in directory. Output and errors
// collect in two string streams.
class PaletteShellTest : public ::testing::Test {
 protected:
  // Every test must end with no recorded misuse; describe() lists any that are left.
  void TearDown() override { EXPECT_TRUE(host_.misuses().empty()) << host_.misuses().describe(); }
  // Runs one line; answers whether it succeeded. Output and errors pile up.
  bool run(const std::string& line) { return shell_.runLine(line); }
  void start() {
    // The preference is set before "start", so the probe opens its palette during start.
    ASSERT_TRUE(run(std::string("pref ") + PROBE_SECTION + " " + PROBE_OPEN_AT_START + " true"));
    ASSERT_TRUE(run("start"));
  }
  // The output of one command that must succeed.
  std::string output(const std::string& line) {
    // Output is cleared first, so the returned text belongs to this command alone.
    out_.str("");
    EXPECT_TRUE(run(line)) << line << ": " << err_.str();
    return out_.str();
  }
  // The error of one command that must fail.
  std::string failure(const std::string& line) {
    // Errors are cleared first, so the returned text is this command's error only.
    err_.str("");
    EXPECT_FALSE(run(line)) << line;
    return err_.str();
  }

  // Declared before shell_, so the host exists when the shell is built with it.
  Host host_{{PALETTE_PROBE_PLUGIN_DIR}};
  std::ostringstream out_;
  std::ostringstream err_;
  // Declared after the host and both streams it is given, so all three are built before it.
  Shell shell_{host_, out_, err_};
};

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(PaletteShellTest, CommandsWithoutAPaletteSaySo) {
  for (const char* line :
       {"palette", "palette show", "click 1", "palette-menu Alpha", "render palette none.png"}) {
    // None of these commands succeed before "start" opens a palette.
    EXPECT_TRUE(contains(failure(line), "no palette is open")) << line << ": " << err_.str();
  }
}

// Item 4 is left out of the expected parts because its line depends on the swatch, which the next
// test covers.
TEST_F(PaletteShellTest, TheListingShowsItemsMenuAndPlacement) {
  start();
  const std::string listing = output("palette");
  for (const char* part : {
           "palette \"ProbePalette\" \"Probe\" of PaletteProbe: hidden, bounds 0 0 180 130, in "
           "no dock group",
           "  1: ADM Text Push Button Type, enabled, visible, text \"Go\", tooltip \"Go "
           "somewhere\"\n",
           "  2: ADM Picture Push Button Type, enabled, visible, picture 200, disabled picture "
           "-16012\n",
           "  3: ADM Picture Static Type, enabled, visible, drawn \"drawn by 3\" icon "
           "\"PROBE_MARK\"\n",
           "  5: ADM Text Static Type, enabled, visible, text \"Label\"\n",
           "  menu \"Probe Menu\":\n    0 [ ] \"Alpha\"\n    1 [ ] \"Beta\"\n",
       }) {
    EXPECT_TRUE(contains(listing, part)) << part << "\nin:\n" << listing;
  }
}

// The probe's item 4 draws the colour it is given as a swatch; the listing says which, by the
// name the pattern had when it was drawn.
TEST_F(PaletteShellTest, TheListingSaysWhatSwatchAnItemDrew) {
  start();
  for (const char* line :
       {"new", "rect 0 0 10 10 fill #2040c0 as tile", "pattern Dots from tile"}) {
    ASSERT_TRUE(run(line)) << line << ": " << err_.str();
  }
  const Pattern* dots =
      host_.documents().findPatternNamed(*host_.documents().current(), "Dots", false);
  ASSERT_NE(dots, nullptr);
  // PROBE_ATTACH hands the probe this local state, so the test can set the swatch that item 4
  // draws.
  ProbeState state{};
  ProbeMessage message{};
  message.state = &state;
  Plugin* probe = host_.plugins().findByName("PaletteProbe");
  ASSERT_NE(probe, nullptr);
  ASSERT_EQ(host_.plugins().send(*probe, PROBE_CALLER, PROBE_ATTACH, &message), HOST_NO_ERR);

  HostColor red{};
  red.kind = HOST_COLOR_RGB;
  red.red = 1;
  HostColor none{};
  none.kind = HOST_COLOR_NONE;
  HostColor pattern{};
  pattern.kind = HOST_COLOR_PATTERN;
  pattern.pattern = dots->handle;
  const struct {
    HostColor color;
    const char* listed;
  } cases[] = {
      {pattern, "  4: ADM Picture Static Type, enabled, visible, drawn swatch \"Dots\"\n"},
      {red, "  4: ADM Picture Static Type, enabled, visible, drawn swatch #ff0000\n"},
      {none, "  4: ADM Picture Static Type, enabled, visible, drawn swatch none\n"},
  };
  // Each listing shows the swatch that was set just before it was run.
  for (const auto& c : cases) {
    state.swatch = c.color;
    const std::string listing = output("palette");
    EXPECT_TRUE(contains(listing, c.listed)) << c.listed << "\nin:\n" << listing;
  }
  // The text a drawing wrote and the icon it drew come in the order they were drawn.
  EXPECT_TRUE(contains(output("palette"), "drawn \"drawn by 3\" icon \"PROBE_MARK\"\n"));
  state.swatch = HostColor{};
  // The state is detached before the test ends, so the probe keeps no pointer to this local once
  // it goes out of scope.
  message.state = nullptr;
  ASSERT_EQ(host_.plugins().send(*probe, PROBE_CALLER, PROBE_ATTACH, &message), HOST_NO_ERR);
}

TEST_F(PaletteShellTest, ClicksMenusAndVisibilityWorkAsTheUserDoes) {
  start();
  // A click on the still hidden palette is refused.
  EXPECT_TRUE(contains(failure("click 1"), "is hidden"));
  EXPECT_TRUE(run("palette show"));
  EXPECT_TRUE(run("click 1 shift alt"));
  EXPECT_TRUE(run("click 2 ctrl"));
  EXPECT_TRUE(run("palette-menu Beta"));
  // After "Beta" is chosen, the listing marks it as checked and as the last choice.
  EXPECT_TRUE(contains(output("palette"), "    1 [x] \"Beta\" (chosen last)\n"));

  const struct {
    const char* line;
    const char* error;
  } refused[] = {
      {"click 99", "has no item 99"},
      {"click logo", "neither an item number nor a role (logo new box"},
      {"click 1 twice", "usage: click"},
      {"click", "usage: click"},
      {"palette-menu Gamma", "has no entry 'Gamma'"},
      {"palette wave", "usage: palette"},
  };
  for (const auto& c : refused) {
    EXPECT_TRUE(contains(failure(c.line), c.error)) << c.line << ": " << err_.str();
  }

  EXPECT_TRUE(run("palette close"));
  // "palette close" hides the palette, and the menu then refuses choices.
  EXPECT_TRUE(contains(output("palette"), "ProbePalette\" \"Probe\" of PaletteProbe: hidden"));
  EXPECT_TRUE(contains(failure("palette-menu Alpha"), "is hidden"));
  // Hiding a palette that is already hidden still succeeds.
  EXPECT_TRUE(run("palette hide"));
  EXPECT_TRUE(run("palette show"));
  EXPECT_TRUE(run("click 1"));
}

TEST_F(PaletteShellTest, RenderWritesAPictureAtTheScaleAsked) {
  start();
  const fs::path folder =
      fs::temp_directory_path() / ("morvellan-palette-shell-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "palette.png";
#if MORVELLAN_PICTURES
  EXPECT_TRUE(run("render palette " + file.string() + " 2")) << err_.str();
  const PngPicture picture(file);
  ASSERT_TRUE(picture.readable());
  // Scale 2 doubles the 180-pixel width to 360. A scale of 12 is refused as outside 1 to 8.
  EXPECT_EQ(picture.width(), 360);
  EXPECT_TRUE(contains(failure("render palette " + file.string() + " 12"), "1 to 8"));
#else
  // Without picture support, render is refused and writes no file.
  EXPECT_TRUE(contains(failure("render palette " + file.string() + " 2"), "without pictures"));
  EXPECT_FALSE(fs::exists(file));
#endif
  EXPECT_TRUE(contains(failure("render palette"), "usage: render"));
  EXPECT_TRUE(contains(failure("render document x.png"), "usage: render"));
  // A file in a folder that does not exist fails, and the error names the file.
  EXPECT_TRUE(
      contains(failure("render palette " + (folder / "missing" / "p.png").string()), "p.png"));
  fs::remove_all(folder);
}

// Role names map to item ids both ways, but only in the dialog named kOptionsPaletteName. Any
// other dialog gives nullopt or an empty role.
TEST(PaletteRolesTest, RolesNameTheItemsOfTheOptionsPaletteOnly) {
  Dialog options;
  options.name = std::string(kOptionsPaletteName);
  Dialog other;
  other.name = "Another";
  const struct {
    const char* role;
    int32_t item;
  } roles[] = {{"logo", 3}, {"new", 5},      {"box", 4},      {"make", 6}, {"kind", 8},
               {"name", 7}, {"initial", 14}, {"current", 15}, {"link", 9}, {"target", 10}};
  for (const auto& c : roles) {
    EXPECT_EQ(itemOfRole(options, c.role), c.item) << c.role;
    EXPECT_EQ(itemOfRole(other, c.role), std::nullopt) << c.role;
    DialogItem item;
    item.dialog = &options;
    item.id = c.item;
    EXPECT_EQ(roleOfItem(item), c.role);
    item.dialog = &other;
    EXPECT_EQ(roleOfItem(item), "");
  }
  // An unknown role gives nullopt even in the options palette.
  EXPECT_EQ(itemOfRole(options, "frobnicate"), std::nullopt);
}

}  // namespace
}  // namespace refhost::testing
