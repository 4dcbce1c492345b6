// Drawing palette items: what draw procedures record through their drawer, the host's default
// look of items, icons and their holders, colour swatches, and drawers, ports and icons used
// after their time.
#include <algorithm>
#include <functional>

#include "host/document/documents.h"
#include "palette_fixture.h"

namespace refhost::testing {
namespace {

using Kind = DrawOp::Kind;

// A draw procedure of the test's own, for calls the probe plug-in gets right.
std::function<void(ItemRef, DrawerRef)> gDraw;
// drawByTest is a plain function, so it can be installed as an item's draw procedure. It forwards
// to gDraw, which lets each test supply a capturing lambda. gDraw must be set before a paint
// reaches this function.
void HOST_API drawByTest(ItemRef item, DrawerRef drawer) {
  gDraw(item, drawer);
}

class PaletteDrawingTest : public PaletteFixture {
 protected:
  // Runs after the base SetUp has started the host. The palette is created and shown, and the
  // suites are acquired once for every test.
  void SetUp() override {
    PaletteFixture::SetUp();
    palette_ = &createShownPalette();
    drawer_ = acquire<AdmDrawerSuite>(ADM_DRAWER_SUITE_NAME, ADM_DRAWER_SUITE_VERSION);
    icons_ = acquire<AdmIconSuite>(ADM_ICON_SUITE_NAME, ADM_ICON_SUITE_VERSION);
    drawArt_ = acquire<DrawArtSuite>(DRAW_ART_SUITE_NAME, DRAW_ART_SUITE_VERSION);
  }
  void TearDown() override {
    // Clearing gDraw keeps a lambda that captures one test's locals from remaining in the global
    // for the next test.
    gDraw = nullptr;
    PaletteFixture::TearDown();
  }
  // The item is dereferenced unchecked, so id must name an item of the palette.
  DialogItem& item(int32_t id) { return *palette_->item(id); }
  // Paints the item with the test's draw procedure, and answers what it drew.
  const DisplayList& drawWith(int32_t id, std::function<void(ItemRef, DrawerRef)> draw) {
    gDraw = std::move(draw);
    // The test's procedure is installed before the paint, so this paint records what the lambda
    // drew. The returned reference is the item's own list, which holds whatever the latest paint
    // recorded.
    EXPECT_EQ(itemSuite().setDrawProc(item(id).ref, drawByTest), HOST_NO_ERR);
    paintPalette(host(), *palette_);
    return item(id).drawn;
  }

  Dialog* palette_ = nullptr;
  const AdmDrawerSuite* drawer_ = nullptr;
  const AdmIconSuite* icons_ = nullptr;
  const DrawArtSuite* drawArt_ = nullptr;
};

TEST_F(PaletteDrawingTest, ADrawProcedureRecordsWhatItDrewInItsItemsPixels) {
  // The probe's own draw procedure recorded this list when createShownPalette showed the palette.
  const DisplayList& drawn = item(PROBE_DRAWN).drawn;
  ASSERT_EQ(drawn.size(), 4u);
  const HostPixelRect local{0, 0, 100, 20};
  EXPECT_EQ(drawn[0].kind, Kind::Clear);
  EXPECT_EQ(drawn[1].kind, Kind::RecessedFrame);
  for (int i : {0, 1}) {
    // Rects are in item-local pixels: the clear and the frame end at 100 by 20, the item's own
    // size.
    EXPECT_EQ(drawn[i].rect.right, local.right);
    EXPECT_EQ(drawn[i].rect.bottom, local.bottom);
  }
  EXPECT_EQ(drawn[2].kind, Kind::Text);
  EXPECT_EQ(drawn[2].text, "drawn by 3");
  EXPECT_EQ(drawn[2].font, ADM_FONT_PALETTE);
  EXPECT_EQ(drawn[2].color, ADM_COLOR_BLACK);
  EXPECT_FALSE(drawn[2].centred);
  EXPECT_EQ(drawn[3].kind, Kind::Picture);
  EXPECT_EQ(drawn[3].pictureId, PROBE_MARK_ID);
  EXPECT_EQ(drawn[3].rect.left, 82);
  ASSERT_TRUE(drawn[3].image);
  // 6 by 4 is the size the mark icon loads at in
  // IconsLoadByNumberOrNameAndAreCountedUntilDestroyed.
  EXPECT_EQ(drawn[3].image->width, 6);
  EXPECT_EQ(drawn[3].image->height, 4);
  EXPECT_EQ(item(PROBE_DRAWN).drawnTexts(), std::vector<std::string>{"drawn by 3"});
}

TEST_F(PaletteDrawingTest, TheDefaultDrawingIsTheHostsLookOfTheItem) {
  const AdmItemSuite& items = itemSuite();
  // Fields left out of a case take the defaults: no text, picture 0, and no flags.
  struct Expected {
    Kind kind;
    std::string text;
    int32_t pictureId = 0;
    bool centred = false;
    bool greyed = false;
    bool disabledLook = false;
  };
  const struct {
    const char* what;
    int32_t item;
    std::function<void()> change;
    std::vector<Expected> ops;
  } cases[] = {
      {"text button", PROBE_BUTTON, [] {}, {{Kind::RaisedFrame, ""}, {Kind::Text, "Go", 0, true}}},
      {"static text", PROBE_LABEL, [] {}, {{Kind::Text, "Label"}}},
      {"picture button",
       PROBE_PICTURE,
       [] {},
       {{Kind::RaisedFrame, ""}, {Kind::Picture, "", PROBE_ICON_ID}}},
      {"disabled picture button",
       PROBE_PICTURE,
       [&] { items.enable(item(PROBE_PICTURE).ref, 0); },
       {{Kind::RaisedFrame, ""}, {Kind::Picture, "", -16012, false, false, true}}},
      {"disabled without a disabled picture",
       PROBE_PICTURE,
       [&] { items.setDisabledPictureId(item(PROBE_PICTURE).ref, 0, nullptr); },
       {{Kind::RaisedFrame, ""}, {Kind::Picture, "", PROBE_ICON_ID, false, true}}},
  };
  for (const auto& c : cases) {
    c.change();
    paintPalette(host(), *palette_);
    const DisplayList& drawn = item(c.item).drawn;
    // The ASSERT stops the case before the loop below could index past c.ops.
    ASSERT_EQ(drawn.size(), c.ops.size()) << c.what;
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].kind, c.ops[i].kind) << c.what << " " << i;
      EXPECT_EQ(drawn[i].text, c.ops[i].text) << c.what << " " << i;
      EXPECT_EQ(drawn[i].pictureId, c.ops[i].pictureId) << c.what << " " << i;
      EXPECT_EQ(drawn[i].centred, c.ops[i].centred) << c.what << " " << i;
      EXPECT_EQ(drawn[i].greyed, c.ops[i].greyed) << c.what << " " << i;
      EXPECT_EQ(drawn[i].disabledLook, c.ops[i].disabledLook) << c.what << " " << i;
    }
  }
}

TEST_F(PaletteDrawingTest, HiddenItemsAreNotPainted) {
  const int paints = item(PROBE_DRAWN).paints;
  itemSuite().show(item(PROBE_DRAWN).ref, 0);
  clearLog();
  paintPalette(host(), *palette_);
  // A hidden item is skipped: its paint count is unchanged, and the only line logged is "draw 4".
  EXPECT_EQ(item(PROBE_DRAWN).paints, paints);
  EXPECT_EQ(log(), std::vector<std::string>{"draw 4"});
}

TEST_F(PaletteDrawingTest, DrawersAndPortsLiveForOneCall) {
  // lastDrawer is the drawer the probe received while the palette was first painted. Used after
  // that call, it is refused and logged once for each call.
  const DrawerRef stale = state().lastDrawer;
  ASSERT_NE(stale, 0u);
  const HostPixelRect rect{0, 0, 4, 4};
  EXPECT_EQ(drawer_->clearRect(stale, &rect), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("ADM Drawer Suite.clearRect"), 1u);
  EXPECT_EQ(itemSuite().defaultDraw(item(PROBE_DRAWN).ref, stale), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("ADM Item Suite.defaultDraw"), 1u);

  // The port is taken from a live drawer inside a draw call, but used after that call has
  // returned. Every other field of data is valid, so the stale port is what the swatch refuses.
  PortRef port = 0;
  drawWith(PROBE_LABEL, [&](ItemRef, DrawerRef drawer) { drawer_->getPortRef(drawer, &port); });
  DrawColorData data{};
  data.port = port;
  data.style = DRAW_COLOR_STYLE_SWATCH;
  data.color.kind = HOST_COLOR_NONE;
  data.rect = HostRect{0, 0, 4, 4};
  EXPECT_EQ(drawArt_->drawColorSwatch(&data), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("AI Draw Art Suite.drawColorSwatch"), 1u);
}

TEST_F(PaletteDrawingTest, DrawerCallsTheHostCannotDoAreMisuses) {
  IconRef destroyed = 0;
  // The icon is loaded and then destroyed, so drawIconCentered below receives a ref that is no
  // longer alive.
  ASSERT_EQ(icons_->getFromResource(plugin().ref, nullptr, PROBE_ICON_ID, &destroyed), HOST_NO_ERR);
  ASSERT_EQ(icons_->destroy(destroyed), HOST_NO_ERR);
  const HostPixelRect good{0, 0, 10, 10};
  // Its left is greater than its right.
  const HostPixelRect inverted{10, 0, 0, 10};
  struct Call {
    const char* name;
    std::function<HostErr(DrawerRef)> call;
  };
  const Call calls[] = {
      {"setColor", [&](DrawerRef d) { return drawer_->setColor(d, 5); }},
      {"setFont", [&](DrawerRef d) { return drawer_->setFont(d, 1); }},
      {"setDrawMode", [&](DrawerRef d) { return drawer_->setDrawMode(d, 1); }},
      {"drawTextLeft", [&](DrawerRef d) { return drawer_->drawTextLeft(d, nullptr, &good); }},
      {"clearRect", [&](DrawerRef d) { return drawer_->clearRect(d, &inverted); }},
      {"drawRecessedRect", [&](DrawerRef d) { return drawer_->drawRecessedRect(d, nullptr); }},
      {"drawIconCentered",
       [&](DrawerRef d) { return drawer_->drawIconCentered(d, destroyed, &good); }},
      {"getPortRef", [&](DrawerRef d) { return drawer_->getPortRef(d, nullptr); }},
  };
  std::vector<HostErr> results;
  // The calls run inside a live draw call, so the drawer is valid and only the arguments can be at
  // fault.
  const DisplayList& drawn = drawWith(PROBE_LABEL, [&](ItemRef, DrawerRef drawer) {
    for (const Call& call : calls) results.push_back(call.call(drawer));
  });
  // No refused call records anything in the item's display list.
  EXPECT_TRUE(drawn.empty());
  ASSERT_EQ(results.size(), std::size(calls));
  for (size_t i = 0; i < results.size(); ++i) {
    EXPECT_EQ(results[i], HOST_ERR_BAD_PARAMETER) << calls[i].name;
    // Each misuse is logged under its suite-qualified name and is taken exactly once.
    EXPECT_EQ(host().misuses().take(std::string("ADM Drawer Suite.") + calls[i].name), 1u)
        << calls[i].name;
  }
}

TEST_F(PaletteDrawingTest, IconsLoadByNumberOrNameAndAreCountedUntilDestroyed) {
  // Before any load, the plug-in holds one icon, its own mark.
  const size_t held = dialogs().icons().heldBy(plugin().ref);  // the plug-in's own mark
  EXPECT_EQ(held, 1u);
  const struct {
    const char* name;
    int32_t id;
    int32_t width;
    int32_t height;
  } cases[] = {
      {nullptr, PROBE_ICON_ID, 8, 8}, {"", PROBE_MARK_ID, 6, 4}, {PROBE_MARK_NAME, 0, 6, 4}};
  std::vector<IconRef> loaded;
  for (const auto& c : cases) {
    IconRef icon = 0;
    ASSERT_EQ(icons_->getFromResource(plugin().ref, c.name, c.id, &icon), HOST_NO_ERR) << c.id;
    int32_t width = 0;
    int32_t height = 0;
    EXPECT_EQ(icons_->getSize(icon, &width, &height), HOST_NO_ERR);
    EXPECT_EQ(width, c.width) << c.id;
    EXPECT_EQ(height, c.height) << c.id;
    loaded.push_back(icon);
  }
  // Every successful load adds one to the count, even for a resource already held.
  EXPECT_EQ(dialogs().icons().heldBy(plugin().ref), held + 3);

  // Starting from 9 shows that a failed load writes 0 into the result.
  IconRef missing = 9;
  EXPECT_EQ(icons_->getFromResource(plugin().ref, nullptr, 999, &missing), HOST_ERR_NO_RESOURCE);
  EXPECT_EQ(missing, 0u);
  EXPECT_EQ(icons_->getFromResource(plugin().ref, "NOT_THERE", 0, &missing), HOST_ERR_NO_RESOURCE);
  EXPECT_EQ(icons_->getFromResource(plugin().ref, nullptr, PROBE_BITMAP_ID, &missing),
            HOST_ERR_NO_RESOURCE);  // a bitmap is not an icon

  for (IconRef icon : loaded) EXPECT_EQ(icons_->destroy(icon), HOST_NO_ERR);
  // Destroying the three loaded icons brings the count back to where it began.
  EXPECT_EQ(dialogs().icons().heldBy(plugin().ref), held);
  int32_t width = 0;
  int32_t height = 0;
  EXPECT_EQ(icons_->getSize(loaded[0], &width, &height), HOST_ERR_BAD_PARAMETER);
  // The ref is already destroyed, so a second destroy is refused like getSize is.
  EXPECT_EQ(icons_->destroy(loaded[0]), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("ADM Icon Suite.getSize"), 1u);
  EXPECT_EQ(host().misuses().take("ADM Icon Suite.destroy"), 1u);
  // A plug-in ref of 0 is refused and logged.
  EXPECT_EQ(icons_->getFromResource(0, nullptr, PROBE_ICON_ID, &missing), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("ADM Icon Suite.getFromResource"), 1u);
}

TEST_F(PaletteDrawingTest, ColourSwatchesRecordTheirColour) {
  Document& document = host().documents().create("Swatches");
  Pattern& pattern = host().documents().newPattern(document);
  const struct {
    HostColor color;
    PatternHandle pattern;
  } cases[] = {
      {colorOfKind(HOST_COLOR_RGB), 0},
      {colorOfKind(HOST_COLOR_NONE), 0},
      {colorOfKind(HOST_COLOR_PATTERN, pattern.handle), pattern.handle},
  };
  for (const auto& c : cases) {
    // The probe draws the colour it finds in state().swatch, so each paint draws the case's
    // colour. Only the pattern case carries a pattern handle.
    state().swatch = c.color;
    paintPalette(host(), *palette_);
    const DisplayList& drawn = item(PROBE_SWATCH).drawn;
    ASSERT_EQ(drawn.size(), 2u) << c.color.kind;
    EXPECT_EQ(drawn[0].kind, Kind::RecessedFrame);
    EXPECT_EQ(drawn[1].kind, Kind::Swatch);
    EXPECT_EQ(drawn[1].colorKind, c.color.kind);
    EXPECT_EQ(drawn[1].pattern, c.pattern);
    // The swatch area is the same in every case: left 2, bottom 48.
    EXPECT_EQ(drawn[1].area.left, 2);
    EXPECT_EQ(drawn[1].area.bottom, 48);
  }

  // A pattern that is gone is a misuse of the plug-in that draws it.
  host().documents().deletePattern(pattern);
  clearLog();
  // state().swatch still holds the pattern colour from the last case. The frame is recorded, the
  // swatch is refused, one misuse is logged, and the probe logs the error it received.
  paintPalette(host(), *palette_);
  EXPECT_EQ(item(PROBE_SWATCH).drawn.size(), 1u);
  EXPECT_EQ(host().misuses().take("AI Draw Art Suite.drawColorSwatch"), 1u);
  const std::vector<std::string> lines = log();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "swatch error " + std::to_string(HOST_ERR_BAD_PARAMETER)),
            lines.end());
}

TEST_F(PaletteDrawingTest, ColourSwatchesRefuseWhatCannotBeDrawn) {
  std::vector<HostErr> results;
  drawWith(PROBE_LABEL, [&](ItemRef, DrawerRef drawer) {
    DrawColorData data{};
    drawer_->getPortRef(drawer, &data.port);
    data.style = DRAW_COLOR_STYLE_SWATCH;
    data.color.kind = HOST_COLOR_RGB;
    data.rect = HostRect{0, 0, 10, 10};
    // Each variant changes one field of otherwise valid data: an unknown style, an unknown colour
    // kind, a rect with its top below its bottom, and a right edge of 1e30. A null pointer follows
    // as a fifth call.
    DrawColorData badStyle = data;
    badStyle.style = 1;
    DrawColorData badKind = data;
    badKind.color.kind = 3;
    DrawColorData upsideDown = data;
    upsideDown.rect = HostRect{0, 10, 10, 0};
    DrawColorData huge = data;
    huge.rect.right = 1e30f;
    for (const DrawColorData* d : {&badStyle, &badKind, &upsideDown, &huge}) {
      results.push_back(drawArt_->drawColorSwatch(d));
    }
    results.push_back(drawArt_->drawColorSwatch(nullptr));
  });
  // All five calls are refused and logged, and nothing reaches the label's display list.
  EXPECT_EQ(results, std::vector<HostErr>(5, HOST_ERR_BAD_PARAMETER));
  EXPECT_EQ(host().misuses().take("AI Draw Art Suite.drawColorSwatch"), 5u);
  EXPECT_TRUE(item(PROBE_LABEL).drawn.empty());
}

}  // namespace
}  // namespace refhost::testing
