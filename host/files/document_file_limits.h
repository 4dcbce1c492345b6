// What a document file may hold. The reader refuses anything beyond these limits before it
// allocates for it, and the writer refuses to save what the reader would refuse, so every file
// saved can be opened again.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ai_art_style.h"
#include "ai_path.h"

namespace refhost {

// What the first member of every document file says it is.
inline constexpr const char* kDocumentFormatName = "Morvellan document";
// The format version this host writes; it opens this version and older ones.
inline constexpr int64_t kDocumentFormatVersion = 1;

struct DocumentFileLimits {
  // Bytes of a whole file: the parsed form costs several times as much memory.
  static constexpr size_t kFileBytes = size_t{64} << 20;
  // Arrays and objects inside one another. Enough for the deepest art allowed below, whose
  // levels each take up to three (an art object, its dictionary, an entry).
  static constexpr int kJsonDepth = 1024;
  // Art inside art, counting groups, edit and result art and art held in dictionaries.
  static constexpr int kArtDepth = 256;
  // Layers and patterns go into lists whose insertions cost their length.
  static constexpr size_t kLayers = 10000;
  static constexpr size_t kPatterns = 10000;  // patterns and symbols together
  // Plug-in classes are found by name in a list.
  static constexpr size_t kClasses = 1000;
  static constexpr size_t kSegments = PATH_SEGMENT_MAX;
  static constexpr size_t kKeyBytes = 255;
  static constexpr size_t kEntryBytes = size_t{16} << 20;  // string and binary entries
  static constexpr size_t kPluginDataBytes = size_t{1} << 20;
  static constexpr size_t kClassNameBytes = 255;
  // Every bit an art style's attributes have.
  static constexpr uint32_t kStyleAttributeBits = ART_STYLE_EXTRA_FILLS | ART_STYLE_EXTRA_STROKES |
                                                  ART_STYLE_EFFECTS | ART_STYLE_TRANSPARENCY |
                                                  ART_STYLE_BRUSH;
};

}  // namespace refhost
