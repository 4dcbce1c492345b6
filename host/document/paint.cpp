/*
 * Builds the colours and path style the host hands out, checks which colours a style may hold, and
 * tells whether a path's fill or stroke paints a pattern. A fill or stroke counts only when its
 * paint flag is set, and only path and compound-path art is looked at; every other art type
 * answers false.
 */
#include "host/document/paint.h"

#include "host/document/art.h"

namespace refhost {
namespace {

// Inclusive at both ends, so 0 and 1 are valid components.
bool unitComponent(HostReal value) {
  return value >= 0 && value <= 1;
}

// A pattern colour whose paint flag is off does not count.
bool paintsPatternColor(HostBool painted, const HostColor& color) {
  return painted != 0 && color.kind == HOST_COLOR_PATTERN;
}

bool isPaintable(const Art& art) {
  return art.type == ArtType::Path || art.type == ArtType::CompoundPath;
}

}  // namespace

HostColor noColor() {
  // Value-initialised, so fields the kind does not use stay zero.
  HostColor color{};
  color.kind = HOST_COLOR_NONE;
  return color;
}

HostColor rgbColor(HostReal red, HostReal green, HostReal blue) {
  HostColor color{};
  color.kind = HOST_COLOR_RGB;
  color.red = red;
  color.green = green;
  color.blue = blue;
  return color;
}

HostColor patternColor(PatternHandle pattern) {
  HostColor color{};
  color.kind = HOST_COLOR_PATTERN;
  color.pattern = pattern;
  color.scale = HostPoint{100, 100};
  color.transform = HostMatrix{1, 0, 0, 1, 0, 0};
  return color;
}

HostPathStyle defaultPathStyle() {
  HostPathStyle style{};
  style.fillPaint = 1;
  style.fill.color = rgbColor(1, 1, 1);
  style.strokePaint = 1;
  style.stroke.color = rgbColor(0, 0, 0);
  style.stroke.width = 1;
  return style;
}

// Any kind besides these three is rejected. An RGB colour fails when one component lies outside 0
// to 1, say red 1.2. A pattern colour's handle is not checked here.
bool isValidColorKind(const HostColor& color) {
  switch (color.kind) {
    case HOST_COLOR_NONE:
    case HOST_COLOR_PATTERN:
      return true;
    case HOST_COLOR_RGB:
      return unitComponent(color.red) && unitComponent(color.green) && unitComponent(color.blue);
    default:
      return false;
  }
}

bool paintsPattern(const Art& art) {
  if (!isPaintable(art)) return false;
  return paintsPatternColor(art.style.fillPaint, art.style.fill.color) ||
         paintsPatternColor(art.style.strokePaint, art.style.stroke.color);
}

// Matches the handle in the fill or the stroke; each side counts only when painted and of pattern
// kind, so a handle left in an unpainted side never matches.
bool paintsPattern(const Art& art, PatternHandle pattern) {
  if (!isPaintable(art)) return false;
  const HostPathStyle& style = art.style;
  return (paintsPatternColor(style.fillPaint, style.fill.color) &&
          style.fill.color.pattern == pattern) ||
         (paintsPatternColor(style.strokePaint, style.stroke.color) &&
          style.stroke.color.pattern == pattern);
}

}  // namespace refhost
