// A person's session served over HTTP on 127.0.0.1, with the real plug-ins: the session's host
// thread runs beside the test, which speaks to it only as the page does, through HTTP.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/serve/session.h"
#include "host/serve/web_server.h"
#include "tests/common/scratch_folder.h"

namespace refhost::serve::testing {

using Json = nlohmann::json;

inline constexpr const char* kToken = "0123456789abcdef0123456789abcdef";

class ServeFixture : public ::testing::Test {
 protected:
  // Starts the session; a test that wants other options sets them first.
  void startSession() {
    folder_ = testing_support::makeScratchFolder("morvellan-serve");
    options_.workFolder = std::filesystem::canonical(folder_);
    options_.token = kToken;
    host_ = std::make_unique<Host>(Host::Options{MORVELLAN_PLUGIN_DIR});
    session_ = std::make_unique<Session>(*host_, options_);
    session_->begin();
    server_ = std::make_unique<WebServer>(*session_, options_);
    server_->start();
    hostThread_ = std::thread([this] { session_->run(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
    client_->set_read_timeout(60);
  }

  void SetUp() override { startSession(); }

  void stopSession() {
    if (!session_) return;
    session_->stop();
    if (hostThread_.joinable()) hostThread_.join();
  }

  // Ends the session and answers the dump of its document, as the shell writes it.
  std::string stopAndDump() {
    stopSession();
    std::ostringstream out, err;
    Shell shell(*host_, out, err);
    const auto file = folder_ / "served.json";
    EXPECT_TRUE(shell.runLine("dump \"" + file.string() + "\"")) << err.str();
    std::ifstream dump(file);
    return std::string(std::istreambuf_iterator<char>(dump), {});
  }

  // Ends the session and its host (the process has room for one host at a time).
  void endHost() {
    stopSession();
    server_->stop();
    if (!host_) return;
    host_->shutdown();
    EXPECT_TRUE(host_->misuses().empty()) << host_->misuses().describe();
    session_.reset();
    host_.reset();
  }

  void TearDown() override {
    endHost();
    std::filesystem::remove_all(folder_);
  }

  // The transcript without its waits, for tests that look at the commands alone.
  static std::string withoutWaits(const std::string& transcript) {
    std::istringstream lines(transcript);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("wait ", 0) != 0) kept += line + "\n";
    }
    return kept;
  }

  std::string origin() const { return "http://127.0.0.1:" + std::to_string(server_->port()); }
  std::string cookie() const {
    return std::string(WebServer::kCookie) + "-" + std::to_string(server_->port()) + "=" + kToken;
  }
  // What the page sends: the token's cookie and, for changes, its own origin.
  httplib::Headers pageHeaders() const { return {{"Cookie", cookie()}, {"Origin", origin()}}; }

  // Posts a request as the page does; its reply, parsed.
  Json post(const Json& request) {
    auto reply = client_->Post("/api/action", pageHeaders(), request.dump(), "application/json");
    if (!reply) return {{"transport", httplib::to_string(reply.error())}};
    lastStatus_ = reply->status;
    return Json::parse(reply->body, nullptr, false);
  }
  Json command(const Json& words) { return post({{"command", words}}); }
  // Posts from another thread, for requests that wait (a command that opens a dialog).
  std::thread commandLater(const Json& words, Json& reply) {
    return std::thread([this, words, &reply] {
      httplib::Client client("127.0.0.1", server_->port());
      client.set_read_timeout(60);
      auto answer = client.Post("/api/action", pageHeaders(), Json{{"command", words}}.dump(),
                                "application/json");
      reply = answer ? Json::parse(answer->body, nullptr, false) : Json("no answer");
    });
  }

  // The state published after the version, waiting for it; have= as the page sends it.
  Json state(uint64_t after = 0, uint64_t have = 0) {
    auto reply = client_->Get(
        "/api/state?wait=500&after=" + std::to_string(after) + "&have=" + std::to_string(have),
        pageHeaders());
    if (!reply || reply->status != 200) return nullptr;
    return Json::parse(reply->body, nullptr, false);
  }
  // Waits (at most ten seconds) for a state the predicate accepts.
  template <typename Accepts>
  Json stateWhere(Accepts accepts) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    Json current = state();
    while (!accepts(current) && std::chrono::steady_clock::now() < deadline) {
      current = state(current.is_object() ? current.value("version", uint64_t{0}) : 0);
    }
    return current;
  }
  // The artboard's picture as a page holding the pieces puts it together: the pieces it was
  // sent replace those it held (a null text keeps the held one), and the held ones are what it
  // now shows.
  struct HeldPieces {
    std::map<std::string, std::string> texts;  // "frame", "def:ID", "open:KEY", "object:KEY"
    std::string take(const std::string& key, const Json& text) {
      if (!text.is_null()) texts[key] = text.get<std::string>();
      const auto found = texts.find(key);
      EXPECT_NE(found, texts.end()) << key << " was neither sent nor held";
      return found != texts.end() ? found->second : std::string();
    }
  };
  static std::string artboardText(const Json& artboard, HeldPieces& held) {
    const std::string frame = held.take("frame", artboard["frame"]);
    const size_t defsEnd = frame.find("</defs>");
    const size_t pageEnd = frame.rfind("</g>");
    std::string out = frame.substr(0, defsEnd);
    for (const Json& definition : artboard["definitions"]) {
      out += held.take("def:" + definition[0].get<std::string>(), definition[1]);
    }
    out += frame.substr(defsEnd, pageEnd - defsEnd);
    for (const Json& container : artboard["containers"]) {
      out += held.take("open:" + container["key"].get<std::string>(), container["open"]);
      for (const Json& piece : container["pieces"]) {
        out += held.take("object:" + piece[0].get<std::string>(), piece[1]);
      }
      out += "</g>\n";
    }
    return out + frame.substr(pageEnd);
  }
  static std::string artboardText(const Json& state) {
    HeldPieces none;
    return state.is_object() && state["artboard"].is_object()
               ? artboardText(state["artboard"], none)
               : std::string();
  }

  std::string script() {
    auto reply = client_->Get("/api/script", pageHeaders());
    return reply ? reply->body : std::string();
  }

  std::filesystem::path folder_;
  ServeOptions options_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<WebServer> server_;
  std::thread hostThread_;
  std::unique_ptr<httplib::Client> client_;
  int lastStatus_ = 0;
};

}  // namespace refhost::serve::testing
