/*
 * Builds a live copy's bounds path in three host steps, stopping at the first step that fails.
 */
#include "geometry/bounds_path.h"

#include "geometry/path_paint.h"
#include "geometry/rect_path.h"
#include "host_errors.h"
#include "plugin/suite_table.h"

namespace morvellan {

HostErr newBoundsPath(const RealRect& rect, int16_t paintOrder, ArtHandle reference,
                      ArtHandle* newPath) {
  *newPath = 0;
  // Because newPath is zeroed first, it stays null when creation fails; later failures leave the
  // path in place.
  if (HostErr err = suite::art->newArt(ART_TYPE_PATH, paintOrder, reference, newPath)) return err;
  if (HostErr err = clearPathPaint(*newPath)) return err;
  return setPathToRect(*newPath, rect);
}

}  // namespace morvellan
