// Timers on palette items: they run out on the host's virtual clock, a further press of their
// item aborts them, and they go with their palette.
#include "host/ui/palette_actions.h"
#include "palette_fixture.h"

namespace refhost::testing {
namespace {

using Lines = std::vector<std::string>;

// The probe starts a 250 ms timer on each click of its picture button.
class PaletteTimersTest : public PaletteFixture {
 protected:
  Dialog& palette() {
    state().timerOnClick = 1;
    return createShownPalette();
  }
  // What the plug-in logged of its notifications and timers (the tracking left out).
  Lines events() {
    Lines found;
    for (const std::string& line : log()) {
      if (line.rfind("track", 0) != 0) found.push_back(line);
    }
    clearLog();
    return found;
  }
};

TEST_F(PaletteTimersTest, ATimerRunsOutOnceItsTimeHasPassed) {
  Dialog& probe = palette();
  clickItem(host(), probe, PROBE_PICTURE);
  EXPECT_EQ(events(), (Lines{"notify 2"}));
  waitFor(host(), 249);
  EXPECT_EQ(events(), Lines{}) << "not yet";
  waitFor(host(), 1);
  EXPECT_EQ(events(), (Lines{"timer 2 fired"}));
  waitFor(host(), 1000);
  EXPECT_EQ(events(), Lines{}) << "a timer fires once";
  EXPECT_EQ(dialogs().clock(), 1250u);
}

TEST_F(PaletteTimersTest, TheSecondPressOfADoubleClickAbortsTheTimerOfTheFirst) {
  Dialog& probe = palette();
  doubleClickItem(host(), probe, PROBE_PICTURE);
  EXPECT_EQ(events(), (Lines{"notify 2", "timer 2 aborted", "notify 2"}));
  waitFor(host(), 250);
  EXPECT_EQ(events(), (Lines{"timer 2 fired"})) << "the second click's own timer";
}

TEST_F(PaletteTimersTest, APressOfAnotherItemLeavesTheTimerRunning) {
  Dialog& probe = palette();
  clickItem(host(), probe, PROBE_PICTURE);
  clickItem(host(), probe, PROBE_BUTTON);
  EXPECT_EQ(events(), (Lines{"notify 2", "notify 1"}));
  waitFor(host(), 300);
  EXPECT_EQ(events(), (Lines{"timer 2 fired"}));
}

TEST_F(PaletteTimersTest, TimersRunOutInTheOrderTheyAreDue) {
  Dialog& probe = palette();
  clickItem(host(), probe, PROBE_PICTURE);  // due at 250
  waitFor(host(), 100);
  events();
  // A timer the test starts on the other button, due at 150, and one due at 300; each notes
  // the clock it ran out at.
  static Lines fired;
  fired.clear();
  const auto note = [](ItemRef, TimerRef) {
    fired.push_back(std::to_string(Host::current().dialogs().clock()));
  };
  const ItemRef button = paletteItem(probe, PROBE_BUTTON).ref;
  TimerRef late = 0;
  TimerRef early = 0;
  ASSERT_EQ(itemSuite().createTimer(button, 200, 0, note, nullptr, &late), HOST_NO_ERR);
  ASSERT_EQ(itemSuite().createTimer(button, 50, 0, note, nullptr, &early), HOST_NO_ERR);
  waitFor(host(), 1000);
  EXPECT_EQ(fired, (Lines{"150", "300"}));
  EXPECT_EQ(events(), (Lines{"timer 2 fired"}));
  EXPECT_EQ(itemSuite().abortTimer(button, early), HOST_ERR_BAD_PARAMETER) << "it ran out already";
}

TEST_F(PaletteTimersTest, AStoppedTimerCallsNeitherProcedure) {
  Dialog& probe = palette();
  static int calls = 0;
  calls = 0;
  const ItemRef button = paletteItem(probe, PROBE_BUTTON).ref;
  TimerRef timer = 0;
  ASSERT_EQ(itemSuite().createTimer(
                button, 10, ADM_ACTION_BUTTON_DOWN, [](ItemRef, TimerRef) { ++calls; },
                [](ItemRef, TimerRef, uint32_t) { ++calls; }, &timer),
            HOST_NO_ERR);
  EXPECT_EQ(itemSuite().abortTimer(paletteItem(probe, PROBE_PICTURE).ref, timer),
            HOST_ERR_BAD_PARAMETER)
      << "a timer of another item";
  EXPECT_EQ(itemSuite().abortTimer(button, timer), HOST_NO_ERR);
  clickItem(host(), probe, PROBE_BUTTON);
  waitFor(host(), 100);
  EXPECT_EQ(calls, 0);
}

TEST_F(PaletteTimersTest, ATimerGoesWithItsPalette) {
  clickItem(host(), palette(), PROBE_PICTURE);
  ASSERT_EQ(send(PROBE_DESTROY), HOST_NO_ERR);
  clearLog();
  waitFor(host(), 1000);
  EXPECT_EQ(events(), Lines{});
}

}  // namespace
}  // namespace refhost::testing
