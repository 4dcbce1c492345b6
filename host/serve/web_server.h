// The HTTP side of serve mode: the page's files and its API, behind the session's token.
//
// Safe by default: every request needs the token's cookie (set from the address the host
// printed) and the server's own Host header (no DNS rebinding); every change is a POST of JSON
// with the server's own Origin; answers carry a Content-Security-Policy that runs only the
// server's own scripts and lets no other site frame the page, and no CORS headers.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "host/serve/serve_options.h"

namespace httplib {
struct Response;
}

namespace refhost::serve {

class Session;

class WebServer {
 public:
  // The cookie that carries the token.
  static constexpr const char* kCookie = "morvellan-token";
  // How long a request for the next state waits for one before it answers the same state.
  static constexpr int kLongPollSeconds = 20;

  WebServer(Session& session, const ServeOptions& options);
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // Binds to the address and port (any free port for 0) and starts answering on threads of
  // its own. std::runtime_error when the address cannot be bound.
  void start();
  void stop();
  int port() const { return port_; }
  // "http://127.0.0.1:8123"
  std::string origin() const;
  // The address a person opens: the origin with the token.
  std::string entryAddress() const;

 private:
  struct Impl;
  // The page's file at the path, read from options_.webFolder.
  void serveFromFolder(const std::string& path, httplib::Response& response) const;

  std::unique_ptr<Impl> impl_;
  Session& session_;
  ServeOptions options_;
  int port_ = 0;
  std::thread listener_;
};

// A fresh random token: 32 hexadecimal digits from the system's source of randomness.
std::string randomToken();

}  // namespace refhost::serve
