/*
 * Clears a path's fill and stroke by reading its whole style and writing it back.
 */
#include "geometry/path_paint.h"

#include "host_errors.h"
#include "plugin/suite_table.h"

namespace morvellan {

HostErr clearPathPaint(ArtHandle path) {
  HostPathStyle style{};
  if (HostErr err = suite::pathStyle->getPathStyle(path, &style)) return err;
  style.fillPaint = 0;
  style.strokePaint = 0;
  return suite::pathStyle->setPathStyle(path, &style);
}

}  // namespace morvellan
