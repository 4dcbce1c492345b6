// Small filled squares, the art the benchmarks and the soak run build their documents from.
#pragma once

#include "host/document/documents.h"
#include "host/document/paint.h"

namespace refhost {

// A closed square path of the given side at (h, v), filled with the default paint and unstroked,
// inside container at its back.
inline Art& squareAt(Documents& documents, Art& container, HostReal h, HostReal v, HostReal side) {
  Art& path = documents.newArt(ArtType::Path, Placement::InsideOnBottom, container);
  documents.setSegmentCount(path, 4);
  documents.setSegments(path, 0,
                        {{{h, v}, {h, v}, {h, v}, 1},
                         {{h + side, v}, {h + side, v}, {h + side, v}, 1},
                         {{h + side, v + side}, {h + side, v + side}, {h + side, v + side}, 1},
                         {{h, v + side}, {h, v + side}, {h, v + side}, 1}});
  documents.setClosed(path, true);
  HostPathStyle style = defaultPathStyle();
  style.strokePaint = false;
  documents.setStyle(path, style);
  return path;
}

}  // namespace refhost
