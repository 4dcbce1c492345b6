// The host's C++ layers report failures by throwing HostError with the code that the suite call
// gives back to the plug-in; guardedCall turns every exception into a code at the boundary.
#pragma once

#include <new>
#include <stdexcept>
#include <string>

#include "host_errors.h"
#include "host_types.h"

namespace refhost {

class HostError : public std::runtime_error {
 public:
  // A refusal is an answer the caller may well expect (a locked layer, a missing entry); a
  // misuse is a call the caller got wrong, which the host also logs (see MisuseLog).
  enum class Kind { Refusal, Misuse };

  HostError(HostErr code, const std::string& what, Kind kind = Kind::Refusal)
      : std::runtime_error(what), code_(code), kind_(kind) {}
  HostErr code() const { return code_; }
  bool isMisuse() const { return kind_ == Kind::Misuse; }

 private:
  HostErr code_;
  Kind kind_;
};

// The error of a call the caller got wrong: a stale or wrong-kind handle, a null pointer where a
// result goes, releasing what it does not hold, a buffer that cannot fit.
inline HostError misuse(const std::string& reason, HostErr code = HOST_ERR_BAD_PARAMETER) {
  return HostError(code, reason, HostError::Kind::Misuse);
}

// Formats a code the way people read them: four printable characters as 'ABCD', else decimal.
std::string codeText(HostErr code);

}  // namespace refhost
