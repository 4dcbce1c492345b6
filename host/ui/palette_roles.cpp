/*
 * Maps the options palette's item numbers to role names through one fixed table, searched front to
 * back in both directions. Both lookups check the dialog's name first, so items of any other
 * dialog have no role.
 */
#include "host/ui/palette_roles.h"

#include <array>

namespace refhost {
namespace {

struct Role {
  int32_t item;
  std::string_view name;
};

// roleNames spells these names out by hand in this order, so an added or renamed role must change
// there too.
constexpr std::array<Role, 10> kRoles{{
    {3, "logo"},
    {5, "new"},
    {4, "box"},
    {6, "make"},
    {8, "kind"},
    {7, "name"},
    {14, "initial"},
    {15, "current"},
    {9, "link"},
    {10, "target"},
}};

}  // namespace

std::optional<int32_t> itemOfRole(const Dialog& dialog, std::string_view role) {
  if (dialog.name != kOptionsPaletteName) return std::nullopt;
  for (const Role& known : kRoles) {
    if (known.name == role) return known.item;
  }
  return std::nullopt;
}

std::string_view roleOfItem(const DialogItem& item) {
  // An item with no dialog has no role; the null check comes before the name is read.
  if (item.dialog == nullptr || item.dialog->name != kOptionsPaletteName) return {};
  for (const Role& known : kRoles) {
    if (known.item == item.id) return known.name;
  }
  return {};
}

std::string_view roleNames() {
  return "logo new box make kind name initial current link target";
}

}  // namespace refhost
