// "AI Art Style Suite". A style is a value: two objects that look alike share a handle, and no
// style handle ever goes stale.
#include "ai_art_style.h"
#include "host/document/documents.h"
#include "host/suites/art_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

// Maps an object's style attributes to a style handle through the documents' style table, and
// answers whether a handle's attributes include any of the given bits.
const CallSite kGetArtStyle{ART_STYLE_SUITE_NAME, "getArtStyle"};
const CallSite kStyleHasAttributes{ART_STYLE_SUITE_NAME, "styleHasAttributes"};

uint32_t attributesOf(Host& host, ArtStyleRef style) {
  const uint32_t* attributes = host.documents().styles().attributesOf(style);
  // A handle that the table does not know is a misuse.
  if (attributes == nullptr) throw misuse("not an art style");
  return *attributes;
}

HostErr HOST_API getArtStyle(ArtHandle art, ArtStyleRef* style) {
  if (style != nullptr) *style = 0;
  return guardedCall(kGetArtStyle, [&](Host& host) {
    ArtStyleRef& result = resultSlot(style);
    result = host.documents().styles().handleOf(artOf(host, art).styleAttributes);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API styleHasAttributes(ArtStyleRef style, int32_t mask, HostBool* has) {
  return guardedCall(kStyleHasAttributes, [&](Host& host) {
    HostBool& result = resultSlot(has);
    // Any shared bit gives true; not all bits are needed, so mask 0x3 against attributes 0x1 gives
    // 1. Because of the cast, a mask of -1 tests every bit.
    result = (attributesOf(host, style) & static_cast<uint32_t>(mask)) != 0 ? 1 : 0;
    return HOST_NO_ERR;
  });
}

const ArtStyleSuite kArtStyleSuite{getArtStyle, styleHasAttributes};

}  // namespace

void registerArtStyleSuite(SuiteRegistry& registry) {
  registry.add(ART_STYLE_SUITE_NAME, ART_STYLE_SUITE_VERSION, &kArtStyleSuite);
}

}  // namespace refhost
