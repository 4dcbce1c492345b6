// "AI Preference Suite".
#include "ai_preference.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

// Each CallSite gives guardedCall the suite and function name, which it uses both to look up
// injected faults and to label misuse records.
const CallSite kGetBoolean{PREFERENCE_SUITE_NAME, "getBooleanPreference"};
const CallSite kSetBoolean{PREFERENCE_SUITE_NAME, "setBooleanPreference"};
const CallSite kGetInteger{PREFERENCE_SUITE_NAME, "getIntegerPreference"};
const CallSite kSetInteger{PREFERENCE_SUITE_NAME, "setIntegerPreference"};
const CallSite kGetReal{PREFERENCE_SUITE_NAME, "getRealPreference"};
const CallSite kSetReal{PREFERENCE_SUITE_NAME, "setRealPreference"};
const CallSite kGetString{PREFERENCE_SUITE_NAME, "getStringPreference"};
const CallSite kSetString{PREFERENCE_SUITE_NAME, "setStringPreference"};
const CallSite kGetPoint{PREFERENCE_SUITE_NAME, "getPointPreference"};
const CallSite kSetPoint{PREFERENCE_SUITE_NAME, "setPointPreference"};

// A section or key as the caller gives it; a malformed one is a misuse.
std::string_view nameOf(const char* name) {
  // requiredText throws on a null pointer, so isValidName only ever sees real text.
  const std::string_view text = requiredText(name, "preference section or key");
  // Whatever Preferences::isValidName rejects is thrown as a misuse, so it is logged against the
  // caller and not just returned as an error code.
  if (!Preferences::isValidName(text)) throw misuse("a malformed preference section or key");
  return text;
}

// Reads a preference of the type into the caller's value, which an absent one leaves alone.
template <typename T, typename Read>
HostErr getPreference(const CallSite& site, const char* section, const char* key, T* value,
                      Read read) {
  return guardedCall(site, [&](Host& host) {
    // The result pointer is checked before the section and key, so a null value pointer is
    // reported even when the names are also bad.
    T& result = resultSlot(value);
    // An empty optional leaves the caller's value as it was, so a caller can preload a default.
    // For example, preload 5, ask for an integer that is not stored, and 5 comes back with
    // HOST_NO_ERR.
    if (auto found = read(host.preferences(), nameOf(section), nameOf(key))) result = *found;
    return HOST_NO_ERR;
  });
}

// Write receives the store and the two checked names; the value itself is captured by the calling
// function's lambda.
template <typename Write>
HostErr setPreference(const CallSite& site, const char* section, const char* key, Write write) {
  return guardedCall(site, [&](Host& host) {
    // Both names pass through nameOf before write runs, so a malformed name never reaches the
    // store.
    write(host.preferences(), nameOf(section), nameOf(key));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getBooleanPreference(const char* section, const char* key, HostBool* value) {
  return getPreference(kGetBoolean, section, key, value,
                       [](const Preferences& p, auto s, auto k) -> std::optional<HostBool> {
                         // The optional bool is mapped onto HostBool as 1 or 0, and an absent
                         // preference stays empty.
                         if (auto found = p.boolean(s, k)) return *found ? 1 : 0;
                         return std::nullopt;
                       });
}

HostErr HOST_API setBooleanPreference(const char* section, const char* key, HostBool value) {
  // Any nonzero HostBool is stored as true, so storing 2 and reading it back gives 1.
  return setPreference(kSetBoolean, section, key,
                       [&](Preferences& p, auto s, auto k) { p.setBoolean(s, k, value != 0); });
}

HostErr HOST_API getIntegerPreference(const char* section, const char* key, int32_t* value) {
  return getPreference(kGetInteger, section, key, value,
                       [](const Preferences& p, auto s, auto k) { return p.integer(s, k); });
}

HostErr HOST_API setIntegerPreference(const char* section, const char* key, int32_t value) {
  return setPreference(kSetInteger, section, key,
                       [&](Preferences& p, auto s, auto k) { p.setInteger(s, k, value); });
}

HostErr HOST_API getRealPreference(const char* section, const char* key, HostReal* value) {
  return getPreference(kGetReal, section, key, value,
                       [](const Preferences& p, auto s, auto k) { return p.real(s, k); });
}

HostErr HOST_API setRealPreference(const char* section, const char* key, HostReal value) {
  return setPreference(kSetReal, section, key,
                       [&](Preferences& p, auto s, auto k) { p.setReal(s, k, value); });
}

// Text goes into a caller's buffer and not into a single value, so this call is written out
// directly and does not use getPreference.
HostErr HOST_API getStringPreference(const char* section, const char* key, char* buffer,
                                     int32_t size) {
  return guardedCall(kGetString, [&](Host& host) {
    // The buffer is checked before the names, and before the lookup, so a bad buffer is a misuse
    // even for an absent preference.
    if (buffer == nullptr || size <= 0) throw misuse("no buffer for the text");
    if (const std::string* text = host.preferences().text(nameOf(section), nameOf(key))) {
      // An absent preference leaves the buffer untouched. A present one is cut to size - 1 bytes
      // at a character boundary, so size 4 with "abcdef" gives "abc".
      copyOut(*text, buffer, size);
    }
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setStringPreference(const char* section, const char* key, const char* value) {
  return guardedCall(kSetString, [&](Host& host) {
    const std::string_view text = requiredText(value, "preference value");
    // A value that isValidValue rejects returns HOST_ERR_BAD_PARAMETER without a misuse record,
    // unlike a malformed section or key. It is also checked before the names.
    if (!Preferences::isValidValue(text)) return HOST_ERR_BAD_PARAMETER;
    host.preferences().set(nameOf(section), nameOf(key), text);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getPointPreference(const char* section, const char* key, HostPoint* value) {
  return getPreference(kGetPoint, section, key, value,
                       [](const Preferences& p, auto s, auto k) { return p.point(s, k); });
}

HostErr HOST_API setPointPreference(const char* section, const char* key, HostPoint value) {
  return setPreference(kSetPoint, section, key,
                       [&](Preferences& p, auto s, auto k) { p.setPoint(s, k, value); });
}

// The initializer is positional, so this order must match the field order of PreferenceSuite.
const PreferenceSuite kPreferenceSuite{
    getBooleanPreference, setBooleanPreference, getIntegerPreference, setIntegerPreference,
    getRealPreference,    setRealPreference,    getStringPreference,  setStringPreference,
    getPointPreference,   setPointPreference};

}  // namespace

void registerPreferenceSuite(SuiteRegistry& registry) {
  registry.add(PREFERENCE_SUITE_NAME, PREFERENCE_SUITE_VERSION, &kPreferenceSuite);
}

}  // namespace refhost
