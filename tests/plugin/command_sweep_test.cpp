// Every command a user can run, with each host call it makes failing in turn (see
// command_sweep.h for what each run must keep). The number of calls swept per command is printed.
#include <filesystem>

#include "command_sweep.h"

namespace refhost::testing {
namespace {

// A tile holding a stand-in sibling object, and a rectangle painted with it.
#define SIBLING_SWATCH                                                                    \
  "rect 0 0 20 20 fill #20a020 as k; sibling k as kal; pattern Kal from kal; delete kal;" \
  "rect 20 200 60 60 fill pattern:Kal as kaled;"
#define LIVE_COPY(source) \
  "select none; select " source "; menu Object/Morvellan/Make; label lc @top;"
// A live copy of Stripes with a green dot drawn into it, selected.
#define EDITED_LIVE_COPY \
  LIVE_COPY("striped") "ellipse 200 150 3 3 fill #00a000 stroke none as dot; select lc;"

constexpr bool kMakes = true;

const SweptCommand kCommands[] = {
    // Make and Release from the menu.
    {"Make from a pattern", "select striped", "menu Object/Morvellan/Make", false, kMakes},
    {"Make from a symbol", "select starred", "menu Object/Morvellan/Make", false, kMakes},
    {"Make from a swatch holding a sibling object", SIBLING_SWATCH "select kaled",
     "menu Object/Morvellan/Make", false, kMakes},
    {"Release", EDITED_LIVE_COPY, "menu Object/Morvellan/Release"},
    // Edits that update the live copy and redefine its swatch or symbol.
    {"Draw into a live copy", LIVE_COPY("striped"), "ellipse 200 150 3 3 fill #00a000 stroke none"},
    {"Move art in a live copy", EDITED_LIVE_COPY, "move dot 3 4"},
    {"Draw into a symbol live copy", LIVE_COPY("starred"), "rect 300 200 4 4 fill #000000"},
    {"Delete a symbol live copy", LIVE_COPY("starred"), "delete lc"},
    // The guards of edits.
    {"Move a live copy into another", LIVE_COPY("dotted") "label other lc;" LIVE_COPY("striped"),
     "arrange other into-top lc/edit"},
    {"Group a live copy with art inside another",
     LIVE_COPY("dotted") "label other lc;" EDITED_LIVE_COPY, "group other dot"},
    {"Carry a live copy in inside a sibling object",
     LIVE_COPY("dotted") "label other lc;" LIVE_COPY(
         "striped") "rect 195 145 4 4 fill #00a000 as extra; sibling extra as sib",
     "arrange other into-top sib/edit"},
    {"Draw an instance of the symbol being edited", LIVE_COPY("starred"), "instance Star 10 10"},
    // The palette.
    {"Revert from the Initial thumbnail", EDITED_LIVE_COPY, "click initial; wait 250"},
    {"Double-click the Initial thumbnail", EDITED_LIVE_COPY, "double-click initial"},
    {"Reset from the Current thumbnail", EDITED_LIVE_COPY, "click current; wait 250"},
    {"Double-click the Current thumbnail", EDITED_LIVE_COPY, "double-click current"},
    {"Unlink", EDITED_LIVE_COPY, "click link"},
    {"Link", EDITED_LIVE_COPY "click link; ellipse 180 150 3 3 fill #0000a0; select lc",
     "click link"},
    {"Target the drawing tools", EDITED_LIVE_COPY "isolate none; select none; select lc",
     "click target"},
    {"Make the bounding box", EDITED_LIVE_COPY, "click box"},
    {"Select the bounding box", EDITED_LIVE_COPY "click box; select lc", "click box"},
    {"Add the bounding box to the selection", EDITED_LIVE_COPY "click box; select lc",
     "click box shift"},
    {"The Make button", "select dotted", "click make", false, kMakes},
    {"The Make button with Alt", SIBLING_SWATCH "select kaled", "click make alt", false, kMakes},
    {"Show Clipped", EDITED_LIVE_COPY, "palette-menu \"Show Clipped\""},
    {"New pattern swatch", EDITED_LIVE_COPY, "answer type 4 \"Green dot\"; click new"},
    {"New pattern swatch, cancelled", EDITED_LIVE_COPY, "answer click 2; click new"},
    {"New symbol", LIVE_COPY("starred") "rect 300 200 4 4 fill #000000; select lc",
     "answer type 4 \"Bigger star\"; click new"},
    {"New pattern swatch without the dialog", EDITED_LIVE_COPY, "click new alt"},
    // Documents on disk. Saving asks nothing of the plug-in; a live copy whose last update
    // failed is saved dirty, and updated when the document is opened.
    {"Open",
     EDITED_LIVE_COPY
     "fail \"AI Plugin Group Suite.markPluginArtClean\" 1; move dot 1 1; save sweep.mvd",
     "open sweep.mvd", /*opensDocument=*/true},
};

class CommandSweepTest : public CommandSweep, public ::testing::WithParamInterface<SweptCommand> {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("morvellan-sweep-" + std::to_string(::getpid()) + "-" + testName());
    std::filesystem::create_directories(folder_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    CommandSweep::SetUp();
  }
  void TearDown() override {
    CommandSweep::TearDown();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  static std::string testName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) {
      if (c == '/') c = '-';
    }
    return name;
  }

  std::filesystem::path folder_, previous_;
};

TEST_P(CommandSweepTest, AFailingHostCallCostsTheUserNothing) {
  const int swept = sweep(GetParam());
  EXPECT_GT(swept, 0) << "the command made no call that could fail";
  std::cout << GetParam().name << ": " << swept << " failing calls swept\n";
}

std::string nameOf(const ::testing::TestParamInfo<SweptCommand>& info) {
  std::string name;
  bool upper = true;
  for (const char* c = info.param.name; *c != '\0'; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(UserCommands, CommandSweepTest, ::testing::ValuesIn(kCommands), nameOf);

}  // namespace
}  // namespace refhost::testing
