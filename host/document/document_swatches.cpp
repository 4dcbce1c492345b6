// The swatch list of a document.
#include <algorithm>

#include "host/core/host_error.h"
#include "host/document/definition_changes.h"
#include "host/document/documents.h"
#include "host/document/list_slot.h"
#include "host/document/paint.h"

namespace refhost {

// A handle that no longer names a swatch throws the error that misuse builds, not a HostError of
// its own.
Swatch& Documents::swatch(SwatchHandle handle) const {
  Swatch* found = swatchHandles_.find(handle);
  if (found == nullptr) throw misuse("stale swatch");
  return *found;
}

Swatch& Documents::insertSwatch(Document& document, int32_t position) {
  auto& swatches = document.swatches;
  // -1 stands for the end. With three swatches, positions 0 to 3 are accepted, and 4 or -2 is
  // refused before any swatch or handle is made.
  if (position == -1) position = static_cast<int32_t>(swatches.size());
  if (position < 0 || static_cast<size_t>(position) > swatches.size()) {
    throw HostError(HOST_ERR_BAD_PARAMETER, "no such position in the swatch list");
  }
  auto swatch = std::make_unique<Swatch>();
  swatch->document = &document;
  swatch->color = noColor();
  // The handle is registered while the swatch is still local. perform then moves the swatch into
  // the list at the position, which undo can take back.
  swatch->handle = swatchHandles_.add(swatch.get());
  Swatch& made = *swatch;
  perform(&document,
          std::make_unique<SwatchSlot>(handleSpace_, document.swatches,
                                       static_cast<size_t>(position), std::move(swatch)));
  return made;
}

void Documents::removeSwatch(Document& document, Swatch& swatch) {
  auto& swatches = document.swatches;
  auto it = std::find_if(swatches.begin(), swatches.end(),
                         [&](const auto& entry) { return entry.get() == &swatch; });
  // A swatch from another document's list is refused before any change is recorded.
  if (it == swatches.end()) throw misuse("the swatch is in another document's list");
  perform(&document, std::make_unique<SwatchSlot>(handleSpace_, swatches,
                                                  static_cast<size_t>(it - swatches.begin())));
}

void Documents::setSwatchColor(Swatch& swatch, const HostColor& color) {
  // Both setters write name and colour together through one undoable change, keeping whichever
  // field is not being set.
  perform(swatch.document, std::make_unique<SwatchFields>(swatch, swatch.name, color));
}

void Documents::setSwatchName(Swatch& swatch, const std::string& name) {
  perform(swatch.document, std::make_unique<SwatchFields>(swatch, name, swatch.color));
}

std::string Documents::swatchName(const Swatch& swatch) const {
  if (!swatch.name.empty()) return swatch.name;
  const HostColor color = colorAsShown(swatch.color);
  // colorAsShown has already turned a pattern that is gone into no colour, so pattern() is only
  // reached with a live handle and cannot throw stale.
  if (color.kind != HOST_COLOR_PATTERN) return {};
  return pattern(color.pattern).name;
}

Swatch* Documents::findSwatch(const Document& document, std::string_view name) const {
  if (name.empty()) return nullptr;  // an unnamed swatch goes by no name at all
  // When several swatches go by the same name, the first in list order wins.
  for (const auto& swatch : document.swatches) {
    if (swatchName(*swatch) == name) return swatch.get();
  }
  return nullptr;
}

Swatch* Documents::swatchShowing(const Document& document, PatternHandle pattern) const {
  for (const auto& swatch : document.swatches) {
    // Compares the colour as it shows, so a swatch whose pattern is gone matches nothing.
    const HostColor color = colorAsShown(swatch->color);
    if (color.kind == HOST_COLOR_PATTERN && color.pattern == pattern) return swatch.get();
  }
  return nullptr;
}

HostColor Documents::colorAsShown(const HostColor& color) const {
  // The swatch or style keeps the dead pattern reference; only reading it gives no colour.
  if (color.kind == HOST_COLOR_PATTERN && findPattern(color.pattern) == nullptr) return noColor();
  return color;
}

bool Documents::isAcceptableColor(const HostColor& color) const {
  // Unlike colorAsShown, which is applied when reading, this refuses a pattern that is gone when
  // writing.
  return isValidColorKind(color) &&
         (color.kind != HOST_COLOR_PATTERN || findPattern(color.pattern) != nullptr);
}

}  // namespace refhost
