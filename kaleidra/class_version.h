// The version the stand-in sibling registers its class with. Tests and demonstrations choose it
// through the application preference "Kaleidra" / "ClassVersion" ("1.0" makes an old sibling).
#pragma once

#include <cstdint>

namespace kaleidra {

struct ClassVersion {
  int32_t major = 1;
  int32_t minor = 1;
};

inline constexpr const char* kVersionSection = "Kaleidra";
inline constexpr const char* kVersionKey = "ClassVersion";

// "MAJOR.MINOR" with non-negative numbers; anything else gives the default, 1.1.
ClassVersion parseClassVersion(const char* text);

}  // namespace kaleidra
