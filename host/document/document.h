// A document: its layers (each with its top-level group), its dictionary, its patterns, symbols
// and swatches, the insertion point where new art goes, and the view.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/document/art.h"
#include "host/document/dictionary.h"
#include "host/document/pattern.h"
#include "host/document/selection_index.h"
#include "host/document/swatch.h"

namespace refhost {

struct Document;

struct Layer {
  LayerHandle handle = 0;
  Document* document = nullptr;
  std::string name;
  ArtPtr group;  // the layer's top-level group
  bool visible = true;
  bool locked = false;

  bool editable() const { return visible && !locked; }
};

struct InsertionPoint {
  ArtHandle art = 0;
  Placement placement = Placement::InsideOnTop;
};

struct Document {
  DocumentHandle handle = 0;
  std::string name;
  std::vector<std::unique_ptr<Layer>> layers;  // frontmost first
  Layer* currentLayer = nullptr;
  std::unique_ptr<Dictionary> dictionary;
  std::vector<std::unique_ptr<Pattern>> patterns;  // patterns and symbols, oldest first
  std::vector<std::unique_ptr<Swatch>> swatches;   // the swatch list, in its order
  InsertionPoint insertion;
  ArtHandle lastCreated = 0;  // the object created last in the document, by anyone
  HostReal width = 612;       // the page, from (0, 0) up to (width, height)
  HostReal height = 792;
  HostPoint viewCenter{306, 396};
  SelectionIndex selection;  // kept by the selection tracking
};

}  // namespace refhost
