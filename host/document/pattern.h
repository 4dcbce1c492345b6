// A pattern of a document, or a symbol, which the host keeps as a kind of pattern. Either owns
// its art outside the document tree: a pattern's tile art (in tile space) or a symbol's
// definition art.
#pragma once

#include <string>

#include "host/document/art.h"

namespace refhost {

struct Document;

struct Pattern {
  PatternHandle handle = 0;
  Document* document = nullptr;
  std::string name;
  bool symbol = false;
  bool listed = true;  // shown in the document's symbols (symbols only)
  ArtPtr art;          // a group
};

}  // namespace refhost
