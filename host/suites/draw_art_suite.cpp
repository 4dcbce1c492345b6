// "AI Draw Art Suite": colours drawn as swatches into a drawer's port.
#include <cmath>

#include "ai_draw_art.h"
#include "host/document/documents.h"
#include "host/render/swatch_picture.h"
#include "host/suites/adm_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kDrawColorSwatch{DRAW_ART_SUITE_NAME, "drawColorSwatch"};

// Ports are palette-sized: coordinates beyond this are a mistake, not a picture.
constexpr HostReal kMaxPortCoordinate = 1e6f;

bool isPortCoordinate(HostReal value) {
  // NaN and infinities fail isfinite. For example, 1e6 passes, while 2e6 and -2e6 are rejected.
  return std::isfinite(value) && std::fabs(value) <= kMaxPortCoordinate;
}

HostErr HOST_API drawColorSwatch(const DrawColorData* data) {
  return guardedCall(kDrawColorSwatch, [&](Host& host) {
    if (data == nullptr) throw misuse("no colour data");
    // The port is resolved before the style is checked, so an unknown port is reported ahead of a
    // wrong style.
    Drawer& surface = portOf(host, data->port);
    if (data->style != DRAW_COLOR_STYLE_SWATCH) throw misuse("unknown drawing style");
    const HostRect& rect = data->rect;
    // Port rectangles run down: top above bottom.
    if (!isPortCoordinate(rect.left) || !isPortCoordinate(rect.top) ||
        !isPortCoordinate(rect.right) || !isPortCoordinate(rect.bottom) || rect.right < rect.left ||
        rect.bottom < rect.top) {
      throw misuse("bad rectangle");
    }
    const HostColor& color = data->color;
    // A pattern colour must name a pattern that still exists, and RGB and none need no lookup. Any
    // other kind is a misuse, and nothing is recorded.
    if (color.kind == HOST_COLOR_PATTERN) {
      if (host.documents().findPattern(color.pattern) == nullptr) throw misuse("stale pattern");
    } else if (color.kind != HOST_COLOR_RGB && color.kind != HOST_COLOR_NONE) {
      throw misuse("unknown colour kind");
    }
    DrawOp op;
    op.kind = DrawOp::Kind::Swatch;
    // Left and top are floored and right and bottom are ceiled, so the pixel box covers the whole
    // area. For example, left 1.5 and right 3.2 give columns 1 to 4.
    op.rect = HostPixelRect{
        static_cast<int32_t>(std::floor(rect.left)), static_cast<int32_t>(std::floor(rect.top)),
        static_cast<int32_t>(std::ceil(rect.right)), static_cast<int32_t>(std::ceil(rect.bottom))};
    // The exact rectangle is kept beside the pixel box, so no precision is lost.
    op.area = rect;
    op.colorKind = color.kind;
    if (color.kind == HOST_COLOR_PATTERN) {
      op.pattern = color.pattern;
      // The pattern's name is copied into the op at draw time, alongside its handle.
      op.patternName = host.documents().pattern(color.pattern).name;
    } else if (color.kind == HOST_COLOR_RGB) {
      op.red = color.red;
      op.green = color.green;
      op.blue = color.blue;
    }
    // The SVG is sized from the rectangle's width and height; for example, a rectangle from (0, 0)
    // to (20, 10) gives 20 by 10.
    op.svg =
        render::swatchSvg(host.documents(), color, rect.right - rect.left, rect.bottom - rect.top);
    // The swatch is appended to the drawer's op list rather than painted here. Ops stay in call
    // order.
    surface.list->push_back(std::move(op));
    return HOST_NO_ERR;
  });
}

const DrawArtSuite kDrawArtSuite{drawColorSwatch};

}  // namespace

void registerDrawArtSuite(SuiteRegistry& registry) {
  registry.add(DRAW_ART_SUITE_NAME, DRAW_ART_SUITE_VERSION, &kDrawArtSuite);
}

}  // namespace refhost
