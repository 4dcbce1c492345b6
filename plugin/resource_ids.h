// Identifiers of the resources the plug-in carries in its library file.
#pragma once

#include <cstdint>

namespace morvellan {

inline constexpr int32_t kAboutDialogId = 16050;
inline constexpr int32_t kAboutPictureId = 16905;
inline constexpr int32_t kAboutWidth = 293;
inline constexpr int32_t kAboutHeight = 313;
inline constexpr int32_t kMenuStringListId = 16001;
inline constexpr int32_t kErrorStringListId = 16070;
inline constexpr int32_t kErrorDialogId = 16080;
inline constexpr int32_t kNameDialogId = 26204;

}  // namespace morvellan
