// A user action the host refuses, as the application ignores a click on a disabled button: an
// error for whoever asked for the action (a test, a script), not a misuse of a plug-in.
#pragma once

#include <stdexcept>

namespace refhost {

class UserActionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace refhost
