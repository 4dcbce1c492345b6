#include "host/serve/transcript.h"

namespace refhost::serve {

void Transcript::command(const std::string& line) {
  if (pendingWait_ > 0) {
    lines_.push_back("wait " + std::to_string(pendingWait_));
    pendingWait_ = 0;
  }
  for (std::string& answer : answers_) lines_.push_back(std::move(answer));
  answers_.clear();
  lines_.push_back(line);
}

void Transcript::refused(const std::string& line, const std::string& why) {
  answers_.clear();
  std::string comment = "# refused: " + line + " (" + why + ")";
  // One line, whatever the message held.
  for (char& c : comment) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  lines_.push_back(std::move(comment));
}

void Transcript::timersFired() {
  for (std::string& answer : answers_) lines_.push_back(std::move(answer));
  answers_.clear();
  if (pendingWait_ > 0) lines_.push_back("wait " + std::to_string(pendingWait_));
  pendingWait_ = 0;
}

std::string Transcript::script() const {
  std::string text =
      "# A session of morvellan-host in the browser. Replay it with:\n"
      "#   morvellan-host session.txt\n";
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

}  // namespace refhost::serve
