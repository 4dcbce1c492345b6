// Serve mode refuses what does not come from its own page: requests without the token, from
// another host name or origin, and malformed or unsafe requests; the session goes on.
#include "serve_fixture.h"

namespace refhost::serve::testing {
namespace {

// Adds nothing to the fixture: each test gets a fresh session from SetUp, and TearDown ends the
// host and removes the scratch folder.
class ServeSafetyTest : public ServeFixture {};

TEST_F(ServeSafetyTest, TheTokenInTheAddressBecomesAStrictCookieAndLeavesTheAddress) {
  // The token arrives in the query string with the server's own Host header. The server must
  // redirect to "/" so the token leaves the address, and it sets a cookie whose text starts
  // exactly with the fixture's cookie(), meaning name kCookie-port with the token as value.
  auto reply = client_->Get("/?token=" + std::string(kToken),
                            {{"Host", "127.0.0.1:" + std::to_string(server_->port())}});
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 303);
  EXPECT_EQ(reply->get_header_value("Location"), "/");
  const std::string cookie = reply->get_header_value("Set-Cookie");
  EXPECT_EQ(cookie.find(this->cookie()), 0u) << cookie;
  EXPECT_NE(cookie.find("HttpOnly"), std::string::npos) << cookie;
  EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos) << cookie;

  // With the cookie alone the page loads. Its policy allows scripts only from its own origin and
  // forbids framing, and no cross-origin header is sent.
  auto page = client_->Get("/", pageHeaders());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->body.find("<html"), std::string::npos);
  const std::string policy = page->get_header_value("Content-Security-Policy");
  EXPECT_NE(policy.find("script-src 'self'"), std::string::npos) << policy;
  EXPECT_NE(policy.find("frame-ancestors 'none'"), std::string::npos) << policy;
  EXPECT_FALSE(page->has_header("Access-Control-Allow-Origin"));
}

TEST_F(ServeSafetyTest, RequestsThatDoNotComeFromThePageAreRefusedAndRunNothing) {
  const std::string port = std::to_string(server_->port());
  // A rect command that would add a path if any refused request ran it; the check after the loop
  // relies on that.
  const std::string action = Json{{"command", {"rect", "0", "0", "10", "10"}}}.dump();
  struct Case {
    const char* what;
    httplib::Headers headers;
    const char* method;
    const char* path;
    const char* contentType;
    int status;
  };
  // Each case changes one thing that pageHeaders() would send: the cookie, its value, the Host,
  // the Origin, the content type or the method. Only the form gets 415; every other case gets 403.
  const Case cases[] = {
      {"no token", {{"Origin", origin()}}, "POST", "/api/action", "application/json", 403},
      {"no token, reading", {}, "GET", "/api/state", "", 403},
      {"no token, the page", {}, "GET", "/", "", 403},
      {"a wrong token",
       {{"Cookie", std::string(WebServer::kCookie) + "-" + port + "=x"}},
       "GET",
       "/api/state",
       "",
       403},
      {"a wrong token in the address", {}, "GET", "/?token=00", "", 403},
      {"another host name (DNS rebinding)",
       {{"Cookie", cookie()}, {"Origin", origin()}, {"Host", "attacker.example:" + port}},
       "POST",
       "/api/action",
       "application/json",
       403},
      {"another origin",
       {{"Cookie", cookie()}, {"Origin", "http://attacker.example"}},
       "POST",
       "/api/action",
       "application/json",
       403},
      {"no origin", {{"Cookie", cookie()}}, "POST", "/api/action", "application/json", 403},
      {"a form, not JSON", pageHeaders(), "POST", "/api/action",
       "application/x-www-form-urlencoded", 415},
      {"a change by another method", pageHeaders(), "PUT", "/api/action", "application/json", 403},
  };
  for (const Case& c : cases) {
    // Any method other than GET or PUT is sent as POST, and the same action body goes with each.
    httplib::Result reply = std::string(c.method) == "GET" ? client_->Get(c.path, c.headers)
                            : std::string(c.method) == "PUT"
                                ? client_->Put(c.path, c.headers, action, c.contentType)
                                : client_->Post(c.path, c.headers, action, c.contentType);
    // ASSERT ends the test on a transport failure, before reply is dereferenced.
    ASSERT_TRUE(reply) << c.what;
    EXPECT_EQ(reply->status, c.status) << c.what << ": " << reply->body;
    EXPECT_FALSE(reply->has_header("Access-Control-Allow-Origin")) << c.what;
  }
  // With after=0, state() returns the current published state. An artboard without "<path" shows
  // that no rect reached the document.
  const Json now = state();
  ASSERT_TRUE(now.is_object());
  EXPECT_EQ(artboardText(now).find("<path"), std::string::npos)
      << "none of the refused requests drew anything";
}

TEST_F(ServeSafetyTest, MalformedAndRefusedRequestsSayWhyAndTheSessionGoesOn) {
  struct Case {
    const char* what;
    std::string body;
    int status;
    const char* error;
  };
  // Each body is posted with all of the page's headers, so the body alone decides the refusal. The
  // check is status 400 plus a fragment of the error text.
  const Case cases[] = {
      {"not JSON", "{\"command\": [", 400, "not JSON"},
      {"not an object", "[1, 2]", 400, "a request is a JSON object"},
      {"neither command nor answer", "{\"x\": 1}", 400, "a request holds"},
      {"an answer with no dialog open", R"({"answer": {"dialog": 1, "steps": []}})", 400,
       "no dialog waits"},
      {"words of another kind", R"({"command": ["rect", [1]]})", 400, "a word is"},
      {"an unknown object", R"({"command": ["select", {"h": 999999}]})", 400,
       "that object is gone"},
      {"a preference", R"({"command": ["pref", "Kaleidra", "ClassVersion", "1.0"]})", 400,
       "'pref' is not a command of the page"},
      {"fault injection", R"({"command": ["fail", "AI Art Suite.newArt", "1"]})", 400,
       "'fail' is not a command of the page"},
      {"unloading", R"({"command": ["unload"]})", 400, "'unload' is not a command of the page"},
      {"a huge page", R"({"command": ["new", "100000", "100"]})", 400, "at most 16383"},
      {"a fine export", R"({"command": ["export", "png", "a.png", "2400"]})", 400,
       "at most 600 dpi"},
      {"a line break in a word", R"({"command": ["name", "@top", "a\nrect 0 0 1 1"]})", 400,
       "line break"},
  };
  for (const Case& c : cases) {
    auto reply = client_->Post("/api/action", pageHeaders(), c.body, "application/json");
    ASSERT_TRUE(reply) << c.what;
    EXPECT_EQ(reply->status, c.status) << c.what << ": " << reply->body;
    EXPECT_NE(reply->body.find(c.error), std::string::npos) << c.what << ": " << reply->body;
  }
  // A command the shell refuses is an answer too, and stays in the transcript as a comment.
  const Json failed = command({"select", "nothing-by-this-name"});
  EXPECT_EQ(failed["ok"], false);
  EXPECT_NE(failed["error"].get<std::string>().find("nothing-by-this-name"), std::string::npos);
  EXPECT_NE(script().find("# refused: select nothing-by-this-name"), std::string::npos);

  // One byte over maxRequestBytes, all spaces, so the 413 can come only from the size.
  const std::string oversized(options_.maxRequestBytes + 1, ' ');
  auto big = client_->Post("/api/action", pageHeaders(), oversized, "application/json");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->status, 413);

  // After every refusal an ordinary command still succeeds, so the session kept running.
  const Json drawn = command({"rect", "10", "10", "50", "50", "fill", "#ff0000"});
  EXPECT_EQ(drawn["ok"], true) << drawn.dump();
}

TEST_F(ServeSafetyTest, FilesStayInTheWorkingFolderLinksIncluded) {
  // The link "out" inside the working folder points at the folder's parent, so paths through it
  // resolve outside the folder.
  std::filesystem::create_directory_symlink(folder_.parent_path(), folder_ / "out");
  // The first two leave the folder by a parent step and by an absolute path. The other three leave
  // it through the link, for save, open and export.
  for (const Json& words :
       {Json{"save", "../x.mvd"}, Json{"save", "/tmp/x.mvd"}, Json{"save", "out/x.mvd"},
        Json{"open", "out/x.mvd"}, Json{"export", "svg", "out/x.svg"}}) {
    const Json reply = command(words);
    EXPECT_EQ(reply["ok"], false) << words.dump();
    EXPECT_NE(reply.value("error", "").find("only files below the working folder"),
              std::string::npos)
        << reply.dump();
  }
  EXPECT_EQ(command({"save", "kept.mvd"})["ok"], true);
  // stateWhere waits up to ten seconds for the published file list, which must hold kept.mvd alone
  // and not the link.
  const Json now = stateWhere(
      [](const Json& s) { return s.is_object() && s["files"] == Json::array({"kept.mvd"}); });
  EXPECT_EQ(now["files"], Json::array({"kept.mvd"})) << "the link is no file of the folder";
}

}  // namespace
}  // namespace refhost::serve::testing
