// The error of every resource reader: a missing, damaged or hostile resource. The message says
// which file and what is wrong.
#ifndef HOST_PLUGINS_RESOURCE_ERROR_H
#define HOST_PLUGINS_RESOURCE_ERROR_H

#include <stdexcept>

namespace refhost {

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace refhost

#endif  // HOST_PLUGINS_RESOURCE_ERROR_H
