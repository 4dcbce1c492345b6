// The stand-in sibling's entry point: registers the class of its objects at start-up and keeps
// their result art current when the host asks. It keeps no state between messages.
#include <iterator>

#include "ai_plugin_group.h"
#include "host_errors.h"
#include "kaleidra/class_version.h"
#include "kaleidra/object_update.h"
#include "kaleidra/suites.h"
#include "sp_messages.h"

namespace kaleidra {
namespace {

// Also the name the notifier is registered under at start-up.
constexpr const char* kClassName = "RavoDire class";
constexpr const char* kClassDescription = "Kaleidra pattern object";
constexpr int32_t kClassOptions = 0;
// Capacity of the buffer the version preference is read into.
constexpr size_t kVersionTextSize = 64;
// Same text as the notification the pattern plug-in broadcasts; the two must stay equal for this
// listener to receive it.
constexpr const char* kAllowNotifyEditsNotifier = "Quorvanta Allow Notify Edits Updates Notifier";

// One suite to acquire: its name and version, and where the acquired pointer goes.
struct SuiteSlot {
  const char* name;
  int32_t version;
  const void** slot;
};

// Acquires every suite or none: a failure gives back what was taken.
HostErr acquire(const BasicSuite* basic, Suites& suites) {
  // The order matters: on failure the earlier slots are released newest first, and release() gives
  // back these same seven.
  const SuiteSlot slots[] = {
      {ART_SUITE_NAME, ART_SUITE_VERSION, reinterpret_cast<const void**>(&suites.art)},
      {PLUGIN_GROUP_SUITE_NAME, PLUGIN_GROUP_SUITE_VERSION,
       reinterpret_cast<const void**>(&suites.pluginGroup)},
      {DICTIONARY_SUITE_NAME, DICTIONARY_SUITE_VERSION,
       reinterpret_cast<const void**>(&suites.dictionary)},
      {PREFERENCE_SUITE_NAME, PREFERENCE_SUITE_VERSION,
       reinterpret_cast<const void**>(&suites.preference)},
      {NOTIFIER_SUITE_NAME, NOTIFIER_SUITE_VERSION,
       reinterpret_cast<const void**>(&suites.notifier)},
      {PATH_SUITE_NAME, PATH_SUITE_VERSION, reinterpret_cast<const void**>(&suites.path)},
      {PATH_STYLE_SUITE_NAME, PATH_STYLE_SUITE_VERSION,
       reinterpret_cast<const void**>(&suites.pathStyle)},
  };
  for (size_t i = 0; i < std::size(slots); ++i) {
    if (HostErr err = basic->acquireSuite(slots[i].name, slots[i].version, slots[i].slot)) {
      while (i-- > 0) basic->releaseSuite(slots[i].name, slots[i].version);
      return err;
    }
  }
  return HOST_NO_ERR;
}

// Releases all seven suites without checking which were taken, so it belongs only after acquire
// succeeded.
void release(const BasicSuite* basic) {
  basic->releaseSuite(ART_SUITE_NAME, ART_SUITE_VERSION);
  basic->releaseSuite(PLUGIN_GROUP_SUITE_NAME, PLUGIN_GROUP_SUITE_VERSION);
  basic->releaseSuite(DICTIONARY_SUITE_NAME, DICTIONARY_SUITE_VERSION);
  basic->releaseSuite(PREFERENCE_SUITE_NAME, PREFERENCE_SUITE_VERSION);
  basic->releaseSuite(NOTIFIER_SUITE_NAME, NOTIFIER_SUITE_VERSION);
  basic->releaseSuite(PATH_SUITE_NAME, PATH_SUITE_VERSION);
  basic->releaseSuite(PATH_STYLE_SUITE_NAME, PATH_STYLE_SUITE_VERSION);
}

HostErr startup(const Suites& suites, const HostMessage& message) {
  // Preset so the parse yields 1.1 when the preference leaves the buffer as it was; the call's
  // answer is not consulted.
  char text[kVersionTextSize] = "1.1";
  suites.preference->getStringPreference(kVersionSection, kVersionKey, text, sizeof text);
  const ClassVersion version = parseClassVersion(text);
  // Local only: the class handle is not kept once the message is handled.
  PluginClassHandle registered = 0;
  if (HostErr err =
          suites.pluginGroup->addPluginClass(message.self, kClassName, version.major, version.minor,
                                             kClassDescription, kClassOptions, &registered)) {
    return err;
  }
  // The pattern plug-in announces when it places or changes symbol definitions; the sibling
  // listens, as a sibling that keeps symbols in its own objects would.
  NotifierHandle notifier = 0;
  // Reached only after the class was registered, so a failed registration adds no notifier.
  return suites.notifier->addNotifier(message.self, kClassName, kAllowNotifyEditsNotifier,
                                      &notifier);
}

HostErr handle(const Suites& suites, const BasicSuite* basic, const char* caller,
               const char* selector, void* message) {
  if (basic->isEqual(caller, CALLER_INTERFACE) && basic->isEqual(selector, SELECTOR_STARTUP)) {
    return startup(suites, *static_cast<HostMessage*>(message));
  }
  // An update message carries the plug-in object whose result art is rebuilt.
  if (basic->isEqual(caller, CALLER_PLUGIN_GROUP) && basic->isEqual(selector, SELECTOR_UPDATE)) {
    return rebuildResultArt(suites, static_cast<PluginGroupMessage*>(message)->art);
  }
  // Every other caller and selector, notifications included, is answered with success and nothing
  // done.
  return HOST_NO_ERR;
}

}  // namespace
}  // namespace kaleidra

extern "C" PLUGIN_EXPORT HostErr HOST_API PluginMain(const char* caller, const char* selector,
                                                     void* message) {
  auto* record = static_cast<HostMessage*>(message);
  // The basic suite in the record is needed before anything else, even to compare the caller
  // string.
  if (record == nullptr || record->basic == nullptr) return HOST_ERR_BAD_PARAMETER;
  const BasicSuite* basic = record->basic;
  // Access messages are answered without acquiring any suite.
  if (basic->isEqual(caller, CALLER_ACCESS)) return HOST_NO_ERR;
  kaleidra::Suites suites;
  // Suites are held only for this message: if acquiring fails nothing is held and handle never
  // runs; otherwise all are released whatever handle answered.
  if (HostErr err = kaleidra::acquire(basic, suites)) return err;
  const HostErr result = kaleidra::handle(suites, basic, caller, selector, message);
  kaleidra::release(basic);
  return result;
}
