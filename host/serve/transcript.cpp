/*
 * Writes a browser session as a replayable shell script. Time and dialog answers are held back and
 * written out around each command or timer firing, so a replay meets them in the same order. Only
 * append and script take the mutex, because the host thread alone touches answers_ and
 * pendingWait_.
 */
#include "host/serve/transcript.h"

namespace refhost::serve {

void Transcript::command(const std::string& line) {
  writeWait();
  writeAnswers();
  append(line);
}

void Transcript::refused(const std::string& line, const std::string& why) {
  // Answers given to the failed command's dialogs are dropped, since a comment replays nothing;
  // any pending wait stays and goes before the next command that runs.
  answers_.clear();
  std::string comment = "# refused: " + line + " (" + why + ")";
  // One line, whatever the message held.
  for (char& c : comment) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  append(std::move(comment));
}

void Transcript::timersFired() {
  writeAnswers();
  writeWait();
}

void Transcript::writeWait() {
  if (pendingWait_ > 0) append("wait " + std::to_string(pendingWait_));
  pendingWait_ = 0;
}

void Transcript::writeAnswers() {
  for (std::string& answer : answers_) append(std::move(answer));
  answers_.clear();
}

void Transcript::append(std::string line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(std::move(line));
}

std::string Transcript::script() const {
  std::string text =
      "# A session of morvellan-host in the browser. Replay it with:\n"
      "#   morvellan-host session.txt\n";
  std::lock_guard lock(mutex_);
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

}  // namespace refhost::serve
