// The one error rescomp reports: a manifest, or a file it names, that cannot be compiled.
#ifndef TOOLS_RESCOMP_MANIFEST_ERROR_H
#define TOOLS_RESCOMP_MANIFEST_ERROR_H

#include <stdexcept>

namespace rescomp {

class ManifestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace rescomp

#endif  // TOOLS_RESCOMP_MANIFEST_ERROR_H
