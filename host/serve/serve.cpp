/*
 * Runs serve mode on the calling thread: builds the session and runs its opening commands, blocks
 * SIGINT and SIGTERM for a waiting thread, starts the web server and prints its address first,
 * then runs the session until a signal stops it. A listening address other than loopback only adds
 * a warning.
 */
#include "host/serve/serve.h"

#include <arpa/inet.h>
#include <signal.h>

#include <atomic>
#include <ostream>
#include <thread>

#include "host/serve/session.h"
#include "host/serve/web_server.h"

namespace refhost::serve {
namespace {

// Waits for SIGINT or SIGTERM on a thread of its own (the signals are blocked in every other
// thread) and then stops the session.
class StopOnSignal {
 public:
  // pthread_sigmask changes the calling thread's mask, and threads started afterwards inherit it,
  // so only the waiter's sigtimedwait takes the signals.
  explicit StopOnSignal(Session& session) {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    waiter_ = std::thread([this, &session] {
      // The 200 ms wait lets the loop see done_, so the destructor's join returns within about
      // that long.
      const timespec tick{0, 200'000'000};
      while (!done_) {
        // sigtimedwait gives the signal's number when one arrives and -1 on timeout, so only a
        // real signal stops the session.
        if (sigtimedwait(&signals_, nullptr, &tick) > 0) {
          session.stop();
          return;
        }
      }
    });
  }
  // If the waiter already returned after a signal, the join ends at once; the mask is lifted only
  // after the thread is gone.
  ~StopOnSignal() {
    done_ = true;
    waiter_.join();
    pthread_sigmask(SIG_UNBLOCK, &signals_, nullptr);
  }

 private:
  sigset_t signals_{};
  std::atomic<bool> done_{false};
  std::thread waiter_;
};

bool isLoopback(const std::string& address) {
  in_addr parsed{};
  return address == "localhost" ||
         (inet_pton(AF_INET, address.c_str(), &parsed) == 1 && (ntohl(parsed.s_addr) >> 24) == 127);
}

}  // namespace

bool parseServeAddress(const std::string& text, ServeOptions& options) {
  const size_t colon = text.rfind(':');
  const std::string port = colon == std::string::npos ? text : text.substr(colon + 1);
  const std::string address = colon == std::string::npos ? "127.0.0.1" : text.substr(0, colon);
  // At most five digits are checked before stoi, so the conversion cannot overflow; "99999" passes
  // here and is refused below.
  if (port.empty() || port.size() > 5 ||
      port.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const int number = std::stoi(port);
  if (number > 65535) return false;
  in_addr parsed{};
  // Only dotted IPv4 addresses pass, so a name such as "localhost" is refused here.
  if (inet_pton(AF_INET, address.c_str(), &parsed) != 1) return false;
  options.address = address;
  options.port = number;
  return true;
}

int serve(Host& host, const ServeOptions& options, std::ostream& out, std::ostream& err) {
  Session session(host, options);
  session.begin();
  // Made before the WebServer, so threads the server starts inherit the blocked signals.
  StopOnSignal stopOnSignal(session);
  WebServer server(session, options);
  try {
    server.start();
  } catch (const std::exception& problem) {
    err << "morvellan-host: " << problem.what() << "\n";
    return 1;
  }
  out << server.entryAddress() << std::endl;
  if (!isLoopback(options.address)) {
    err << "morvellan-host: WARNING: serving on " << options.address
        << ", not on this machine alone: anyone who can reach it and learns the address above "
           "can work in this session and in the files of its working folder\n";
  }
  out << "Open that address in a browser; Ctrl-C ends the session. Files stay in "
      << options.workFolder.string() << std::endl;
  // Blocks until stop(); the server is stopped only after the session loop has ended.
  session.run();
  server.stop();
  return 0;
}

}  // namespace refhost::serve
