// The roles by which people name the items of the plug-in's options palette, in one table: the
// shell's click and palette commands read and print them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/ui/dialog.h"

namespace refhost {

// The name of the dialog whose items have roles.
inline constexpr std::string_view kOptionsPaletteName = "QuorvantaMorvellanDialog";

// The item of the role in that dialog, when the dialog is the options palette and the role is
// known.
std::optional<int32_t> itemOfRole(const Dialog& dialog, std::string_view role);
// The role of the item, empty when it has none.
std::string_view roleOfItem(const DialogItem& item);
// Every role, for messages: "logo new box ...".
std::string_view roleNames();

}  // namespace refhost
