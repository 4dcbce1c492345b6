// The one error of saving and opening documents. Its message says what is wrong and where, in
// terms a person can act on: "art 12: segment 3: 'p' is not a point".
#pragma once

#include <stdexcept>
#include <string>

namespace refhost {

class DocumentFileError : public std::runtime_error {
 public:
  explicit DocumentFileError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace refhost
