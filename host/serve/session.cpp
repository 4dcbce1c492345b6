/*
 * Runs every host action on one thread: web threads put JSON requests into a bounded inbox and
 * block on a future, while run takes them one at a time, moves the host's timer clock by the real
 * time passed, and publishes an immutable snapshot of the page state that readers wait for by
 * version. Commands arrive as words; objects named by handle get their labelling lines first, and
 * each line run or refused goes to the transcript. When a command opens a modal dialog, the host
 * calls waitForAnswer on that same thread, which publishes the dialog and takes only answers for
 * it from the inbox until one comes, the time limit passes or the session stops. begin runs before
 * run; the destructor removes the modal waiter whose lambda holds this.
 */
#include "host/serve/session.h"

#include <algorithm>
#include <filesystem>

#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_manager.h"
#include "host/ui/palette_actions.h"

namespace refhost::serve {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// How long the host thread sleeps at most between looks at its inbox and its timers.
constexpr std::chrono::milliseconds kIdleWake{250};
// The working folder's files the page lists, at most.
constexpr size_t kListedFiles = 500;

PageReply refusal(int status, const std::string& message) {
  return {status, {{"ok", false}, {"error", message}}};
}

// The files the page's File menu offers: regular files directly in the working folder.
Json filesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // With an error code, an unreadable folder lists nothing instead of throwing; the loop stops
  // before a 501st name, and only those names are sorted.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (names.size() >= kListedFiles) break;
    std::error_code typeError;
    // Symbolic links are skipped even when they lead to a regular file; a type error counts as not
    // regular.
    if (entry.is_regular_file(typeError) && !entry.is_symlink(typeError)) {
      names.push_back(entry.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The page's steps in a dialog, as the host plays them and as the shell's "answer" says them.
ModalAnswer answerOf(const Json& steps, std::string& line) {
  if (!steps.is_array() || steps.empty() || steps.size() > 64) {
    throw PageRequestError("an answer needs one to 64 steps");
  }
  ModalAnswer answer;
  std::vector<std::string> words{"answer"};
  for (const Json& step : steps) {
    if (!step.is_object()) throw PageRequestError("a step of an answer is an object");
    // A dismiss step ends the answer: [{"click":3},{"dismiss":true},{"click":4}] becomes "answer
    // click 3 dismiss".
    if (step.contains("dismiss")) {
      answer.steps.push_back({ModalStep::Kind::Dismiss, 0, {}});
      words.push_back("dismiss");
      break;
    }
    if (step.contains("click") && step["click"].is_number_integer()) {
      const auto item = step["click"].get<int32_t>();
      answer.thenClick(item);
      words.insert(words.end(), {"click", std::to_string(item)});
    } else if (step.contains("type") && step["type"].is_number_integer() && step.contains("text") &&
               step["text"].is_string()) {
      const auto item = step["type"].get<int32_t>();
      const auto text = step["text"].get<std::string>();
      // The same byte limit as a command word, and a single line.
      if (text.size() > kMaxWordBytes || text.find_first_of("\r\n") != std::string::npos) {
        throw PageRequestError("a typed text is one line of at most 4096 bytes");
      }
      answer.thenType(item, text);
      words.insert(words.end(), {"type", std::to_string(item), text});
    } else {
      throw PageRequestError(
          "a step is {\"click\": ITEM}, {\"type\": ITEM, \"text\": TEXT} or "
          "{\"dismiss\": true}");
    }
  }
  // Joined as the shell would split it, so the transcript line replays the same steps.
  line = joinWords(words);
  return answer;
}

}  // namespace

Session::Session(Host& host, const ServeOptions& options)
    : host_(host),
      options_(options),
      shell_(std::make_unique<Shell>(host, out_, err_)),
      labels_(host.documents()) {
  // Confinement is set before any command runs, including begin's.
  shell_->confineFilesTo(options_.workFolder, "the working folder");
  // From here any modal dialog a command opens blocks inside waitForAnswer on the host thread.
  host_.dialogs().setModalWaiter([this](const Dialog& dialog) { return waitForAnswer(dialog); });
}

Session::~Session() {
  host_.dialogs().setModalWaiter(nullptr);
}

void Session::begin() {
  // Each line goes through runLine, so a failing one throws PageRequestError and the later lines
  // do not run.
  const auto run = [this](const std::string& line) {
    runLine(line);
    transcript_.command(line);
  };
  run("start");
  run("new");
  // "palette show" runs only when a palette exists and is hidden.
  if (Dialog* palette = findPalette(host_); palette != nullptr && !palette->visible) {
    run("palette show");
  }
}

PageReply Session::submit(Json request) {
  std::future<PageReply> reply;
  {
    std::lock_guard lock(inboxMutex_);
    if (stopping_) return refusal(503, "the session has ended");
    if (inbox_.size() >= kMaxWaiting) return refusal(503, "too many requests wait; try again");
    inbox_.push_back(Request{std::move(request), {}});
    reply = inbox_.back().reply.get_future();
  }
  inboxChanged_.notify_all();
  // Blocks the web thread until the host thread sets the reply: by handling the request, by
  // refusing it from waitForAnswer, or by refusing it when the session ends.
  return reply.get();
}

std::shared_ptr<const PublishedState> Session::stateAfter(uint64_t after,
                                                          std::chrono::milliseconds wait) {
  std::unique_lock lock(stateMutex_);
  // Returns the newest state even when the wait passes without a newer one; null before the first
  // publish.
  statePublished_.wait_for(lock, wait, [&] { return state_ && state_->version > after; });
  return state_;
}

void Session::stop() {
  {
    std::lock_guard lock(inboxMutex_);
    stopping_ = true;
  }
  inboxChanged_.notify_all();
}

std::optional<Session::Request> Session::nextRequest(Clock::time_point deadline) {
  std::unique_lock lock(inboxMutex_);
  inboxChanged_.wait_until(lock, deadline, [&] { return stopping_ || !inbox_.empty(); });
  // Stopping wins over waiting requests: they stay in the inbox and run refuses them after its
  // loop.
  if (stopping_ || inbox_.empty()) return std::nullopt;
  Request request = std::move(inbox_.front());
  inbox_.pop_front();
  return request;
}

void Session::run() {
  clockMark_ = Clock::now();
  publish();
  while (true) {
    Clock::time_point deadline = Clock::now() + kIdleWake;
    // Wakes for whichever comes first: the idle tick or the next timer's due time on the real
    // clock.
    if (const auto due = nextTimerDue()) deadline = std::min(deadline, *due);
    std::optional<Request> request = nextRequest(deadline);
    {
      std::lock_guard lock(inboxMutex_);
      if (stopping_) {
        // A request taken just as the session stops is refused instead of run.
        if (request) request->reply.set_value(refusal(503, "the session has ended"));
        break;
      }
    }
    // The clock moves before the request, so timers due before it fire first.
    bool changed = advanceClock();
    if (request) {
      PageReply reply = handle(request->body);
      // A request takes no time on the virtual clock.
      clockMark_ = Clock::now();
      publish();
      // The reply carries the version of a state that already holds the command's effects.
      reply.body["version"] = state_->version;
      request->reply.set_value(std::move(reply));
      // The publish above already covers any timer that fired.
      changed = false;
    }
    if (changed) publish();
  }
  std::lock_guard lock(inboxMutex_);
  for (Request& request : inbox_) {
    request.reply.set_value(refusal(503, "the session has ended"));
  }
  inbox_.clear();
}

PageReply Session::handle(const Json& body) {
  try {
    if (!body.is_object()) throw PageRequestError("a request is a JSON object");
    if (body.contains("command")) return runCommand(body["command"]);
    if (body.contains("answer")) {
      // Answers are taken only inside waitForAnswer while a dialog waits; any that reaches here
      // finds none.
      throw PageRequestError("no dialog waits for an answer");
    }
    throw PageRequestError("a request holds \"command\" or \"answer\"");
  } catch (const PageRequestError& refused) {
    // Malformed requests, refused commands and unknown handles give 400; a failing shell line is
    // answered in runCommand as 200 with ok false.
    return refusal(400, refused.what());
  } catch (const std::exception& failure) {
    return refusal(500, std::string("the host failed: ") + failure.what());
  }
}

PageReply Session::runCommand(const Json& words) {
  if (!words.is_array()) throw PageRequestError("a command is an array of words");
  if (words.size() > kMaxWords) throw PageRequestError("a command of too many words");
  std::vector<std::string> texts;
  std::vector<std::string> labelling;
  for (const Json& word : words) {
    if (word.is_string()) {
      texts.push_back(word.get<std::string>());
    } else if (word.is_number()) {
      // A number is passed on as its JSON text: 10 becomes "10", 2.5 becomes "2.5".
      texts.push_back(word.dump());
    } else if (word.is_object() && word.contains("h") && word["h"].is_number_unsigned()) {
      std::string command;
      texts.push_back(labels_.labelOf(word["h"].get<uint64_t>(), command));
      // Labelling lines are collected and run before the command, so each label exists when the
      // line names it.
      if (!command.empty()) labelling.push_back(std::move(command));
    } else {
      throw PageRequestError("a word is a string, a number or {\"h\": HANDLE}");
    }
  }
  checkAllowed(texts);
  const std::string line = joinWords(texts);
  // Cleared once, so the output returned covers the labelling lines as well as the command.
  out_.str("");
  try {
    for (const std::string& label : labelling) {
      runLine(label);
      transcript_.command(label);
    }
    // A lone "menus" is not run by the shell; its result is kept in menus_ for the next publish.
    if (texts.front() == "menus" && texts.size() == 1) {
      // The page opens a menu: the plug-ins bring their items up to date, as "menus" does.
      menus_ = showMenus(host_);
    } else {
      runLine(line);
    }
  } catch (const PageRequestError& failed) {
    transcript_.refused(line, failed.what());
    return {200, {{"ok", false}, {"error", failed.what()}, {"command", line}}};
  }
  transcript_.command(line);
  return {200, {{"ok", true}, {"command", line}, {"output", out_.str()}}};
}

std::string Session::runLine(const std::string& line) {
  err_.str("");
  if (!shell_->runLine(line)) {
    std::string message = err_.str();
    // Trailing line ends go: "no such layer\n" becomes "no such layer".
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
      message.pop_back();
    }
    throw PageRequestError(message.empty() ? "the command failed" : message);
  }
  return out_.str();
}

bool Session::advanceClock() {
  const auto passed =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - clockMark_);
  // Under one millisecond nothing moves; the mark advances only by whole milliseconds, so 1.7 ms
  // passed moves it 1 ms and 0.7 ms carries over.
  if (passed.count() <= 0) return false;
  clockMark_ += passed;
  const auto milliseconds = static_cast<uint64_t>(passed.count());
  DialogManager& dialogs = host_.dialogs();
  // Whether a timer falls due within the new clock is read before waiting; the result tells run to
  // publish.
  const bool fires = dialogs.nextTimer(dialogs.clock() + milliseconds) != nullptr;
  transcript_.wait(milliseconds);
  try {
    waitFor(host_, milliseconds);
  } catch (const std::exception&) {
    // A timer's failure is the plug-in's to report; the session goes on.
  }
  if (fires) transcript_.timersFired();
  return fires;
}

std::optional<Clock::time_point> Session::nextTimerDue() const {
  const DialogManager& dialogs = host_.dialogs();
  // UINT64_MAX asks for the next timer however far ahead.
  const DialogTimer* timer = dialogs.nextTimer(UINT64_MAX);
  if (timer == nullptr) return std::nullopt;
  // An overdue timer gives 0, so the deadline is the mark, already past, and run takes no idle
  // wait.
  const uint64_t ahead = timer->due > dialogs.clock() ? timer->due - dialogs.clock() : 0;
  return clockMark_ + std::chrono::milliseconds(ahead);
}

std::optional<ModalAnswer> Session::waitForAnswer(const Dialog& dialog) {
  openDialog_ = describeDialog(dialog);
  // Published from inside the command that opened the dialog, while that command's reply still
  // waits.
  publish();
  // The deadline is fixed once; refused requests do not extend it.
  const Clock::time_point deadline = Clock::now() + options_.dialogTimeLimit;
  std::optional<ModalAnswer> answer;
  while (!answer) {
    std::optional<Request> request = nextRequest(deadline);
    // On timeout or stop the command goes on with a dismissed dialog; run sees the stop
    // afterwards.
    if (!request) {
      // The person left, or the session ends: the dialog goes as by its close box.
      transcript_.answer("answer dismiss");
      answer = ModalAnswer::dismiss();
      break;
    }
    const Json& body = request->body;
    const bool forThis = body.is_object() && body.contains("answer") &&
                         body["answer"].is_object() && body["answer"].contains("dialog") &&
                         body["answer"]["dialog"] == dialog.ref;
    if (!forThis) {
      request->reply.set_value(
          refusal(409, "the dialog \"" + (dialog.caption.empty() ? dialog.name : dialog.caption) +
                           "\" waits for an answer first"));
      continue;
    }
    try {
      std::string line;
      // Without "steps" the empty array is refused with 400 and the dialog keeps waiting.
      answer = answerOf(body["answer"].value("steps", Json::array()), line);
      transcript_.answer(line);
      request->reply.set_value({200, {{"ok", true}, {"command", line}}});
    } catch (const PageRequestError& refused) {
      request->reply.set_value(refusal(400, refused.what()));
    }
  }
  // Cleared so the publish after the command shows no waiting dialog.
  openDialog_.reset();
  return answer;
}

std::string PublishedState::text(uint64_t have) const {
  // The artboard goes first, put together for the page; the rest is the same for every page.
  std::string out = "{\"artboard\":";
  out += artboard ? artboard->json(have) : "null";
  // json is a whole object; the comma goes only when it has members, and appending from index 1
  // drops its opening brace: "{\"version\":3}" becomes "{\"artboard\":null,\"version\":3}".
  if (json.size() > 2) out += ',';
  out.append(json, 1);
  return out;
}

void Session::publish() {
  auto state = std::make_shared<PublishedState>();
  {
    std::lock_guard lock(stateMutex_);
    // The version is read under the lock because web threads read state_; publish itself is called
    // only from run and waitForAnswer.
    state->version = state_ ? state_->version + 1 : 1;
  }
  const std::string* png = palettePicture(host_, paletteCache_);
  // The PNG is copied into the state, so readers keep its bytes after the cache redraws.
  if (png != nullptr) state->palettePng = std::make_shared<const std::string>(*png);
  PageStateInputs inputs;
  inputs.menus = &menus_;
  inputs.openDialog = openDialog_ ? &*openDialog_ : nullptr;
  inputs.transcript = &transcript_;
  inputs.version = state->version;
  if (png != nullptr)
    inputs.palettePicture = "/api/palette.png?v=" + std::to_string(paletteCache_.revision);
  try {
    Json json = pageState(host_, inputs);
    json["files"] = filesIn(options_.workFolder);
    // Invalid UTF-8 is replaced instead of making dump throw.
    state->json = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (std::optional<SvgPage> page = artboardPage(host_)) {
      // The last published state is read with no wait; its artboard is what the new pieces are
      // built from.
      const std::shared_ptr<const PublishedState> last =
          stateAfter(0, std::chrono::milliseconds(0));
      state->artboard = ArtboardPieces::next(last ? last->artboard.get() : nullptr,
                                             std::move(*page), state->version);
    }
  } catch (const std::exception& failure) {
    // The page shows what went wrong; the session and its document go on.
    state->json = Json{{"version", state->version},
                       {"error", std::string("the state could not be made: ") + failure.what()}}
                      .dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  {
    std::lock_guard lock(stateMutex_);
    state_ = std::move(state);
  }
  statePublished_.notify_all();
}

}  // namespace refhost::serve
