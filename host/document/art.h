// An art object of a document: a node of the art tree with its type, attributes, name and
// dictionary. Children are kept in a doubly linked list, first child frontmost, so that placing,
// removing and reordering one object costs the same however large the document is.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ai_paint_style.h"
#include "ai_path.h"
#include "host_types.h"

namespace refhost {

class ArtStore;
struct Dictionary;
struct Layer;
struct Pattern;

enum class ArtType : int16_t {
  Group = 1,
  Path = 2,
  CompoundPath = 3,
  Placed = 7,
  Raster = 9,
  PluginArt = 10,
  Mesh = 11,
  TextFrame = 12,
  SymbolInstance = 13,
};

bool isArtType(int32_t value);
bool isContainer(ArtType type);

// Where new or moved art goes, relative to a reference object.
enum class Placement : int16_t {
  Above = 1,           // just in front of the reference, same parent
  Below = 2,           // just behind it
  InsideOnTop = 3,     // the reference's frontmost child
  InsideOnBottom = 4,  // its backmost child
};

bool isPlacement(int32_t value);

// User attribute bits.
inline constexpr uint32_t kArtSelected = 1;
inline constexpr uint32_t kArtLocked = 2;
inline constexpr uint32_t kArtHidden = 4;
inline constexpr uint32_t kArtFullySelected = 8;
inline constexpr uint32_t kArtClipMask = 0x1000;
inline constexpr uint32_t kArtUserAttributes =
    kArtSelected | kArtLocked | kArtHidden | kArtFullySelected | kArtClipMask;

// What an object is to its parent: a child in its list, or the edit or result group of plug-in
// art (those have the plug-in art as parent but are not among its children).
enum class ArtRole : uint8_t { Child, EditArt, ResultArt };

struct Art;

// Frees an art object with its whole subtree (iteratively: trees may be deep), giving up its
// handles.
struct ArtDeleter {
  void operator()(Art* art) const;
};

// Owns a root: a detached object, a layer's top group, the art of a dictionary entry.
using ArtPtr = std::unique_ptr<Art, ArtDeleter>;

struct Art {
  ArtHandle handle = 0;
  ArtType type = ArtType::Group;
  ArtStore* store = nullptr;

  Art* parent = nullptr;
  Art* firstChild = nullptr;  // frontmost
  Art* lastChild = nullptr;   // backmost
  Art* previous = nullptr;    // the sibling in front
  Art* next = nullptr;        // the sibling behind
  Layer* layer = nullptr;     // set on a layer's top-level group only
  // Roots outside the trees know who holds them, so that every change finds its document.
  Dictionary* heldBy = nullptr;  // the art of a dictionary entry
  Pattern* patternOf = nullptr;  // the art of a pattern or a symbol

  uint32_t attributes = 0;
  std::string name;
  std::string label;  // what a script calls it (the shell's "as LABEL"); not copied

  std::vector<HostPathSegment> segments;  // paths only
  bool closed = false;                    // paths only
  HostPathStyle style{};                  // paths and compound paths
  uint32_t styleAttributes = 0;           // how it shows beyond its own paint (ART_STYLE_...)
  std::unique_ptr<Dictionary> dictionary;
  bool clipped = false;  // a group that clips its contents to its clipping path

  ArtRole role = ArtRole::Child;
  // Where it stands among its siblings: larger is further back; only siblings compare.
  int64_t siblingOrder = 0;
  // How many objects below it (its children and its edit art's contents, not its result art)
  // carry the selected attribute, and its place in its document's selection index (-1: none).
  // Written by the selection tracking only.
  uint32_t selectedBelow = 0;
  int32_t selectionSlot = -1;
  ArtPtr editArt;                     // plug-in art only
  ArtPtr resultArt;                   // plug-in art only
  PluginClassHandle pluginClass = 0;  // plug-in art only
  std::vector<uint8_t> pluginData;    // plug-in art only: its owner's private bytes
  bool dirty = false;                 // plug-in art only: its result art waits for an update
  bool updateFailed = false;          // plug-in art only: its last update left it dirty

  PatternHandle symbol = 0;             // symbol instances only
  HostMatrix matrix{1, 0, 0, 1, 0, 0};  // symbol instances only: definition to page

  Art();
  ~Art();
};

}  // namespace refhost
