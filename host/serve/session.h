// A person's session in the browser: one host, owned by one thread (the application's
// user-interface thread), which runs the page's requests in order and the timers when they are
// due, and publishes the page's state after each. Other threads (the HTTP server's) only hand
// it requests and read what it published.
//
// Time: the host keeps its virtual clock. Between requests the host thread moves it on by the
// wall-clock time that passed, firing due timers (it wakes up for them); a request itself takes
// no time. The transcript writes that time as "wait MS".
//
// Modal dialogs: a dialog opened inside a request is published, and the host thread waits in
// a loop of its own that takes only an answer carrying that dialog's id; it refuses every other
// request, fires no timers, and dismisses the dialog when the person leaves it longer than the
// time limit.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/actions/menu_actions.h"
#include "host/serve/artboard_pieces.h"
#include "host/serve/page_commands.h"
#include "host/serve/page_state.h"
#include "host/serve/serve_options.h"
#include "host/serve/transcript.h"
#include "host/ui/modal_answer.h"

namespace refhost {
class Host;
class Shell;
struct Dialog;
}  // namespace refhost

namespace refhost::serve {

// The host thread's answer to a request: an HTTP status and a JSON body.
struct PageReply {
  int status = 200;
  nlohmann::json body;
};

// What the host thread published after its last action.
struct PublishedState {
  uint64_t version = 0;
  std::string json;                                // everything but the artboard
  std::shared_ptr<const ArtboardPieces> artboard;  // null without a document
  std::shared_ptr<const std::string> palettePng;   // null while no palette shows

  // The state as the page reads it, for a page that holds the artboard as of version have.
  std::string text(uint64_t have) const;
};

class Session {
 public:
  // Requests waiting for the host thread beyond this many are refused at once.
  static constexpr size_t kMaxWaiting = 64;

  Session(Host& host, const ServeOptions& options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Any thread: hands the request to the host thread and waits for its reply. A full inbox
  // or a stopped session answers 503 at once.
  PageReply submit(nlohmann::json request);
  // The state published with a version above after, waiting up to wait for one; else the
  // latest.
  std::shared_ptr<const PublishedState> stateAfter(uint64_t after, std::chrono::milliseconds wait);
  // Any thread: the transcript as a script, made when it is asked for rather than with every
  // state, since it grows with the session.
  std::string script() const { return transcript_.script(); }
  // Makes run() return soon, answering what still waits with 503.
  void stop();

  // The host thread, before run(): starts the plug-ins and opens a new document with the
  // palette shown, as the transcript's first commands. std::runtime_error when that fails.
  void begin();
  // The host thread: publishes, then runs requests and due timers until stop().
  void run();

 private:
  struct Request {
    nlohmann::json body;
    std::promise<PageReply> reply;
  };

  // The next request, waiting until the deadline; none when the time ran out or the session
  // stops.
  std::optional<Request> nextRequest(std::chrono::steady_clock::time_point deadline);
  PageReply handle(const nlohmann::json& body);
  PageReply runCommand(const nlohmann::json& words);
  // Runs a command line the page's words became; a PageRequestError with the shell's message
  // when it fails.
  std::string runLine(const std::string& line);
  // Moves the virtual clock on by the wall-clock time since the last mark; whether timers fired.
  bool advanceClock();
  // When the next timer is due on the wall clock, if one is running.
  std::optional<std::chrono::steady_clock::time_point> nextTimerDue() const;
  std::optional<ModalAnswer> waitForAnswer(const Dialog& dialog);
  void publish();

  Host& host_;
  ServeOptions options_;
  std::ostringstream out_;
  std::ostringstream err_;
  std::unique_ptr<Shell> shell_;
  ObjectLabels labels_;
  Transcript transcript_;
  std::vector<ShownMenuItem> menus_;
  std::optional<nlohmann::json> openDialog_;
  PalettePictureCache paletteCache_;
  std::chrono::steady_clock::time_point clockMark_;

  std::mutex inboxMutex_;
  std::condition_variable inboxChanged_;
  std::deque<Request> inbox_;
  bool stopping_ = false;

  mutable std::mutex stateMutex_;
  std::condition_variable statePublished_;
  std::shared_ptr<const PublishedState> state_;
};

}  // namespace refhost::serve
