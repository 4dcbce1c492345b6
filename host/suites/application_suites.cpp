// "AI Runtime Suite", "AI Context Suite" and "AI Undo Suite".
#include <cstring>

#include "ai_context.h"
#include "ai_runtime.h"
#include "ai_undo.h"
#include "host/plugins/plugin_manager.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

// Supplies the application's major version from the host options, a stack of plug-in contexts kept
// by the plug-in manager, and the pending undo and redo texts stored on the host.
const CallSite kGetAppMajorVersion{RUNTIME_SUITE_NAME, "getAppMajorVersion"};
const CallSite kPushAppContext{CONTEXT_SUITE_NAME, "pushAppContext"};
const CallSite kPopAppContext{CONTEXT_SUITE_NAME, "popAppContext"};
const CallSite kSetUndoText{UNDO_SUITE_NAME, "setUndoText"};

HostErr HOST_API getAppMajorVersion(int32_t* version) {
  return guardedCall(kGetAppMajorVersion, [&](Host& host) {
    resultSlot(version) = host.options().appVersion;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API pushAppContext(PluginRef plugin, AppContextRef* context) {
  // Cleared before the guarded call, so a failed push leaves 0 in the caller's handle.
  if (context != nullptr) *context = 0;
  return guardedCall(kPushAppContext, [&](Host& host) {
    AppContextRef& result = resultSlot(context);
    Plugin* pushed = host.plugins().find(plugin);
    if (pushed == nullptr) throw misuse("stale plug-in");
    result = host.plugins().pushContext(*pushed);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API popAppContext(AppContextRef context) {
  return guardedCall(kPopAppContext, [&](Host& host) {
    // Contexts must be popped in the reverse order they were pushed; popping any context other
    // than the innermost one is a misuse.
    if (!host.plugins().popContext(context)) {
      throw misuse("pops a context that is not the innermost one pushed");
    }
    return HOST_NO_ERR;
  });
}

std::string undoText(const char* text) {
  const char* given = requiredText(text, "undo text");
  // strnlen stops at the first NUL or at UNDO_TEXT_MAX, so any longer text is cut to that many
  // characters.
  return std::string(given, strnlen(given, UNDO_TEXT_MAX));
}

HostErr HOST_API setUndoText(const char* undo, const char* redo) {
  return guardedCall(kSetUndoText, [&](Host& host) {
    // Both texts are checked before the pair is built, so a missing redo text leaves the earlier
    // pending pair in place.
    host.pendingUndoTexts() = Host::UndoTexts{undoText(undo), undoText(redo)};
    return HOST_NO_ERR;
  });
}

const RuntimeSuite kRuntimeSuite{getAppMajorVersion};
const ContextSuite kContextSuite{pushAppContext, popAppContext};
const UndoSuite kUndoSuite{setUndoText};

}  // namespace

void registerApplicationSuites(SuiteRegistry& registry) {
  registry.add(RUNTIME_SUITE_NAME, RUNTIME_SUITE_VERSION, &kRuntimeSuite);
  registry.add(CONTEXT_SUITE_NAME, CONTEXT_SUITE_VERSION, &kContextSuite);
  registry.add(UNDO_SUITE_NAME, UNDO_SUITE_VERSION, &kUndoSuite);
}

}  // namespace refhost
