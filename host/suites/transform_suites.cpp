// "AI Transform Art Suite" and "AI Expand Suite".
#include "ai_expand.h"
#include "ai_transform_art.h"
#include "host/suites/art_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

// Implements two one-function suites. transformArt checks its inputs, converts the option bits
// into TransformOptions and asks Documents to transform the art. expandArt accepts only plug-in
// art with the matching flag and hands it to expandPluginArt. registerTransformSuites registers
// both tables.
const CallSite kTransformArt{TRANSFORM_ART_SUITE_NAME, "transformArt"};
const CallSite kExpandArt{EXPAND_SUITE_NAME, "expandArt"};

HostErr HOST_API transformArt(ArtHandle art, const HostMatrix* matrix, HostReal lineScale,
                              int32_t options) {
  return guardedCall(kTransformArt, [&](Host& host) {
    if (matrix == nullptr) throw misuse("no matrix");
    // Written as a negation so that NaN, which fails every comparison, is refused together with
    // negative scales.
    if (!(lineScale >= 0)) return HOST_ERR_BAD_PARAMETER;
    const auto bits = static_cast<uint32_t>(options);
    TransformOptions chosen;
    chosen.objects = (bits & TRANSFORM_OBJECTS) != 0;
    chosen.fillPatterns = (bits & TRANSFORM_FILL_PATTERNS) != 0;
    chosen.strokePatterns = (bits & TRANSFORM_STROKE_PATTERNS) != 0;
    chosen.resultArt = (bits & TRANSFORM_RESULT_ART) != 0;
    // The line scale applies only when its bit is set. For example, lineScale 2 without
    // TRANSFORM_SCALE_LINES gives 1.
    chosen.lineScale = (bits & TRANSFORM_SCALE_LINES) != 0 ? lineScale : 1;
    host.documents().transform(artOf(host, art), *matrix, chosen);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API expandArt(ArtHandle art, int32_t flags, int32_t steps) {
  return guardedCall(kExpandArt, [&](Host& host) {
    // A step count below 1 is thrown as misuse before the art is even looked up.
    if (steps < 1) throw misuse("fewer than one step");
    Art& target = artOf(host, art);
    // Any other combination, such as plug-in art without EXPAND_PLUGIN_ART or the flag on a path,
    // is a bad parameter.
    if ((flags & EXPAND_PLUGIN_ART) == 0 || target.type != ArtType::PluginArt) {
      return HOST_ERR_BAD_PARAMETER;
    }
    host.documents().expandPluginArt(target);
    return HOST_NO_ERR;
  });
}

const TransformArtSuite kTransformArtSuite{transformArt};
const ExpandSuite kExpandSuite{expandArt};

}  // namespace

void registerTransformSuites(SuiteRegistry& registry) {
  registry.add(TRANSFORM_ART_SUITE_NAME, TRANSFORM_ART_SUITE_VERSION, &kTransformArtSuite);
  registry.add(EXPAND_SUITE_NAME, EXPAND_SUITE_VERSION, &kExpandSuite);
}

}  // namespace refhost
