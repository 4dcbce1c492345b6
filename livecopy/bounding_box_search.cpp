#include "livecopy/bounding_box_search.h"

#include "art/walk_signals.h"
#include "geometry/path_points.h"
#include "host_errors.h"
#include "plugin/host_codes.h"
#include "plugin/suite_table.h"
#include "swatches/pattern_basics.h"

namespace morvellan {
namespace {

// 0x3AC80000 as a float: corners this close count as lined up, as after a user's drag.
constexpr HostReal kCornerTolerance = 0.00152587890625f;

void check(HostErr err) {
  if (err != HOST_NO_ERR) throw AIErr_error{err};
}

// Visits art from the bottom up. The first leaf settles the answer and ends the whole search
// with the no-such-path signal; an empty group is passed over.
void visitFromBottom(ArtHandle art, ArtHandle* path) {
  int16_t type = 0;
  check(suite::art->getArtType(art, &type));
  if (type == ART_TYPE_GROUP) {
    ArtHandle child = 0;
    check(suite::art->getArtLastChild(art, &child));
    while (child != 0) {
      visitFromBottom(child, path);
      check(suite::art->getArtPriorSibling(child, &child));
    }
    return;
  }
  if (type == ART_TYPE_PATH && isUnpainted(art)) *path = art;
  throw AIErr_error{kNoBoundingBox};
}

bool lineUp(HostReal h1, HostReal v1, HostReal h2, HostReal v2) {
  const HostPoint first{h1, v1};
  const HostPoint second{h2, v2};
  return suite::realMath->pointClose(&first, &second, kCornerTolerance) != 0;
}

}  // namespace

HostErr findBottomLeafPath(ArtHandle art, ArtHandle* path) {
  *path = 0;
  try {
    visitFromBottom(art, path);
  } catch (const AIErr_error& signal) {
    if (signal.code != kNoBoundingBox) {
      *path = 0;
      return signal.code;
    }
  }
  return HOST_NO_ERR;
}

bool isFourSegmentPath(ArtHandle art) {
  int16_t count = 0;
  return suite::path->getPathSegmentCount(art, &count) == HOST_NO_ERR && count == 4;
}

bool isAxisAlignedRect(ArtHandle path) {
  Quad p;
  if (readPathPoints(path, p, Quad::kCorners) != HOST_NO_ERR) return false;
  return lineUp(p[1].h, p[0].v, p[2].h, p[1].v) && lineUp(p[0].h, p[3].v, p[3].h, p[2].v);
}

}  // namespace morvellan
