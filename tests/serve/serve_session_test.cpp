// A person's session in the browser: the page's actions run as the shell's commands, objects it
// names get labels, dialogs wait for the person, time passes as on the wall clock, and the
// transcript replays in the shell to the same document.
#include <sstream>

#include "host/cli/shell.h"
#include "serve_fixture.h"

namespace refhost::serve::testing {
namespace {

class ServeSessionTest : public ServeFixture {
 protected:
  // The handle value the artboard marked the front-most object of the first layer with.
  static uint64_t firstMarked(const Json& state) {
    const std::string svg = artboardText(state);
    const size_t at = svg.rfind("data-h=\"");
    return at == std::string::npos ? 0 : std::stoull(svg.substr(at + 8));
  }

  // Runs the script in a fresh host and answers the dump.
  static std::string replayedDump(const std::string& script, const std::filesystem::path& folder) {
    Host host(Host::Options{MORVELLAN_PLUGIN_DIR});
    std::ostringstream out, err;
    Shell shell(host, out, err);
    const auto started = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::istringstream lines(script + "dump replayed.json\n");
    const bool ok = shell.runScript(lines, "session");
    std::filesystem::current_path(started);
    host.shutdown();
    EXPECT_TRUE(ok) << err.str();
    std::ifstream file(folder / "replayed.json");
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
};

TEST_F(ServeSessionTest, TheFirstStateShowsANewDocumentWithThePalette) {
  const Json first = state();
  ASSERT_TRUE(first.is_object());
  EXPECT_GE(first["version"].get<uint64_t>(), 1u);
  EXPECT_EQ(first["document"]["width"], 612);
  EXPECT_NE(first["artboard"]["frame"].get<std::string>().find("<svg"), std::string::npos);
  ASSERT_TRUE(first["palette"].is_object()) << "the palette shows from the start";
  EXPECT_FALSE(first["palette"]["items"].empty());
  EXPECT_EQ(first["dialog"], nullptr);
  EXPECT_EQ(first["transcript"]["lines"], Json::array({"start", "new"}));
  auto picture = client_->Get(first["palette"]["picture"].get<std::string>(), pageHeaders());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->status, 200);
  EXPECT_EQ(picture->body.substr(1, 3), "PNG");
}

TEST_F(ServeSessionTest, APageIsSentOnlyThePiecesOfTheArtboardThatChanged) {
  ASSERT_EQ(command({"rect", "10", "10", "50", "50", "as", "still"})["ok"], true);
  ASSERT_EQ(command({"rect", "100", "10", "50", "50", "fill", "#1e88e5", "as", "moved"})["ok"],
            true);
  const Json before = state();
  const uint64_t have = before["version"];
  HeldPieces held;
  const std::string first = artboardText(before["artboard"], held);

  ASSERT_EQ(command({"move", "moved", "5", "0"})["ok"], true);
  const Json after = state(have, have);
  const Json whole = state(have);
  ASSERT_TRUE(after.is_object() && whole.is_object());
  ASSERT_EQ(after["version"], whole["version"]) << "nothing else happened in between";
  // The frame and the rectangle that stayed come as null; the moved one comes again.
  EXPECT_TRUE(after["artboard"]["frame"].is_null());
  size_t sent = 0;
  for (const Json& container : after["artboard"]["containers"]) {
    EXPECT_TRUE(container["open"].is_null());
    for (const Json& piece : container["pieces"]) sent += piece[1].is_null() ? 0 : 1;
  }
  EXPECT_EQ(sent, 1u) << after["artboard"].dump();
  // Put together with what the page held, it is the picture a new page is sent whole.
  const std::string now = artboardText(after["artboard"], held);
  EXPECT_EQ(now, artboardText(whole));
  EXPECT_NE(now, first);
}

// Compressing a state costs more time than the loopback saves: browsers take brotli, which the
// HTTP library writes at its slowest setting.
TEST_F(ServeSessionTest, StatesAndRepliesGoUncompressedToABrowserThatTakesCompression) {
  httplib::Headers headers = pageHeaders();
  headers.emplace("Accept-Encoding", "gzip, deflate, br, zstd");
  client_->set_decompress(false);
  auto reply = client_->Post("/api/action", headers, R"({"command": ["rect", 1, 1, 5, 5]})",
                             "application/json");
  auto current = client_->Get("/api/state?wait=0", headers);
  for (const auto* answer : {&reply, &current}) {
    ASSERT_TRUE(*answer);
    EXPECT_EQ((*answer)->status, 200);
    EXPECT_FALSE((*answer)->has_header("Content-Encoding"))
        << (*answer)->get_header_value("Content-Encoding");
    EXPECT_TRUE(Json::parse((*answer)->body, nullptr, false).is_object());
  }
}

TEST_F(ServeSessionTest, ObjectsThePageNamesGetLabelsByTheirPlace) {
  ASSERT_EQ(command({"rect", "10", "10", "50", "50"})["ok"], true);
  ASSERT_EQ(command({"ellipse", "100", "100", "20", "20"})["ok"], true);
  Json now = state();
  const uint64_t ellipse = firstMarked(now);
  ASSERT_NE(ellipse, 0u);
  Json moved = command({"move", {{"h", ellipse}}, "5", "0"});
  EXPECT_EQ(moved["ok"], true) << moved.dump();
  EXPECT_EQ(moved["command"], "move o1 5 0");
  // Named again, it keeps its label.
  EXPECT_EQ(command({"move", {{"h", ellipse}}, "0", "5"})["command"], "move o1 0 5");
  const std::string transcript = withoutWaits(script());
  EXPECT_NE(transcript.find("label o1 @layer:0/0\nmove o1 5 0\nmove o1 0 5\n"), std::string::npos)
      << transcript;
}

TEST_F(ServeSessionTest, ADialogWaitsForItsAnswerAndRefusesEverythingElse) {
  // A live copy, then New on the palette: the dialog asks for the new swatch's name.
  for (const Json& words :
       {Json{"rect", "0", "0", "20", "20", "fill", "none", "stroke", "none", "as", "tile"},
        Json{"ellipse", "5", "5", "4", "4", "fill", "#d02020", "as", "dot"},
        Json{"pattern", "Dots", "from", "dot", "tile"}, Json{"delete", "dot", "tile"},
        Json{"rect", "20", "160", "160", "120", "fill", "pattern:Dots", "as", "panel"},
        Json{"select", "panel"}, Json{"menu", "Object/Morvellan/Make"}, Json{"label", "lc", "@top"},
        Json{"select", "lc"}}) {
    ASSERT_EQ(command(words)["ok"], true) << words.dump();
  }
  // The page marks the layer, the panel and the live copy; what the live copy's result art
  // holds is named by the live copy's mark alone. The edit art the drawing tools aim into since
  // Make is drawn on top, with marks of its own.
  const std::string whole = artboardText(state());
  ASSERT_NE(whole.find("<g data-isolated=\"1\">"), std::string::npos) << whole;
  const std::string artboard = whole.substr(0, whole.find("<g data-isolated"));
  EXPECT_NE(artboard.find("data-plugin=\"1\""), std::string::npos) << artboard;
  size_t marks = 0;
  for (size_t at = artboard.find("data-h="); at != std::string::npos;
       at = artboard.find("data-h=", at + 1)) {
    ++marks;
  }
  EXPECT_EQ(marks, 3u) << artboard;

  Json clicked;
  std::thread click = commandLater({"click", "new"}, clicked);
  const Json asking =
      stateWhere([](const Json& s) { return s.is_object() && !s["dialog"].is_null(); });
  ASSERT_TRUE(asking.is_object() && asking["dialog"].is_object()) << asking.dump();
  const Json dialog = asking["dialog"];
  EXPECT_FALSE(dialog["items"].empty());

  Json refused = command({"rect", "0", "0", "5", "5"});
  EXPECT_EQ(lastStatus_, 409);
  EXPECT_NE(refused.value("error", "").find("waits for an answer"), std::string::npos);
  Json wrongDialog =
      post({{"answer",
             {{"dialog", dialog["id"].get<uint64_t>() + 1}, {"steps", {{{"dismiss", true}}}}}}});
  EXPECT_EQ(lastStatus_, 409) << wrongDialog.dump();

  const Json answered = post(
      {{"answer", {{"dialog", dialog["id"]}, {"steps", {{{"type", 4}, {"text", "Blue dots"}}}}}}});
  EXPECT_EQ(answered["ok"], true) << answered.dump();
  click.join();
  EXPECT_EQ(clicked["ok"], true) << clicked.dump();
  const Json after = stateWhere([](const Json& s) {
    return s.is_object() && s["dialog"].is_null() &&
           s["document"]["swatches"].dump().find("Blue dots") != std::string::npos;
  });
  EXPECT_NE(after["document"]["swatches"].dump().find("Blue dots"), std::string::npos);
  const std::string transcript = script();
  EXPECT_NE(withoutWaits(transcript).find("answer type 4 \"Blue dots\"\nclick new\n"),
            std::string::npos)
      << transcript;
  const std::string served = stopAndDump();
  endHost();
  std::filesystem::create_directory(folder_ / "replay");
  EXPECT_EQ(replayedDump(transcript, folder_ / "replay"), served) << transcript;
}

TEST_F(ServeSessionTest, TimeBetweenActionsIsWrittenAsWaits) {
  ASSERT_EQ(command({"rect", "0", "0", "5", "5"})["ok"], true);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  ASSERT_EQ(command({"rect", "10", "0", "5", "5"})["ok"], true);
  const std::string transcript = script();
  const size_t first = transcript.find("rect 0 0 5 5\n");
  const size_t wait = transcript.find("wait ", first);
  const size_t second = transcript.find("rect 10 0 5 5\n");
  ASSERT_NE(wait, std::string::npos) << transcript;
  EXPECT_LT(wait, second) << transcript;
  EXPECT_GE(std::stoi(transcript.substr(wait + 5)), 30) << transcript;
}

class ServeDialogTimeLimitTest : public ServeSessionTest {
 protected:
  void SetUp() override {
    options_.dialogTimeLimit = std::chrono::seconds(1);
    startSession();
  }
};

TEST_F(ServeDialogTimeLimitTest, ADialogLeftOpenIsDismissedAndTheSessionGoesOn) {
  Json clicked;
  std::thread click = commandLater({"about", "Morvellan"}, clicked);
  const Json asking =
      stateWhere([](const Json& s) { return s.is_object() && !s["dialog"].is_null(); });
  ASSERT_TRUE(asking["dialog"].is_object()) << "the About box waits";
  click.join();
  EXPECT_EQ(clicked["ok"], true) << clicked.dump();
  EXPECT_EQ(state()["dialog"], nullptr);
  EXPECT_NE(withoutWaits(script()).find("answer dismiss\nabout Morvellan\n"), std::string::npos)
      << script();
  EXPECT_EQ(command({"rect", "0", "0", "5", "5"})["ok"], true);
}

}  // namespace
}  // namespace refhost::serve::testing
