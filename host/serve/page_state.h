// What the page shows, as JSON built from the host's model after every action: the document
// (its size, isolation, selection, layers, swatches, symbols and history), the menus as last
// opened, the options palette with its items, the dialog waiting for the person, the alerts
// and dialogs shown, and the transcript. The artboard goes in pieces of its own.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host/actions/menu_actions.h"
#include "host/export/svg_export.h"

namespace refhost {
class Host;
struct Dialog;
}  // namespace refhost

namespace refhost::serve {

class Transcript;

// The modal dialog waiting for the person: its id (its handle's value), caption, size and
// items as they stand.
nlohmann::json describeDialog(const Dialog& dialog);

struct PageStateInputs {
  const std::vector<ShownMenuItem>* menus = nullptr;  // as the person last opened them
  const nlohmann::json* openDialog = nullptr;         // null when none waits
  const Transcript* transcript = nullptr;
  uint64_t version = 0;
  std::string palettePicture;  // the address of the palette's picture; empty when hidden
};

nlohmann::json pageState(Host& host, const PageStateInputs& inputs);

// The artboard: the host's own picture of the current document's page, each object's element
// marked with its handle and the edit art a person works inside drawn on top; none without a
// document. std::runtime_error for a page without area.
std::optional<SvgPage> artboardPage(Host& host);

// The options palette when it is shown, else null; its picture's bytes (PNG) are made only
// when its display lists changed since the last call with the same cache.
struct PalettePictureCache {
  std::string signature;
  std::string png;
  uint64_t revision = 0;  // counts the pictures made: the page loads a picture once
};
const std::string* palettePicture(Host& host, PalettePictureCache& cache);

}  // namespace refhost::serve
