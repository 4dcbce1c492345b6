#include "plugin/error_report.h"

namespace morvellan {

void reportMessageError(HostMessage* /*message*/, HostErr /*code*/) {
  // The error dialog comes with the error string list; until then failures are only returned.
}

}  // namespace morvellan
