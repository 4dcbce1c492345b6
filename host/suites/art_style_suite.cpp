// "AI Art Style Suite". A style is a value: its handle encodes its attributes, so two objects
// that look alike share a handle and no handle ever goes stale.
#include "ai_art_style.h"
#include "host/core/handle_table.h"
#include "host/suites/art_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kGetArtStyle{ART_STYLE_SUITE_NAME, "getArtStyle"};
const CallSite kStyleHasAttributes{ART_STYLE_SUITE_NAME, "styleHasAttributes"};

constexpr uint32_t kStyleKind = static_cast<uint32_t>(HandleKind::ArtStyle) << kHandleKindShift;

ArtStyleRef styleRefOf(uint32_t attributes) {
  return kStyleKind | (attributes + 1);
}

uint32_t attributesOf(ArtStyleRef style) {
  if (kindOfHandle(style) != HandleKind::ArtStyle || (style & kHandleSerialMask) == 0) {
    throw misuse("not an art style");
  }
  return (style & kHandleSerialMask) - 1;
}

HostErr HOST_API getArtStyle(ArtHandle art, ArtStyleRef* style) {
  if (style != nullptr) *style = 0;
  return guardedCall(kGetArtStyle, [&](Host& host) {
    ArtStyleRef& result = resultSlot(style);
    result = styleRefOf(artOf(host, art).styleAttributes);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API styleHasAttributes(ArtStyleRef style, int32_t mask, HostBool* has) {
  return guardedCall(kStyleHasAttributes, [&](Host&) {
    HostBool& result = resultSlot(has);
    result = (attributesOf(style) & static_cast<uint32_t>(mask)) != 0 ? 1 : 0;
    return HOST_NO_ERR;
  });
}

const ArtStyleSuite kArtStyleSuite{getArtStyle, styleHasAttributes};

}  // namespace

void registerArtStyleSuite(SuiteRegistry& registry) {
  registry.add(ART_STYLE_SUITE_NAME, ART_STYLE_SUITE_VERSION, &kArtStyleSuite);
}

}  // namespace refhost
