// The drawing tools as a person uses them: a new path at the document's insertion point, which
// becomes the selection. Each call is one operation of the application.
#pragma once

#include <optional>
#include <vector>

#include "ai_paint_style.h"
#include "ai_path.h"

namespace refhost {

class Host;
struct Art;

// The paint a drawing tool gives; what is not chosen keeps the host's default for new paths.
struct PaintChoice {
  std::optional<HostColor> fill;
  std::optional<HostColor> stroke;
  std::optional<HostReal> strokeWidth;
};

// The outlines the tools draw, vertical axis up.
std::vector<HostPathSegment> rectangleOutline(HostReal left, HostReal bottom, HostReal width,
                                              HostReal height);
std::vector<HostPathSegment> ellipseOutline(HostReal centerH, HostReal centerV, HostReal radiusH,
                                            HostReal radiusV);
std::vector<HostPathSegment> polylineOutline(const std::vector<HostPoint>& points);

// Draws a path at the insertion point and selects it alone.
Art& drawPath(Host& host, std::vector<HostPathSegment> segments, bool closed,
              const PaintChoice& paint);

// Applies the chosen paint to a path's style.
void applyPaint(HostPathStyle& style, const PaintChoice& paint);

}  // namespace refhost
