// The words a document file uses for the host's enumerations: art types, dictionary entry
// types, colour kinds and placements. Words rather than numbers, so that a file says what it
// holds and a number the host later gives another meaning cannot be misread.
#pragma once

#include <optional>
#include <string_view>

#include "host/document/art.h"
#include "host/document/dictionary.h"

namespace refhost {

std::string_view artTypeWord(ArtType type);
std::optional<ArtType> artTypeFromWord(std::string_view word);

std::string_view entryTypeWord(EntryType type);
std::optional<EntryType> entryTypeFromWord(std::string_view word);

// HOST_COLOR_NONE, HOST_COLOR_RGB and HOST_COLOR_PATTERN; no word for other kinds.
std::optional<std::string_view> colorKindWord(int32_t kind);
std::optional<int32_t> colorKindFromWord(std::string_view word);

std::string_view placementWord(Placement placement);
std::optional<Placement> placementFromWord(std::string_view word);

}  // namespace refhost
