// The artboard as the page receives it: the host's picture of the page in pieces (see
// SvgPage), each remembered with the state version it last changed in. A page that holds the
// pieces as of some version is sent only those changed since, so that an edit costs the page
// (and the wire) what it changed, not the size of the document.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/export/svg_export.h"

namespace refhost::serve {

class ArtboardPieces {
 public:
  // The page's picture as of this version; pieces whose text is that of the previous
  // snapshot's piece of the same key keep that piece's version (and share its text).
  static std::shared_ptr<const ArtboardPieces> next(const ArtboardPieces* previous, SvgPage page,
                                                    uint64_t version);

  // The artboard as JSON text for a page holding the pieces as of version have (0: none):
  //   {"frame": TEXT, "definitions": [[KEY, TEXT], ...],
  //    "containers": [{"key": KEY, "open": TEXT, "pieces": [[KEY, TEXT], ...]}, ...]}
  // where TEXT is null for what is unchanged since have. Keys of pieces are unique across the
  // containers, so that a piece keeps its key when it moves from one to another.
  std::string json(uint64_t have) const;

 private:
  struct Piece {
    std::string key;
    std::shared_ptr<const std::string> text;
    uint64_t version = 0;
  };
  struct Container {
    Piece opening;
    std::vector<Piece> pieces;
  };

  Piece frame_;
  std::vector<Piece> definitions_;
  std::vector<Container> containers_;
};

}  // namespace refhost::serve
