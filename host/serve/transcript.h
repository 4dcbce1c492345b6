// The session of a person in the browser, as a script of the shell: every command as it ran,
// the answers given to the dialogs it opened written before it, and the time that passed
// between commands as "wait MS", so that a replay fires the same timers at the same points.
// The host thread writes it; any thread may read the script.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace refhost::serve {

class Transcript {
 public:
  // Time passed since the last line; written before the next command, summed.
  void wait(uint64_t milliseconds) { pendingWait_ += milliseconds; }
  // An answer the person gave to a dialog the command being run opened.
  void answer(std::string line) { answers_.push_back(std::move(line)); }
  // The time passed fired timers: writes the answers their dialogs took, then the wait.
  void timersFired();
  // The command ran: writes the wait, the answers, then the command.
  void command(const std::string& line);
  // The command failed, which changes nothing: it stays in the script as a comment.
  void refused(const std::string& line, const std::string& why);

  // For the host thread, which alone writes the lines.
  const std::vector<std::string>& lines() const { return lines_; }
  // The whole script, with a header saying how to replay it; any thread.
  std::string script() const;

 private:
  void writeWait();
  void writeAnswers();
  void append(std::string line);

  mutable std::mutex mutex_;  // guards lines_ against readers of the script
  std::vector<std::string> lines_;
  std::vector<std::string> answers_;
  uint64_t pendingWait_ = 0;
};

}  // namespace refhost::serve
