// "AI Pattern Suite".
#include "ai_pattern.h"
#include "host/suites/art_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kNewPattern{PATTERN_SUITE_NAME, "newPattern"};
const CallSite kDeletePattern{PATTERN_SUITE_NAME, "deletePattern"};
const CallSite kGetPatternArt{PATTERN_SUITE_NAME, "getPatternArt"};
const CallSite kSetPatternArt{PATTERN_SUITE_NAME, "setPatternArt"};
const CallSite kInsertPatternArt{PATTERN_SUITE_NAME, "insertPatternArt"};

HostErr HOST_API newPattern(PatternHandle* pattern) {
  if (pattern != nullptr) *pattern = 0;
  return guardedCall(kNewPattern, [&](Host& host) {
    PatternHandle& result = resultSlot(pattern);
    Documents& documents = host.documents();
    result = documents.newPattern(documents.requireCurrent()).handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API deletePattern(PatternHandle pattern) {
  return guardedCall(kDeletePattern, [&](Host& host) {
    host.documents().deletePattern(host.documents().pattern(pattern));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getPatternArt(PatternHandle pattern, ArtHandle* art) {
  if (art != nullptr) *art = 0;
  return guardedCall(kGetPatternArt, [&](Host& host) {
    ArtHandle& result = resultSlot(art);
    result = host.documents().pattern(pattern).art->handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setPatternArt(PatternHandle pattern, ArtHandle art) {
  return guardedCall(kSetPatternArt, [&](Host& host) {
    Pattern& target = host.documents().pattern(pattern);
    host.documents().setPatternArt(target, artOf(host, art));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API insertPatternArt(PatternHandle pattern, ArtHandle* art) {
  if (art != nullptr) *art = 0;
  return guardedCall(kInsertPatternArt, [&](Host& host) {
    ArtHandle& result = resultSlot(art);
    Pattern& source = host.documents().pattern(pattern);
    result = host.documents().insertPatternArt(source, host.documents().requireCurrent()).handle;
    return HOST_NO_ERR;
  });
}

const PatternSuite kPatternSuite{newPattern, deletePattern, getPatternArt, setPatternArt,
                                 insertPatternArt};

}  // namespace

void registerPatternSuite(SuiteRegistry& registry) {
  registry.add(PATTERN_SUITE_NAME, PATTERN_SUITE_VERSION, &kPatternSuite);
}

}  // namespace refhost
