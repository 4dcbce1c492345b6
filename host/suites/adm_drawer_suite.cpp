// "ADM Drawer Suite": what draw procedures draw, recorded in the item's display list.
#include "adm_drawer.h"
#include "host/suites/adm_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

// Records what a plug-in's draw procedure asks for as DrawOp entries appended to the drawer's
// display list, instead of painting anything. Each call first resolves the drawer handle, which is
// live only during one call of a draw procedure. setColor and setFont change state on the drawer,
// and drawTextLeft copies that state into its op, so they must come before the text they affect.
// Rectangles go through rectangleOf, so a null or inverted one is a misuse. The functions are
// gathered into kDrawerSuite and published by registerAdmDrawerSuite.
const CallSite kGetPortRef{ADM_DRAWER_SUITE_NAME, "getPortRef"};
const CallSite kClearRect{ADM_DRAWER_SUITE_NAME, "clearRect"};
const CallSite kSetDrawMode{ADM_DRAWER_SUITE_NAME, "setDrawMode"};
const CallSite kSetColor{ADM_DRAWER_SUITE_NAME, "setColor"};
const CallSite kSetFont{ADM_DRAWER_SUITE_NAME, "setFont"};
const CallSite kDrawTextLeft{ADM_DRAWER_SUITE_NAME, "drawTextLeft"};
const CallSite kDrawRecessedRect{ADM_DRAWER_SUITE_NAME, "drawRecessedRect"};
const CallSite kDrawIconCentered{ADM_DRAWER_SUITE_NAME, "drawIconCentered"};

// Builds an op of the given kind whose rectangle has passed rectangleOf; callers fill in the
// fields for that kind afterwards.
DrawOp operation(DrawOp::Kind kind, const HostPixelRect* rect) {
  DrawOp op;
  op.kind = kind;
  op.rect = rectangleOf(rect);
  return op;
}

HostErr HOST_API getPortRef(DrawerRef drawer, PortRef* port) {
  return guardedCall(kGetPortRef, [&](Host& host) {
    PortRef& result = resultSlot(port);
    result = drawerOf(host, drawer).port;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API clearRect(DrawerRef drawer, const HostPixelRect* rect) {
  return guardedCall(kClearRect, [&](Host& host) {
    Drawer& target = drawerOf(host, drawer);
    target.list->push_back(operation(DrawOp::Kind::Clear, rect));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setDrawMode(DrawerRef drawer, int32_t mode) {
  return guardedCall(kSetDrawMode, [&](Host& host) {
    // Only the drawer is checked; no mode is stored, because the normal mode is the only one
    // accepted.
    drawerOf(host, drawer);
    if (mode != ADM_DRAW_MODE_NORMAL) throw misuse("unknown draw mode");
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setColor(DrawerRef drawer, int32_t color) {
  return guardedCall(kSetColor, [&](Host& host) {
    Drawer& target = drawerOf(host, drawer);
    // The bounds are inclusive, so ADM_COLOR_BLACK and ADM_COLOR_HIGHLIGHT are both accepted.
    if (color < ADM_COLOR_BLACK || color > ADM_COLOR_HIGHLIGHT) throw misuse("unknown colour");
    target.color = color;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setFont(DrawerRef drawer, int32_t font) {
  return guardedCall(kSetFont, [&](Host& host) {
    Drawer& target = drawerOf(host, drawer);
    if (font != ADM_FONT_DIALOG && font != ADM_FONT_PALETTE) throw misuse("unknown font");
    target.font = font;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API drawTextLeft(DrawerRef drawer, const char* text, const HostPixelRect* rect) {
  return guardedCall(kDrawTextLeft, [&](Host& host) {
    Drawer& target = drawerOf(host, drawer);
    DrawOp op = operation(DrawOp::Kind::Text, rect);
    op.text = requiredText(text, "text");
    // Font and colour are copied at this moment, so a later setColor or setFont leaves ops already
    // in the list unchanged.
    op.font = target.font;
    op.color = target.color;
    target.list->push_back(std::move(op));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API drawRecessedRect(DrawerRef drawer, const HostPixelRect* rect) {
  return guardedCall(kDrawRecessedRect, [&](Host& host) {
    Drawer& target = drawerOf(host, drawer);
    target.list->push_back(operation(DrawOp::Kind::RecessedFrame, rect));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API drawIconCentered(DrawerRef drawer, IconRef icon, const HostPixelRect* rect) {
  return guardedCall(kDrawIconCentered, [&](Host& host) {
    Drawer& target = drawerOf(host, drawer);
    // The icon must still be live when this call is made, because the op takes its image, resource
    // id and name from it here.
    const Icon& shown = iconOf(host, icon);
    DrawOp op = operation(DrawOp::Kind::Picture, rect);
    op.image = shown.image;
    op.pictureId = shown.resourceId;
    op.pictureName = shown.name;
    target.list->push_back(std::move(op));
    return HOST_NO_ERR;
  });
}

// Aggregate initializers bind in declaration order, so this list must follow the field order of
// AdmDrawerSuite.
const AdmDrawerSuite kDrawerSuite{getPortRef, clearRect,    setDrawMode,      setColor,
                                  setFont,    drawTextLeft, drawRecessedRect, drawIconCentered};

}  // namespace

void registerAdmDrawerSuite(SuiteRegistry& registry) {
  registry.add(ADM_DRAWER_SUITE_NAME, ADM_DRAWER_SUITE_VERSION, &kDrawerSuite);
}

}  // namespace refhost
