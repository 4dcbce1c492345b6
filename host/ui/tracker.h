// The mouse events an item tracks. A click is a press and a release; a double click is two such
// clicks, the second press counting 2. A tracker hands one event to a track procedure and is
// valid during that call only.
#pragma once

#include "adm_types.h"

namespace refhost {

struct MouseEvent {
  enum class Kind { Press, Release };
  Kind kind = Kind::Press;
  int32_t modifiers = 0;  // ADM_MODIFIER_... bits held
  int clickCount = 1;     // 2 for the second press of a double click
};

struct Tracker {
  TrackerRef ref = 0;
  ItemRef item = 0;
  MouseEvent event;
};

// Every modifier key a tracker knows.
inline constexpr int32_t kAllModifiers = ADM_MODIFIER_SHIFT | ADM_MODIFIER_CTRL | ADM_MODIFIER_ALT;

}  // namespace refhost
