// What the user does with palettes (floating dialogs): look at them, show, hide and close them,
// click their items, choose from their menus, and render them to pictures.
#include <ostream>
#include <stdexcept>

#include "adm_types.h"
#include "host/cli/commands.h"
#include "host/cli/shell.h"
#include "host/cli/shell_words.h"
#include "host/core/host.h"
#include "host/export/svg_numbers.h"
#include "host/plugins/plugin_manager.h"
#include "host/ui/palette_actions.h"
#include "host/ui/palette_roles.h"
#include "host/ui/user_action_error.h"

namespace refhost {
namespace {

// The user's refusals and failed pictures become the command's errors.
template <typename Action>
void asCommand(Action&& action) {
  // Implements the palette commands. They list the current palette, show, hide or close it, click
  // or double-click an item by number or role with modifier keys, let host time pass, choose from
  // the palette's menu, and render it to a PNG. Nearly every action runs inside asCommand, so a
  // UserActionError raised while finding or acting on the palette surfaces as a CommandError.
  // Listing paints the palette first, then prints its header, each item except the menu item, and
  // last the menu entries. The describe helpers turn an item's pictures and recorded draw
  // operations into short words for that listing.
  try {
    action();
  } catch (const UserActionError& refused) {
    // Only UserActionError is converted here; other exceptions pass through untouched.
    throw CommandError(refused.what());
  }
}

std::string quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string describePicture(int32_t id, const std::string& name) {
  // A picture with id 5 and no name prints as 5; one named "star" prints as "star" in quotes,
  // whatever its id.
  return name.empty() ? std::to_string(id) : quoted(name);
}

// A swatch's colour as paint is written: "none", "#rrggbb", or the pattern's name in quotes.
std::string describeColor(const DrawOp& swatch) {
  // The pattern case is tested first; every kind other than pattern and RGB prints as none.
  if (swatch.colorKind == HOST_COLOR_PATTERN) return quoted(swatch.patternName);
  if (swatch.colorKind != HOST_COLOR_RGB) return "none";
  std::string rgb;
  svg::appendRgb(rgb, swatch.red, swatch.green, swatch.blue);
  return rgb;
}

// What a drawing showed, in a word or two: a text in quotes, "icon" and the picture, or
// "swatch" and its colour (a pattern or symbol by the name it had when drawn). Frames and
// clearing show nothing of their own.
std::string describeDrawn(const DrawOp& op) {
  switch (op.kind) {
    case DrawOp::Kind::Text:
      return quoted(op.text);
    case DrawOp::Kind::Picture:
      return "icon " + describePicture(op.pictureId, op.pictureName);
    case DrawOp::Kind::Swatch:
      return "swatch " + describeColor(op);
    // Frames, clearing and any other kind give an empty word, which listItem skips.
    default:
      return {};
  }
}

void listItem(std::ostream& out, const DialogItem& item) {
  out << "  " << item.id;
  // The role is printed only for items that have one.
  const std::string_view role = roleOfItem(item);
  if (!role.empty()) out << " " << role;
  out << ": " << item.type << ", " << (item.enabled ? "enabled" : "disabled") << ", "
      << (item.visible ? "visible" : "hidden");
  if (!item.text.empty()) out << ", text " << quoted(item.text);
  if (!item.tip.empty()) {
    // A tooltip that is switched off is still listed, marked "(off)".
    out << ", tooltip " << quoted(item.tip) << (item.tipEnabled ? "" : " (off)");
  }
  // A picture counts as set when either its id is non-zero or it has a name.
  if (item.pictureId != 0 || !item.pictureName.empty()) {
    out << ", picture " << describePicture(item.pictureId, item.pictureName);
  }
  if (item.disabledPictureId != 0 || !item.disabledPictureName.empty()) {
    out << ", disabled picture "
        << describePicture(item.disabledPictureId, item.disabledPictureName);
  }
  // Only items with a draw callback list their recorded drawing, in the order the operations were
  // drawn.
  if (item.draw != nullptr) {
    out << ", drawn";
    for (const DrawOp& op : item.drawn) {
      const std::string word = describeDrawn(op);
      if (!word.empty()) out << " " << word;
    }
  }
  out << "\n";
}

void listMenu(std::ostream& out, const MenuList& list) {
  // A menu with no entries prints nothing, not even its heading.
  if (list.entries.empty()) return;
  out << "  menu";
  if (!list.title.empty()) out << " " << quoted(list.title);
  out << ":\n";
  // Entries are numbered from 0; two entries print as "0 [ ] ..." and "1 [ ] ...".
  for (size_t index = 0; index < list.entries.size(); ++index) {
    const MenuEntry& entry = *list.entries[index];
    // The entry whose ref equals list.active is marked as chosen last.
    out << "    " << index << " " << (entry.checked ? "[x] " : "[ ] ") << quoted(entry.text)
        << (list.active == entry.ref ? " (chosen last)" : "") << "\n";
  }
}

void listPalette(Shell& shell) {
  Host& host = shell.host();
  Dialog& palette = requirePalette(host);
  // The palette is painted before any item is read, so the listing follows this paint.
  paintPalette(host, palette);
  std::ostream& out = shell.out();
  // A palette whose plug-in cannot be found is shown as of "?".
  const Plugin* owner = host.plugins().find(palette.plugin);
  const HostPixelRect bounds = palette.bounds();
  out << "palette " << quoted(palette.name) << " " << quoted(palette.caption) << " of "
      << (owner != nullptr ? owner->name : std::string("?")) << ": "
      << (palette.visible ? "visible" : "hidden") << ", bounds " << bounds.left << " " << bounds.top
      << " " << bounds.right << " " << bounds.bottom << ", ";
  if (palette.dockGroup.empty()) {
    out << "in no dock group\n";
  } else {
    out << "dock group " << quoted(palette.dockGroup) << " code " << palette.dockCode << "\n";
  }
  for (const auto& item : palette.items) {
    // The menu item is left out here and printed last through listMenu.
    if (item->id != ADM_DIALOG_MENU_ITEM) listItem(out, *item);
  }
  if (const DialogItem* menuItem = palette.item(ADM_DIALOG_MENU_ITEM))
    listMenu(out, *menuItem->list);
}

void palette(Shell& shell, const Shell::Words& words) {
  // With no subcommand the palette is listed, and refusals raised while listing become command
  // errors.
  if (words.size() == 1) return asCommand([&] { listPalette(shell); });
  if (words.size() != 2) shell.usage("palette");
  Host& host = shell.host();
  asCommand([&] {
    // requirePalette runs before the subcommand word is checked, so with no palette its refusal
    // comes before any usage message.
    Dialog& palette = requirePalette(host);
    if (words[1] == "show") {
      showPalette(host, palette);
    } else if (words[1] == "hide") {
      hidePalette(host, palette);
    } else if (words[1] == "close") {
      closePalette(host, palette);
    } else {
      shell.usage("palette");
    }
  });
}

// ITEM is a number or a role of the options palette.
int32_t itemNumber(const Dialog& palette, const std::string& word) {
  // A role is tried first, so a word that names a role is never read as a number.
  if (const auto byRole = itemOfRole(palette, word)) return *byRole;
  try {
    return parseInteger(word);
  } catch (const CommandError&) {
    // The parse error is replaced by one that lists the role names the palette accepts.
    throw CommandError("'" + word + "' is neither an item number nor a role (" +
                       std::string(roleNames()) + ")");
  }
}

void click(Shell& shell, const Shell::Words& words) {
  // "click" and "double-click" share this function, so usage is given for the command as typed.
  if (words.size() < 2) shell.usage(words[0]);
  int32_t modifiers = 0;
  // Modifier words start at the third word and are ORed: "click 3 shift ctrl" holds shift and
  // ctrl, and a repeated word changes nothing.
  for (size_t i = 2; i < words.size(); ++i) {
    if (words[i] == "shift") {
      modifiers |= ADM_MODIFIER_SHIFT;
    } else if (words[i] == "alt") {
      modifiers |= ADM_MODIFIER_ALT;
    } else if (words[i] == "ctrl") {
      modifiers |= ADM_MODIFIER_CTRL;
    } else {
      shell.usage(words[0]);
    }
  }
  Host& host = shell.host();
  asCommand([&] {
    Dialog& palette = requirePalette(host);
    const int32_t item = itemNumber(palette, words[1]);
    if (words[0] == "double-click") {
      doubleClickItem(host, palette, item, modifiers);
    } else {
      clickItem(host, palette, item, modifiers);
    }
  });
}

void wait(Shell& shell, const Shell::Words& words) {
  if (words.size() != 2) shell.usage("wait");
  const int32_t milliseconds = parseInteger(words[1]);
  // A negative time is refused before the cast, so it never wraps to a huge unsigned wait; the
  // refusal is a std::invalid_argument, not a CommandError.
  if (milliseconds < 0) throw std::invalid_argument("time only goes forward");
  waitFor(shell.host(), static_cast<uint64_t>(milliseconds));
}

void paletteMenu(Shell& shell, const Shell::Words& words) {
  if (words.size() != 2) shell.usage("palette-menu");
  Host& host = shell.host();
  asCommand([&] { choosePaletteMenu(host, requirePalette(host), words[1]); });
}

void render(Shell& shell, const Shell::Words& words) {
  // Only "render palette FILE" with an optional SCALE is accepted; the scale defaults to 1.
  if ((words.size() != 3 && words.size() != 4) || words[1] != "palette") shell.usage("render");
  const double scale = words.size() == 4 ? parseReal(words[3]) : 1;
  const std::filesystem::path file = shell.fileNamed(words[2]);
  Host& host = shell.host();
  asCommand([&] {
    try {
      renderPalette(host, requirePalette(host), file, scale);
    } catch (const UserActionError&) {
      // A refusal is rethrown unchanged so asCommand reports it plainly; even if it is also a
      // runtime_error, the handler below never prefixes it with the file.
      throw;
    } catch (const std::runtime_error& problem) {
      // Other runtime failures of rendering carry the FILE word in front.
      throw CommandError(words[2] + ": " + problem.what());
    }
  });
}

}  // namespace

// click and double-click are registered with the same handler, which tells them apart by words[0].
void addPaletteCommands(Shell& shell) {
  using Words = Shell::Words;
  shell.add("palette", "palette [show|hide|close]",
            "list the palette's items and menu, or show, hide or close it (its close box)",
            [&shell](const Words& words) { palette(shell, words); });
  shell.add("click", "click ITEM [shift] [alt] [ctrl]",
            "click a palette item (a number or a role) with the modifier keys held",
            [&shell](const Words& words) { click(shell, words); });
  shell.add("double-click", "double-click ITEM [shift] [alt] [ctrl]",
            "double-click a palette item (a number or a role) with the modifier keys held",
            [&shell](const Words& words) { click(shell, words); });
  shell.add("wait", "wait MS",
            "let time pass on the host's clock: the timers due meanwhile run out in order",
            [&shell](const Words& words) { wait(shell, words); });
  shell.add("palette-menu", "palette-menu TEXT", "choose the entry of the palette's menu",
            [&shell](const Words& words) { paletteMenu(shell, words); });
  shell.add("render", "render palette FILE [SCALE]",
            "draw the palette as PNG, SCALE (1 to 8, default 1) pixels a pixel",
            [&shell](const Words& words) { render(shell, words); });
}

}  // namespace refhost
