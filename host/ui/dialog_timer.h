// A timer a plug-in started on a dialog item, on the host's virtual clock.
#pragma once

#include <cstdint>

#include "adm_types.h"

namespace refhost {

struct DialogTimer {
  TimerRef ref = 0;
  ItemRef item = 0;
  uint64_t due = 0;    // on the virtual clock, in milliseconds
  uint64_t order = 0;  // timers due at the same time fire in the order they were started
  uint32_t abortMask = 0;
  AdmItemTimerProc timerProc = nullptr;
  AdmItemTimerAbortProc abortProc = nullptr;
};

}  // namespace refhost
