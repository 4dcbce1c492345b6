// Resources read from a real library file: the plug-in's resources compiled into a library by the
// build, as built and stripped (its dialogs, strings, pictures, menu and icons); and files that
// hold no readable resources.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "host/plugins/bitmap_resource.h"
#include "host/plugins/dialog_resource.h"
#include "host/plugins/icon_resource.h"
#include "host/plugins/menu_resource.h"
#include "host/plugins/plugin_property_list.h"
#include "host/plugins/resource_file.h"
#include "host_types.h"
#include "resource_test_support.h"

#ifndef MORVELLAN_RESOURCE_FIXTURE
#error "MORVELLAN_RESOURCE_FIXTURE must name the library built with the plug-in's resources"
#endif

namespace refhost {
namespace {

// Each parameter suffix, "" or ".stripped", is appended to this path, so both the built and the
// stripped library are opened.
const std::filesystem::path kFixture = MORVELLAN_RESOURCE_FIXTURE;

class PluginResources : public ::testing::TestWithParam<const char*> {
 protected:
  // Every test opens its own copy, and a failed open throws before the test body runs.
  ResourceFile file_ = ResourceFile::open(kFixture.string() + GetParam());
};

TEST_P(PluginResources, PropertyListIsExactlyTheDeclaredBytes) {
  auto data = file_.require(kPropertyListResource, 16000);
  // The raw bytes must match exactly, including the trailing NUL, before parsing is checked on its
  // own.
  EXPECT_EQ(std::vector<std::byte>(data.begin(), data.end()), restest::kMorvellanPropertyList);
  PluginPropertyList list = loadPluginPropertyList(file_);
  // The parsed kind, version 2 and entry point are the 'kind', 'ivrs' and 'wx86' properties of
  // those same bytes.
  EXPECT_EQ(list.kind, HOST_FOURCC('S', 'P', 'E', 'A'));
  EXPECT_EQ(list.interfaceVersion, 2);
  EXPECT_EQ(list.entryPoint, "PluginMain");
  for (const ResourceEntry& e : file_.entries()) EXPECT_EQ(e.language, 1033u);
}

TEST_P(PluginResources, MenuStringList) {
  // Index 0 holds a placeholder, so the real entries start at 1.
  EXPECT_EQ(file_.listString(16001, 0), "<First Mac index is 1>");
  EXPECT_EQ(file_.listString(16001, 1), "Morvellan");
  EXPECT_EQ(file_.listString(16001, 2), "Make");
  EXPECT_EQ(file_.listString(16001, 3), "Release");
}

TEST_P(PluginResources, ErrorStringListPairsEndWithAnEmptyEntry) {
  const std::string memory =
      "The plug-in cannot complete because there isn't enough memory (RAM) available.";
  const std::vector<std::pair<std::string, std::string>> expected{
      {"-108", memory},
      {"271", memory},
      {"@in@", "A symbol definition cannot contain instance(s) of the same symbol."},
      {"NESS", "The plug-in cannot complete because a layer is locked or invisible."},
      {"!sel", "The selection is not valid for this plug-in."},
      {"!MEM", memory},
      {"<Others>", "The plug-in cannot complete because of an unknown error."},
  };
  EXPECT_EQ(file_.listString(16070, 0), "<First Mac index is 1>");
  // Walk the list as a reader does: code texts at odd indexes until an empty one.
  std::vector<std::pair<std::string, std::string>> pairs;
  int32_t index = 1;
  for (; file_.listString(16070, index).value_or("") != ""; index += 2) {
    // value() throws if a code has no message after it, which fails the test.
    pairs.emplace_back(*file_.listString(16070, index), file_.listString(16070, index + 1).value());
  }
  EXPECT_EQ(pairs, expected);
  EXPECT_EQ(file_.listString(16070, index), "");  // present, not merely missing
}

TEST_P(PluginResources, AboutDialog) {
  DialogResource about = loadDialogResource(file_, 16050);
  EXPECT_EQ(about.caption, "About Morvellan");
  EXPECT_TRUE(about.items.empty());
  EXPECT_GT(about.width, 0);
  EXPECT_GT(about.height, 0);
}

TEST_P(PluginResources, ErrorDialog) {
  DialogResource d = loadDialogResource(file_, 16080);
  EXPECT_EQ(d.caption, "Morvellan Error");
  EXPECT_EQ(d.fontName, "MS Sans Serif");
  EXPECT_EQ(d.fontSize, 8);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((std::array{d.width, d.height}), (std::array{232, 124}));

  struct Expected {
    int32_t id;
    const char* type;
    std::array<int32_t, 4> rect;
    const char* text;
    int32_t picture;
    bool isDefault;
  };
  const std::vector<Expected> expected{
      {1, "ADM Text Push Button Type", {159, 90, 50, 14}, "OK", 0, true},
      {2, "ADM Text Static Type", {46, 3, 180, 69}, "", 0, false},
      {3, "ADM Text Static Type", {13, 66, 30, 8}, "", 0, false},
      {0, "ADM Picture Static Type", {10, 6, 20, 20}, "", 32515, false},
  };
  ASSERT_EQ(d.items.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const DialogItemResource& item = d.items[i];
    // Tags any failure with the item index, since all four items share one loop.
    SCOPED_TRACE(i);
    EXPECT_EQ(item.id, expected[i].id);
    EXPECT_EQ(item.typeName, expected[i].type);
    EXPECT_EQ((std::array{item.x, item.y, item.width, item.height}), expected[i].rect);
    EXPECT_EQ(item.text, expected[i].text);
    EXPECT_EQ(item.pictureId, expected[i].picture);
    EXPECT_EQ(item.isDefault, expected[i].isDefault);
  }
}

TEST_P(PluginResources, AboutPicture) {
  BitmapResource picture = loadBitmapResource(file_, 16905);
  EXPECT_EQ(picture.width, 293);
  EXPECT_EQ(picture.height, 313);
  EXPECT_EQ(picture.bitsPerPixel, 24);
  // A picture, not a blank: the pattern and the band give it several distinct colours.
  std::set<std::array<uint8_t, 3>> colours;
  // Sampling every 7th pixel gives 42 columns by 45 rows, about 1,900 samples. More than 8
  // distinct colours rules out a blank or two-tone image.
  for (int32_t y = 0; y < picture.height; y += 7) {
    for (int32_t x = 0; x < picture.width; x += 7) colours.insert(picture.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 8u);
}

TEST_P(PluginResources, PaletteDialogIsEmptyAndOfThePaletteSize) {
  DialogResource d = loadDialogResource(file_, 26100);
  EXPECT_EQ(d.caption, "Morvellan");
  EXPECT_EQ(d.fontName, "MS Sans Serif");
  EXPECT_EQ(d.fontSize, 8);
  EXPECT_TRUE(d.items.empty());
  // Dialog units become pixels at 6/4 across and 13/8 down; the palette is 212 by 161 pixels.
  EXPECT_NEAR(d.width * 6 / 4, 212, 2);
  EXPECT_NEAR(d.height * 13 / 8, 161, 2);
}

TEST_P(PluginResources, PaletteMenuShowsClipped) {
  MenuResource menu = loadMenuResource(file_, 700);
  EXPECT_EQ(menu.title, "Dialog List");
  ASSERT_EQ(menu.entries.size(), 1u);
  EXPECT_EQ(menu.entries[0].command, 0);
  EXPECT_EQ(menu.entries[0].text, "Show Clipped");
}

#if MORVELLAN_PICTURES
uint8_t alphaOf(uint32_t pixel) {
  // Icon pixels keep alpha in the top byte and red, green and blue in the lower three.
  return static_cast<uint8_t>(pixel >> 24);
}

// The opaque colours of an icon.
std::set<uint32_t> opaqueColours(const IconImage& icon) {
  std::set<uint32_t> colours;
  for (uint32_t p : icon.pixels) {
    // Only fully opaque pixels count, so a transparent background adds no colour.
    if (alphaOf(p) == 0xff) colours.insert(p);
  }
  return colours;
}

// How far a colour is from grey: its largest channel less its smallest.
int colourfulness(uint32_t pixel) {
  int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
  // For example, 0xFF8040 gives 255 − 64 = 191, and any grey such as 0x808080 gives 0.
  return std::max({r, g, b}) - std::min({r, g, b});
}
#endif

struct PaletteIcon {
  int32_t id;
  int32_t width;
  int32_t height;
  bool greyed = false;  // a disabled state, drawn without colour
};

// Ids with their expected pixel sizes; the pairs that are checked below must differ from each
// other.
const std::vector<PaletteIcon> kPaletteIcons{
    {5043, 198, 18}, {5044, 32, 32},       {5045, 12, 12}, {5048, 15, 24}, {5049, 15, 24},
    {5050, 12, 12},  {5051, 12, 12},       {5052, 26, 17}, {5054, 26, 17}, {5055, 26, 17, true},
    {5056, 15, 24},  {5057, 15, 24, true}, {5100, 23, 23}, {5101, 23, 23},
};

TEST_P(PluginResources, PaletteIconsHaveTheirSizesAndArtwork) {
  for (const PaletteIcon& expected : kPaletteIcons) {
    SCOPED_TRACE(expected.id);
    IconImage icon = loadIconResource(file_, expected.id);
    EXPECT_EQ((std::array{icon.width, icon.height}), (std::array{expected.width, expected.height}));
#if MORVELLAN_PICTURES
    // Fewer than two opaque colours means the artwork is blank or a flat fill.
    EXPECT_GT(opaqueColours(icon).size(), 1u) << "blank";
    int mostColourful = 0;
    for (uint32_t p : icon.pixels) {
      if (alphaOf(p) == 0xff) mostColourful = std::max(mostColourful, colourfulness(p));
    }
    if (expected.greyed) {
      // In a greyed icon, no opaque pixel's channels may spread by 24 or more.
      EXPECT_LT(mostColourful, 24);
    }
#endif
  }
  // Each state of a button looks different from the others (without pictures, at least its
  // PNG file differs).
  for (auto [a, b] : {std::pair{5048, 5049},
                      {5052, 5054},
                      {5052, 5055},
                      {5054, 5055},
                      {5056, 5057},
                      {5100, 5101}}) {
#if MORVELLAN_PICTURES
    // With pictures the decoded pixels are compared; the alternative branch compares the stored
    // bytes instead.
    EXPECT_NE(loadIconResource(file_, a).pixels, loadIconResource(file_, b).pixels) << a << b;
#else
    const auto bytesOf = [&](int32_t id) {
      const auto data = file_.require(kIconResource, id);
      return std::vector<std::byte>(data.begin(), data.end());
    };
    EXPECT_NE(bytesOf(a), bytesOf(b)) << a << b;
#endif
  }
}

TEST_P(PluginResources, PaletteTabIconsAreFoundByName) {
  // The icon-name resources map each name to the id of its icon.
  EXPECT_EQ(findIconByName(file_, "ID_DIALOG_ICON"), 5100);
  EXPECT_EQ(findIconByName(file_, "ID_DIALOG_ICON_ROLLOVER"), 5101);
#if MORVELLAN_PICTURES
  // The highlighted tab stands out in colour from the tab at rest.
  auto colourOf = [](const IconImage& icon) {
    int most = 0;
    for (uint32_t p : icon.pixels) most = std::max(most, colourfulness(p));
    return most;
  };
  // Transparent pixels count here too, unlike in the artwork check above.
  EXPECT_GT(colourOf(loadIconResource(file_, 5101)), colourOf(loadIconResource(file_, 5100)));
#endif
}

INSTANTIATE_TEST_SUITE_P(ResourceLibrary, PluginResources, ::testing::Values("", ".stripped"),
                         [](const auto& info) {
                           // Names the instances by index, because the suffix "" cannot serve as a
                           // test name.
                           return std::string(info.index == 0 ? "AsBuilt" : "Stripped");
                         });

std::string openError(const std::filesystem::path& path) {
  // resourceErrorOf fails the test unless open throws, and the next line requires the path in the
  // message.
  std::string message = restest::resourceErrorOf([&] { ResourceFile::open(path); });
  EXPECT_NE(message.find(path.string()), std::string::npos) << message;
  return message;
}

TEST(ResourceLibrary, FilesWithoutResourcesAreRefusedByName) {
  restest::TempDir dir;
#ifdef _WIN32
  // The system reads the library: what it cannot map is not a library.
  EXPECT_NE(openError(dir.path() / "absent.dll").find("cannot be read as a library"),
            std::string::npos);
  // A directory is also refused as a library.
  EXPECT_NE(openError(dir.path()).find("cannot be read as a library"), std::string::npos);
  std::filesystem::path text = dir.write("text.dll", restest::bytes("not a library"));
  EXPECT_NE(openError(text).find("cannot be read as a library"), std::string::npos);
  // A library of the system's own, with resources but none of ours.
  EXPECT_NE(openError("C:\\windows\\system32\\kernel32.dll").find("carries no resources"),
            std::string::npos);
#else
  EXPECT_NE(openError(dir.path() / "absent.so").find("cannot open"), std::string::npos);
  // A directory is refused before any reading is attempted.
  EXPECT_NE(openError(dir.path()).find("not a regular file"), std::string::npos);
  std::filesystem::path text = dir.write("text.so", restest::bytes("not a library"));
  // Text that does not start like an ELF file is refused with that reason.
  EXPECT_NE(openError(text).find("not an ELF file"), std::string::npos);
  // This test program is an ELF file without resources.
  EXPECT_NE(openError("/proc/self/exe").find("no .rsrc section"), std::string::npos);
#endif
}

TEST(ResourceLibrary, TruncatedLibraryIsRefused) {
  std::ifstream in(kFixture, std::ios::binary);
  std::vector<char> whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file must be large enough that the cuts at 4, 64, half and one byte short are all
  // distinct.
  ASSERT_GT(whole.size(), 4096u);
  restest::TempDir dir;
  for (size_t size : {size_t{4}, size_t{64}, whole.size() / 2, whole.size() - 1}) {
    std::vector<std::byte> part(size);
    std::memcpy(part.data(), whole.data(), size);
#ifdef _WIN32
    // The system maps a DLL cut after its resource section whole; its resources are then read
    // whole, never in part.
    const auto path = dir.write("cut.dll", part);
    try {
      // On this path a cut file may either open, and then match in full, or throw naming the path.
      const ResourceFile cut = ResourceFile::open(path);
      const ResourceFile complete = ResourceFile::open(kFixture);
      // A cut file that opens must list every entry of the complete library, with identical bytes.
      ASSERT_EQ(cut.entries().size(), complete.entries().size()) << size;
      for (const ResourceEntry& e : complete.entries()) {
        const auto a = complete.require(e.type, e.id);
        const auto b = cut.require(e.type, e.id);
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << size << " " << e.id;
      }
    } catch (const ResourceError& e) {
      EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
#else
    // Every cut must be refused with an error naming the file.
    openError(dir.write("cut.so", part));
#endif
  }
}

}  // namespace
}  // namespace refhost
