// The dictionary keys through which a live copy keeps its state in the document, each with the
// entry type it holds. Keys live on the live copy itself (its record), on art inside pattern
// tiles and edit art, and on the document.
#pragma once

#include <cstdint>

#include "ai_dictionary.h"
#include "art/document_context.h"
#include "swatches/sibling_objects.h"

namespace morvellan {

// What a live copy was made from (the record's source kind, Globals selectionKind).
inline constexpr int32_t kSourcePattern = 2;
inline constexpr int32_t kSourceSymbol = 3;

// --- On the live copy: its record. ---

// The initial state: a private copy of the source swatch or symbol, taken at Make.
inline constexpr const char* kInitialStateKey = "QuorvantaInSw";
// The current state and link: the swatch or symbol the live copy was made from and rewrites. A
// plug-in art object carries a record only when it has this key.
inline constexpr const char* kCurrentStateKey = "QuorvantaCrSw";
// Both hold a pattern entry for a pattern live copy, a symbol entry for a symbol live copy.
constexpr int32_t swatchEntryType(int32_t sourceKind) {
  return sourceKind == kSourcePattern ? ENTRY_TYPE_PATTERN : ENTRY_TYPE_SYMBOL;
}

// kSourcePattern or kSourceSymbol.
inline constexpr const char* kSourceKindKey = "QuorvantaPrTp";
inline constexpr int32_t kSourceKindType = ENTRY_TYPE_INTEGER;

// While true, every update also rewrites the swatch or symbol.
inline constexpr const char* kLinkedKey = "QuorvantaIsLn";
inline constexpr int32_t kLinkedType = ENTRY_TYPE_BOOLEAN;

// Pattern live copies: the result art is shown clipped to the tile rectangle.
inline constexpr const char* kShowClippedKey = "QuorvantaShCl";
inline constexpr int32_t kShowClippedType = ENTRY_TYPE_BOOLEAN;

// On the live copy: the last update's result held a sibling object. On the first child of a
// pattern's tile art: the tile holds sibling objects.
inline constexpr const char* kHasSiblingArtKey = "QuorvantaHsKD";
inline constexpr int32_t kHasSiblingArtType = ENTRY_TYPE_BOOLEAN;

// The bottom-most leaf of the edit art is a bounding box: an unpainted path of four segments.
inline constexpr const char* kHasBoundingBoxKey = "QuorvantaHsRA";
inline constexpr int32_t kHasBoundingBoxType = ENTRY_TYPE_BOOLEAN;

// A bounding box may be made.
inline constexpr const char* kCanMakeBoundingBoxKey = "QuorvantaAlRA";
inline constexpr int32_t kCanMakeBoundingBoxType = ENTRY_TYPE_BOOLEAN;

// The last update found a clipping rectangle.
inline constexpr const char* kHasClipPathKey = "QuorvantaHsCP";
inline constexpr int32_t kHasClipPathType = ENTRY_TYPE_BOOLEAN;

// At Make the source swatch held sibling art.
inline constexpr const char* kHadSiblingArtKey = "QuorvantaHdKD";
inline constexpr int32_t kHadSiblingArtType = ENTRY_TYPE_BOOLEAN;

// At Make, Alt was held: sibling objects stayed plain expanded art.
inline constexpr const char* kOptionWasDownKey = "QuorvantaOpWD";
inline constexpr int32_t kOptionWasDownType = ENTRY_TYPE_BOOLEAN;

// --- On other art. ---

// On the first child of a pattern's tile art: a copy of the live copy's edit art in which every
// sibling object is a marked group of its own edit art, so that a later Make can bring the
// tile's sibling objects back to life.
inline constexpr const char* kStoredEditArtKey = "QuorvantaMVea";
inline constexpr int32_t kStoredEditArtType = ENTRY_TYPE_ART;

// Written by the sibling plug-in: kSiblingEditArtKey (an art entry) on the first child of an
// expanded sibling object, kSiblingRectangleKey (any type, presence only) on its tile rectangle.
inline constexpr int32_t kSiblingEditArtType = ENTRY_TYPE_ART;
// kSiblingMarkerKey on a group that stands for a sibling object in stored edit art.
inline constexpr int32_t kSiblingMarkerType = ENTRY_TYPE_BOOLEAN;

// On every object of a tree being inserted where it may not go: it leaves again once the
// host's operation is done. Only its presence counts; it is never removed.
inline constexpr const char* kMoveOutMarkerKey = "QuorvantaATgAr";
inline constexpr int32_t kMoveOutMarkerType = ENTRY_TYPE_INTEGER;

// --- On the document. ---

// kInsertionKey: the handle of the edit art the drawing tools were last aimed into, 4 bytes.
inline constexpr int32_t kInsertionKeyType = ENTRY_TYPE_BINARY;

}  // namespace morvellan
