// Palettes rendered to PNG: the window frame and face, items' display lists at their places,
// greyed disabled items, and colour swatches that show a pattern's or symbol's real art.
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "host/cli/shell.h"
#include "host/document/documents.h"
#include "host/render/palette_renderer.h"
#include "palette_fixture.h"
#include "tests/common/png_picture.h"

namespace refhost::testing {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kFace = 0xD7D7D7;

// Where item 4's swatch (its local rectangle inset by 2) lands in a picture at scale 1.
constexpr int kSwatchLeft = 10 + 2;
constexpr int kSwatchTop = render::kTitleBarHeight + 70 + 2;
constexpr int kSwatchSide = 46;

int channel(uint32_t rgb, int shift) {
  return static_cast<int>((rgb >> shift) & 0xFF);
}

class PaletteRenderTest : public PaletteFixture {
 protected:
  void SetUp() override {
    PaletteFixture::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() /
              ("morvellan-palette-" + std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    palette_ = &createShownPalette();
  }
  void TearDown() override {
    fs::remove_all(folder_);
    PaletteFixture::TearDown();
  }

  // Runs shell lines against the host, each of which must succeed.
  void shell(const std::string& lines) {
    std::ostringstream out;
    std::ostringstream err;
    Shell session(host(), out, err);
    std::istringstream script(lines);
    ASSERT_TRUE(session.runScript(script, "setup")) << err.str();
  }
  PatternHandle pattern(const std::string& name, bool symbol = false) {
    const Pattern* found =
        host().documents().findPatternNamed(*host().documents().current(), name, symbol);
    EXPECT_NE(found, nullptr) << name;
    return found != nullptr ? found->handle : 0;
  }
  fs::path render(const std::string& name, double scale = 1) {
    const fs::path file = folder_ / name;
    renderPalette(host(), *palette_, file, scale);
    return file;
  }
  // The swatch's pixel at (x, y) of its own rectangle.
  uint32_t swatchPixel(const PngPicture& picture, int x, int y) {
    return picture.pixel(kSwatchLeft + x, kSwatchTop + y);
  }

  Dialog* palette_ = nullptr;
  fs::path folder_;
};

TEST_F(PaletteRenderTest, TheFrameTheFaceAndTheItemsLandWhereTheyBelong) {
  const PngPicture picture(render("palette.png"));
  ASSERT_TRUE(picture.readable());
  EXPECT_EQ(picture.width(), 180);
  EXPECT_EQ(picture.height(), 130 + render::kTitleBarHeight);
  // A dark title bar above the face.
  const uint32_t title = picture.pixel(100, 2);
  EXPECT_LT(channel(title, 16), 0x60);
  EXPECT_EQ(picture.pixel(170, 125), kFace);
  // The blue icon of the picture button, centred in it.
  EXPECT_EQ(picture.pixel(95, render::kTitleBarHeight + 20), kBlue);
  // The green mark the draw procedure put at the right of item 3.
  EXPECT_EQ(picture.pixel(10 + 91, render::kTitleBarHeight + 40 + 10), 0x00A000u);
}

TEST_F(PaletteRenderTest, DisabledItemsAreGreyed) {
  itemSuite().setDisabledPictureId(palette_->item(PROBE_PICTURE)->ref, 0, nullptr);
  itemSuite().enable(palette_->item(PROBE_PICTURE)->ref, 0);
  const PngPicture picture(render("disabled.png"));
  const uint32_t greyed = picture.pixel(95, render::kTitleBarHeight + 20);
  EXPECT_NE(greyed, kBlue);
  EXPECT_GT(channel(greyed, 16), 0x60);
  EXPECT_GT(channel(greyed, 0), channel(greyed, 16));  // still bluish
}

TEST_F(PaletteRenderTest, ColourSwatchesShowRgbAndNoPaint) {
  state().swatch = colorOfKind(HOST_COLOR_RGB);
  state().swatch.blue = 1;
  {
    const PngPicture picture(render("rgb.png"));
    EXPECT_EQ(swatchPixel(picture, 5, 5), kBlue);
    EXPECT_EQ(swatchPixel(picture, 40, 40), kBlue);
  }
  state().swatch = colorOfKind(HOST_COLOR_NONE);
  {
    const PngPicture picture(render("none.png"));
    EXPECT_EQ(swatchPixel(picture, 8, 8), kWhite);
    // The red diagonal runs from the bottom left to the top right.
    const uint32_t middle = swatchPixel(picture, kSwatchSide / 2, kSwatchSide / 2);
    EXPECT_GT(channel(middle, 16), 0xC0);
    EXPECT_LT(channel(middle, 8), 0x80);
  }
}

TEST_F(PaletteRenderTest, APatternSwatchShowsItsArtTheWayUpItLiesOnThePage) {
  shell(
      "new\n"
      "rect 0 10 20 10 fill #ff0000 stroke none as upper\n"
      "rect 0 0 20 10 fill #0000ff stroke none as lower\n"
      "pattern Halves from upper lower\n"
      "symbol Pair from upper lower\n");
  for (const auto& [handle, what] :
       {std::pair{pattern("Halves"), "pattern"}, std::pair{pattern("Pair", true), "symbol"}}) {
    state().swatch = colorOfKind(HOST_COLOR_PATTERN, handle);
    const PngPicture picture(render(std::string(what) + ".png"));
    EXPECT_EQ(swatchPixel(picture, 23, 5), kRed) << what;
    EXPECT_EQ(swatchPixel(picture, 23, 40), kBlue) << what;
  }
}

TEST_F(PaletteRenderTest, APatternSwatchShowsOnlyItsTileScaledToFitAndCentred) {
  // A tile twice as wide as high: the unpainted rectangle, which the pattern gets at the back.
  shell(
      "new\n"
      "rect 0 0 20 10 fill none stroke none as tile\n"
      "rect 0 0 20 10 fill #ff0000 stroke none as inside\n"
      "rect 0 10 20 10 fill #0000ff stroke none as outside\n"
      "pattern Band from outside inside tile\n");
  state().swatch = colorOfKind(HOST_COLOR_PATTERN, pattern("Band"));
  const PngPicture picture(render("band.png"));
  // 46 wide and 23 high, from 11.5 to 34.5 down the swatch: white above and below.
  EXPECT_EQ(swatchPixel(picture, 23, 23), kRed);
  EXPECT_EQ(swatchPixel(picture, 2, 23), kRed);
  EXPECT_EQ(swatchPixel(picture, 23, 5), kWhite);
  EXPECT_EQ(swatchPixel(picture, 23, 41), kWhite);
}

TEST_F(PaletteRenderTest, PicturesAreDeterministicAndScale) {
  state().swatch = colorOfKind(HOST_COLOR_RGB);
  state().swatch.red = 1;
  const fs::path first = render("first.png");
  const fs::path second = render("second.png");
  auto bytes = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  EXPECT_EQ(bytes(first), bytes(second));

  const PngPicture doubled(render("doubled.png", 2));
  EXPECT_EQ(doubled.width(), 360);
  EXPECT_EQ(doubled.height(), 2 * (130 + render::kTitleBarHeight));
  EXPECT_EQ(doubled.pixel(2 * (kSwatchLeft + 23), 2 * (kSwatchTop + 23)), kRed);

  for (double scale : {0.5, 9.0, 0.0}) {
    EXPECT_THROW(render("bad.png", scale), std::runtime_error) << scale;
  }
  EXPECT_FALSE(fs::exists(folder_ / "bad.png"));
}

}  // namespace
}  // namespace refhost::testing
