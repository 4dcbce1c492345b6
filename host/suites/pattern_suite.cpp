// "AI Pattern Suite".
#include <algorithm>
#include <cstring>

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
const CallSite kGetPatternName{PATTERN_SUITE_NAME, "getPatternName"};
const CallSite kSetPatternName{PATTERN_SUITE_NAME, "setPatternName"};
const CallSite kNewPatternName{PATTERN_SUITE_NAME, "newPatternName"};

// The base name newPatternName uses when the caller's buffer holds an empty string.
constexpr const char* kDefaultPatternName = "New Pattern";

HostErr HOST_API newPattern(PatternHandle* pattern) {
  // The output is zeroed before the call runs, so a failure leaves 0 there.
  if (pattern != nullptr) *pattern = 0;
  return guardedCall(kNewPattern, [&](Host& host) {
    PatternHandle& result = resultSlot(pattern);
    Documents& documents = host.documents();
    // The pattern is created in the current document, and requireCurrent applies before it is
    // made.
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
    // The pattern's art pointer is dereferenced without a null test.
    result = host.documents().pattern(pattern).art->handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setPatternArt(PatternHandle pattern, ArtHandle art) {
  return guardedCall(kSetPatternArt, [&](Host& host) {
    Pattern& target = host.documents().pattern(pattern);
    // artOf takes art of any type here; the pattern is resolved first.
    host.documents().setPatternArt(target, artOf(host, art));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API insertPatternArt(PatternHandle pattern, ArtHandle* art) {
  if (art != nullptr) *art = 0;
  return guardedCall(kInsertPatternArt, [&](Host& host) {
    ArtHandle& result = resultSlot(art);
    Pattern& source = host.documents().pattern(pattern);
    // The returned handle is that of the art insertPatternArt places in the current document.
    result = host.documents().insertPatternArt(source, host.documents().requireCurrent()).handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getPatternName(PatternHandle pattern, unsigned char* name) {
  return guardedCall(kGetPatternName, [&](Host& host) {
    // The caller's buffer must hold 1 + the name length bytes; the copy is counted, so no NUL
    // follows it.
    if (name == nullptr) throw misuse("no place for the name");
    const std::string& text = host.documents().pattern(pattern).name;
    // Names have at most 63 characters, so they always fit a counted string.
    name[0] = static_cast<unsigned char>(text.size());
    std::copy(text.begin(), text.end(), name + 1);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setPatternName(PatternHandle pattern, const unsigned char* name) {
  return guardedCall(kSetPatternName, [&](Host& host) {
    if (name == nullptr) throw misuse("no name");
    Pattern& target = host.documents().pattern(pattern);
    // name[0] is read as the length, and the next name[0] bytes become the new name.
    host.documents().renamePattern(target, std::string(name + 1, name + 1 + name[0]));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API newPatternName(char* name, int32_t maxLength) {
  return guardedCall(kNewPatternName, [&](Host& host) {
    if (name == nullptr) throw misuse("no name");
    // maxLength must lie from 1 to Documents::kPatternNameMax.
    if (maxLength < 1 || maxLength > static_cast<int32_t>(Documents::kPatternNameMax)) {
      throw misuse("a maximum length outside 1 to 63");
    }
    const auto room = static_cast<size_t>(maxLength);
    // At most room + 1 characters are read from the caller's text, so a longer text shows up as
    // one character too many.
    std::string base(name, strnlen(name, room + 1));
    if (base.empty()) base = kDefaultPatternName;
    Documents& documents = host.documents();
    const std::string unique =
        documents.uniquePatternName(documents.requireCurrent(), base, room, false);
    // copyOut gets maxLength + 1 as the size, treating the buffer as maxLength characters plus one
    // more byte.
    copyOut(unique, name, maxLength + 1);
    return HOST_NO_ERR;
  });
}

// Positional initialisation: the order must match the PatternSuite fields.
const PatternSuite kPatternSuite{newPattern,       deletePattern,  getPatternArt,  setPatternArt,
                                 insertPatternArt, getPatternName, setPatternName, newPatternName};

}  // namespace

void registerPatternSuite(SuiteRegistry& registry) {
  registry.add(PATTERN_SUITE_NAME, PATTERN_SUITE_VERSION, &kPatternSuite);
}

}  // namespace refhost
