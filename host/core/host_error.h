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
  HostError(HostErr code, const std::string& what) : std::runtime_error(what), code_(code) {}
  HostErr code() const { return code_; }

 private:
  HostErr code_;
};

// Formats a code the way people read them: four printable characters as 'ABCD', else decimal.
std::string codeText(HostErr code);

}  // namespace refhost
