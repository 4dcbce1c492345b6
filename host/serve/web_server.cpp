#include "host/serve/web_server.h"

#include <httplib.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "host/serve/session.h"
#include "host/serve/web_assets.h"

namespace refhost::serve {
namespace {

using Json = nlohmann::json;

constexpr size_t kWorkerThreads = 16;
// The HTTP library compresses a body typed exactly "application/json" for a browser that takes
// it, with brotli at its slowest setting: on the loopback that took 150 ms for a state the page
// waits on. With the character set named the type is still JSON and goes as it is.
constexpr const char* kJsonType = "application/json; charset=utf-8";

// Compares in time that does not depend on where the texts differ.
bool sameSecret(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  }
  return difference == 0;
}

// The value of the named cookie in the request's Cookie headers, empty when it has none.
std::string cookieValue(const httplib::Request& request, const std::string& name) {
  const size_t count = request.get_header_value_count("Cookie");
  for (size_t n = 0; n < count; ++n) {
    const std::string header = request.get_header_value("Cookie", n);
    size_t at = 0;
    while (at < header.size()) {
      size_t end = header.find(';', at);
      if (end == std::string::npos) end = header.size();
      std::string pair = header.substr(at, end - at);
      const size_t first = pair.find_first_not_of(' ');
      pair = first == std::string::npos ? "" : pair.substr(first);
      if (pair.size() > name.size() && pair.compare(0, name.size(), name) == 0 &&
          pair[name.size()] == '=') {
        return pair.substr(name.size() + 1);
      }
      at = end + 1;
    }
  }
  return {};
}

// A parameter of digits alone, at most that many; the fallback when the request has none, and
// nothing when it is malformed.
std::optional<uint64_t> wholeNumberParam(const httplib::Request& request, const char* name,
                                         uint64_t fallback, size_t maxDigits) {
  if (!request.has_param(name)) return fallback;
  const std::string text = request.get_param_value(name);
  if (text.empty() || text.size() > maxDigits ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoull(text);
}

void answerJson(httplib::Response& response, int status, const Json& body) {
  response.status = status;
  response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), kJsonType);
}

void refuse(httplib::Response& response, int status, const std::string& message) {
  answerJson(response, status, {{"ok", false}, {"error", message}});
}

}  // namespace

std::string randomToken() {
  std::array<unsigned char, 16> bytes{};
  std::ifstream source("/dev/urandom", std::ios::binary);
  if (!source.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
    throw std::runtime_error("no source of randomness for the session's token");
  }
  std::string token;
  for (const unsigned char byte : bytes) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", byte);
    token += digits;
  }
  return token;
}

struct WebServer::Impl {
  httplib::Server server;
};

void WebServer::serveFromFolder(const std::string& path, httplib::Response& response) const {
  // The route lets through "/" and single names without a slash, never "..".
  const std::string name = path == "/" ? "index.html" : path.substr(5);
  const size_t dot = name.rfind('.');
  const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
  const char* type = extension == ".html"  ? "text/html; charset=utf-8"
                     : extension == ".css" ? "text/css; charset=utf-8"
                     : extension == ".js"  ? "text/javascript; charset=utf-8"
                     : extension == ".svg" ? "image/svg+xml"
                                           : nullptr;
  std::ifstream file(options_.webFolder / name, std::ios::binary);
  if (type == nullptr || !file) {
    refuse(response, 404, "no such file");
    return;
  }
  response.set_content(std::string(std::istreambuf_iterator<char>(file), {}), type);
}

WebServer::WebServer(Session& session, const ServeOptions& options)
    : impl_(std::make_unique<Impl>()), session_(session), options_(options) {
  if (options_.token.empty()) options_.token = randomToken();
}

WebServer::~WebServer() {
  stop();
}

std::string WebServer::origin() const {
  return "http://" + options_.address + ":" + std::to_string(port_);
}

std::string WebServer::entryAddress() const {
  return origin() + "/?token=" + options_.token;
}

void WebServer::start() {
  httplib::Server& server = impl_->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  server.set_payload_max_length(options_.maxRequestBytes);
  server.set_keep_alive_timeout(kLongPollSeconds + 10);
  // A state or a reply goes out in more than one write: without this, the second waits for the
  // browser's delayed acknowledgement of the first, up to 200 ms on Linux.
  server.set_tcp_nodelay(true);
  // A page sends a request for every action and every state; its connections stay open.
  server.set_keep_alive_max_count(1'000'000);
  server.set_default_headers({
      {"Content-Security-Policy",
       "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
       "connect-src 'self'; frame-ancestors 'none'; base-uri 'none'; form-action 'none'"},
      {"X-Content-Type-Options", "nosniff"},
      {"X-Frame-Options", "DENY"},
      {"Referrer-Policy", "no-referrer"},
      {"Cache-Control", "no-store"},
      {"Cross-Origin-Opener-Policy", "same-origin"},
      {"Cross-Origin-Resource-Policy", "same-origin"},
  });

  // Every request passes here first: the server's own Host, then the token, then for changes
  // the server's own Origin and JSON.
  server.set_pre_routing_handler(
      [this](const httplib::Request& request, httplib::Response& response) {
        const std::string host = request.get_header_value("Host");
        const std::string port = std::to_string(port_);
        const bool ownHost = host == options_.address + ":" + port ||
                             (options_.address == "127.0.0.1" && host == "localhost:" + port);
        if (!ownHost) {
          refuse(response, 403, "this server answers only to its own address");
          return httplib::Server::HandlerResponse::Handled;
        }
        const std::string cookie = std::string(kCookie) + "-" + port;
        if (request.method == "GET" && request.path == "/" && request.has_param("token")) {
          if (!sameSecret(request.get_param_value("token"), options_.token)) {
            refuse(response, 403, "that is not this session's address");
            return httplib::Server::HandlerResponse::Handled;
          }
          // The token moves into a cookie that scripts cannot read, and out of the address bar.
          response.set_header(
              "Set-Cookie", cookie + "=" + options_.token + "; HttpOnly; SameSite=Strict; Path=/");
          response.set_redirect("/", 303);
          return httplib::Server::HandlerResponse::Handled;
        }
        if (!sameSecret(cookieValue(request, cookie), options_.token)) {
          response.status = 403;
          response.set_content(
              "Open the address morvellan-host printed when it started: it carries the session's "
              "token.\n",
              "text/plain; charset=utf-8");
          return httplib::Server::HandlerResponse::Handled;
        }
        if (request.method != "GET" && request.method != "HEAD") {
          if (request.method != "POST" || request.get_header_value("Origin") != "http://" + host) {
            refuse(response, 403, "changes come only from this server's own page");
            return httplib::Server::HandlerResponse::Handled;
          }
          const std::string type = request.get_header_value("Content-Type");
          if (type.rfind("application/json", 0) != 0) {
            refuse(response, 415, "changes are sent as JSON");
            return httplib::Server::HandlerResponse::Handled;
          }
        }
        return httplib::Server::HandlerResponse::Unhandled;
      });

  server.set_exception_handler(
      [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        refuse(response, 500, "the server failed to answer");
      });

  server.Get(R"(/|/app/[A-Za-z0-9_-][A-Za-z0-9_.-]*)",
             [this](const httplib::Request& request, httplib::Response& response) {
               if (!options_.webFolder.empty()) {
                 serveFromFolder(request.path, response);
                 return;
               }
               const WebAsset* asset = findWebAsset(request.path);
               if (asset == nullptr) {
                 refuse(response, 404, "no such file");
                 return;
               }
               response.set_content(std::string(asset->bytes), std::string(asset->contentType));
             });

  server.Get("/api/state", [this](const httplib::Request& request, httplib::Response& response) {
    // wait= shortens the wait, in milliseconds; have= is the version whose artboard the page
    // holds, so that only what changed since comes.
    const auto after = wholeNumberParam(request, "after", 0, 19);
    const auto wait = wholeNumberParam(request, "wait", kLongPollSeconds * 1000, 6);
    const auto have = wholeNumberParam(request, "have", 0, 19);
    if (!after || !wait || !have) {
      refuse(response, 400, "after= and have= take a version number, wait= milliseconds");
      return;
    }
    const auto state =
        session_.stateAfter(*after, std::min(std::chrono::milliseconds(*wait),
                                             std::chrono::milliseconds(kLongPollSeconds * 1000)));
    if (!state) {
      refuse(response, 503, "the session has not started");
      return;
    }
    response.set_content(state->text(*have), kJsonType);
  });

  server.Get("/api/palette.png", [this](const httplib::Request&, httplib::Response& response) {
    const auto state = session_.stateAfter(0, std::chrono::milliseconds(0));
    if (!state || !state->palettePng) {
      refuse(response, 404, "no palette is shown");
      return;
    }
    response.set_content(*state->palettePng, "image/png");
  });

  server.Get("/api/script", [this](const httplib::Request&, httplib::Response& response) {
    response.set_header("Content-Disposition", "attachment; filename=\"morvellan-session.txt\"");
    response.set_content(session_.script(), "text/plain; charset=utf-8");
  });

  server.Post("/api/action", [this](const httplib::Request& request, httplib::Response& response) {
    Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded()) {
      refuse(response, 400, "the request is not JSON");
      return;
    }
    PageReply reply = session_.submit(std::move(body));
    answerJson(response, reply.status, reply.body);
  });

  if (options_.port == 0) {
    port_ = server.bind_to_any_port(options_.address);
    if (port_ <= 0) throw std::runtime_error("cannot listen on " + options_.address);
  } else {
    if (!server.bind_to_port(options_.address, options_.port)) {
      throw std::runtime_error("cannot listen on " + options_.address + ":" +
                               std::to_string(options_.port));
    }
    port_ = options_.port;
  }
  listener_ = std::thread([&server] { server.listen_after_bind(); });
}

void WebServer::stop() {
  impl_->server.stop();
  if (listener_.joinable()) listener_.join();
}

}  // namespace refhost::serve
