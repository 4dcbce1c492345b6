// Clicks on palette items: the track procedure sees the press and the release with the modifier
// keys, a completed click notifies the item, and clicks the application would not allow are
// refused without reaching the plug-in.
#include <functional>

#include "host/ui/user_action_error.h"
#include "palette_fixture.h"

namespace refhost::testing {
namespace {

using Lines = std::vector<std::string>;

// The fixture adds nothing, so each test starts from PaletteFixture's started host with the probe
// plug-in attached and its log empty.
class PaletteClicksTest : public PaletteFixture {};

TEST_F(PaletteClicksTest, PressAndReleaseAreTrackedWithTheModifierKeysThenTheItemIsNotified) {
  Dialog& palette = createShownPalette();
  // Each modifier mask is paired with the line the probe logs for it. The names appear in the
  // order shift, alt, ctrl whatever bits are set, so CTRL | ALT logs "track 1 alt ctrl".
  const struct {
    int32_t modifiers;
    const char* tracked;
  } cases[] = {
      {0, "track 1"},
      {ADM_MODIFIER_SHIFT, "track 1 shift"},
      {ADM_MODIFIER_ALT, "track 1 alt"},
      {ADM_MODIFIER_CTRL | ADM_MODIFIER_ALT, "track 1 alt ctrl"},
      {ADM_MODIFIER_SHIFT | ADM_MODIFIER_ALT | ADM_MODIFIER_CTRL, "track 1 shift alt ctrl"},
  };
  for (const auto& c : cases) {
    // The log is cleared for each case, so the expectation below sees only this case's click.
    clearLog();
    clickItem(host(), palette, PROBE_BUTTON, c.modifiers);
    // One click gives two track lines, the press and then the release, each carrying the same
    // modifiers, followed by the notification. The mask is streamed so that a failure names its
    // case.
    EXPECT_EQ(log(), (Lines{c.tracked, c.tracked, "notify 1"})) << c.modifiers;
  }
}

TEST_F(PaletteClicksTest, AReleaseTheTrackProcedureDoesNotCompleteNotifiesNothing) {
  Dialog& palette = createShownPalette();
  // With trackRefuses set, the track procedure does not complete the release. Both track lines are
  // still logged, but no "notify" line follows.
  state().trackRefuses = 1;
  clickItem(host(), palette, PROBE_BUTTON, ADM_MODIFIER_SHIFT);
  EXPECT_EQ(log(), (Lines{"track 1 shift", "track 1 shift"}));
}

TEST_F(PaletteClicksTest, WithoutATrackProcedureTheDefaultTrackingCompletesTheClick) {
  Dialog& palette = createShownPalette();
  // The picture button has no track procedure of its own, so no track lines appear. The host's
  // default tracking completes the click alone, and the item is still notified.
  clickItem(host(), palette, PROBE_PICTURE, ADM_MODIFIER_ALT);
  EXPECT_EQ(log(), Lines{"notify 2"});
}

TEST_F(PaletteClicksTest, ClicksTheApplicationWouldNotAllowAreRefused) {
  Dialog& palette = createShownPalette();
  const AdmItemSuite& items = itemSuite();
  const ItemRef button = palette.item(PROBE_BUTTON)->ref;
  // Each case's before puts the palette or item into a state the application refuses, and its
  // after undoes it, so every case starts from a shown palette with an enabled, visible button.
  // reason is a piece of the error's message.
  const struct {
    const char* what;
    std::function<void()> before;
    std::function<void()> after;
    int32_t item;
    const char* reason;
  } cases[] = {
      {"hidden palette", [&] { closePalette(host(), palette); },
       [&] { showPalette(host(), palette); }, PROBE_BUTTON, "is hidden"},
      {"hidden item", [&] { items.show(button, 0); }, [&] { items.show(button, 1); }, PROBE_BUTTON,
       "item 1 is hidden"},
      {"disabled item", [&] { items.enable(button, 0); }, [&] { items.enable(button, 1); },
       PROBE_BUTTON, "item 1 is disabled"},
      {"menu item", [] {}, [] {}, ADM_DIALOG_MENU_ITEM, "choose one of its entries"},
      {"no such item", [] {}, [] {}, 42, "has no item 42"},
  };
  for (const auto& c : cases) {
    // before runs ahead of clearLog, so anything logged while hiding or closing does not count
    // against the case.
    c.before();
    clearLog();
    try {
      clickItem(host(), palette, c.item);
      // This line is reached only when clickItem returned instead of throwing.
      ADD_FAILURE() << c.what << ": the click was not refused";
    } catch (const UserActionError& refused) {
      EXPECT_NE(std::string(refused.what()).find(c.reason), std::string::npos)
          << c.what << ": " << refused.what();
    }
    // A refused click must not reach the plug-in at all, so its log stays empty.
    EXPECT_TRUE(log().empty()) << c.what;
    c.after();
  }
  // With every case undone, an ordinary click logs three lines again (press, release, notify),
  // which shows that each after restored the button.
  clearLog();
  clickItem(host(), palette, PROBE_BUTTON);
  EXPECT_EQ(log().size(), 3u);
}

TEST_F(PaletteClicksTest, TheDefaultTrackingCompletesOnlyTheReleaseOfAnEnabledItem) {
  Dialog& palette = createShownPalette();
  DialogItem& picture = *palette.item(PROBE_PICTURE);
  const struct {
    MouseEvent::Kind kind;
    bool enabled;
    bool completes;
  } cases[] = {
      {MouseEvent::Kind::Press, true, false},
      {MouseEvent::Kind::Release, true, true},
      {MouseEvent::Kind::Release, false, false},
  };
  for (const auto& c : cases) {
    // enabled is set on the host's item directly, without the item suite.
    picture.enabled = c.enabled;
    // track answers whether the event completes the click. Of the three cases, only a release on
    // an enabled item does.
    EXPECT_EQ(dialogs().track(picture, MouseEvent{c.kind, 0, 1}), c.completes);
  }
}

TEST_F(PaletteClicksTest, ATrackerIsStaleAfterItsCall) {
  Dialog& palette = createShownPalette();
  clickItem(host(), palette, PROBE_BUTTON, ADM_MODIFIER_SHIFT);
  const auto& trackers =
      *acquire<AdmTrackerSuite>(ADM_TRACKER_SUITE_NAME, ADM_TRACKER_SUITE_VERSION);
  // lastTracker is the tracker the probe received during the click. Once that call has returned,
  // the tracker answers false even though shift was held, and the use is logged as a misuse. take
  // removes the entry, so TearDown's empty-misuse check still passes.
  EXPECT_FALSE(trackers.testModifier(state().lastTracker, ADM_MODIFIER_SHIFT));
  EXPECT_EQ(host().misuses().take("ADM Tracker Suite.testModifier"), 1u);
  EXPECT_FALSE(itemSuite().defaultTrack(palette.item(PROBE_BUTTON)->ref, state().lastTracker));
  EXPECT_EQ(host().misuses().take("ADM Item Suite.defaultTrack"), 1u);
}

TEST_F(PaletteClicksTest, AnInjectedFaultInTheTrackerReadsAsAKeyNotHeld) {
  Dialog& palette = createShownPalette();
  // With testModifier failing with HOST_ERR_INTERNAL, the probe reads shift as not held. Both
  // track lines drop "shift", and the click still completes and notifies.
  host().faults().failFrom(ADM_TRACKER_SUITE_NAME, "testModifier", 1, HOST_ERR_INTERNAL);
  clickItem(host(), palette, PROBE_BUTTON, ADM_MODIFIER_SHIFT);
  EXPECT_EQ(log(), (Lines{"track 1", "track 1", "notify 1"}));
}

}  // namespace
}  // namespace refhost::testing
