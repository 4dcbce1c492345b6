// "AI Plugin Group Suite".
#include <cstring>

#include "ai_plugin_group.h"
#include "host/plugins/plugin_art_updates.h"
#include "host/plugins/plugin_classes.h"
#include "host/plugins/plugin_manager.h"
#include "host/suites/art_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kGetEditArt{PLUGIN_GROUP_SUITE_NAME, "getEditArt"};
const CallSite kGetResultArt{PLUGIN_GROUP_SUITE_NAME, "getResultArt"};
const CallSite kGetPluginArtClass{PLUGIN_GROUP_SUITE_NAME, "getPluginArtClass"};
const CallSite kAddPluginClass{PLUGIN_GROUP_SUITE_NAME, "addPluginClass"};
const CallSite kCountPluginClasses{PLUGIN_GROUP_SUITE_NAME, "countPluginClasses"};
const CallSite kGetNthPluginClass{PLUGIN_GROUP_SUITE_NAME, "getNthPluginClass"};
const CallSite kGetPluginClassName{PLUGIN_GROUP_SUITE_NAME, "getPluginClassName"};
const CallSite kGetPluginClassVersion{PLUGIN_GROUP_SUITE_NAME, "getPluginClassVersion"};
const CallSite kGetPluginClassPlugin{PLUGIN_GROUP_SUITE_NAME, "getPluginClassPlugin"};
const CallSite kSetPluginArtClass{PLUGIN_GROUP_SUITE_NAME, "setPluginArtClass"};
const CallSite kGetDataCount{PLUGIN_GROUP_SUITE_NAME, "getPluginArtDataCount"};
const CallSite kSetDataCount{PLUGIN_GROUP_SUITE_NAME, "setPluginArtDataCount"};
const CallSite kGetDataRange{PLUGIN_GROUP_SUITE_NAME, "getPluginArtDataRange"};
const CallSite kSetDataRange{PLUGIN_GROUP_SUITE_NAME, "setPluginArtDataRange"};
const CallSite kIsDirty{PLUGIN_GROUP_SUITE_NAME, "isPluginArtDirty"};
const CallSite kMarkClean{PLUGIN_GROUP_SUITE_NAME, "markPluginArtClean"};
const CallSite kUpdateNow{PLUGIN_GROUP_SUITE_NAME, "updatePluginArt"};

// Resolves the handle through artOfType and asks for ArtType::PluginArt.
Art& pluginArtOf(Host& host, ArtHandle handle) {
  return artOfType(host, handle, ArtType::PluginArt, "plug-in art");
}

// The bytes [index, index + count) of the art's private data; outside them is a misuse.
uint8_t* dataRange(Art& art, int32_t index, int32_t count) {
  if (index < 0 || count < 0 ||
      static_cast<size_t>(index) + static_cast<size_t>(count) > art.pluginData.size()) {
    throw misuse("the range lies outside the private data");
  }
  return art.pluginData.data() + index;
}

// Shared by getEditArt and getResultArt: it zeroes the output, resolves the plug-in art, lets
// group pick one of its groups and returns that group's handle.
template <typename Group>
HostErr pluginGroup(const CallSite& site, ArtHandle pluginArt, ArtHandle* out, Group group) {
  if (out != nullptr) *out = 0;
  return guardedCall(site, [&](Host& host) {
    ArtHandle& result = resultSlot(out);
    result = group(pluginArtOf(host, pluginArt)).handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getEditArt(ArtHandle pluginArt, ArtHandle* editArt) {
  // The edit art pointer is dereferenced without a null test.
  return pluginGroup(kGetEditArt, pluginArt, editArt, [](Art& a) -> Art& { return *a.editArt; });
}

HostErr HOST_API getResultArt(ArtHandle pluginArt, ArtHandle* resultArt) {
  return pluginGroup(kGetResultArt, pluginArt, resultArt,
                     [](Art& a) -> Art& { return *a.resultArt; });
}

HostErr HOST_API getPluginArtClass(ArtHandle pluginArt, PluginClassHandle* pluginClass) {
  if (pluginClass != nullptr) *pluginClass = 0;
  return guardedCall(kGetPluginArtClass, [&](Host& host) {
    PluginClassHandle& result = resultSlot(pluginClass);
    // Returns the class handle stored on the art, which setPluginArtClass sets.
    result = pluginArtOf(host, pluginArt).pluginClass;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API addPluginClass(PluginRef plugin, const char* name, int32_t majorVersion,
                                int32_t minorVersion, const char* description, int32_t options,
                                PluginClassHandle* pluginClass) {
  // The output is zeroed before the call runs, so a failure leaves 0 there.
  if (pluginClass != nullptr) *pluginClass = 0;
  return guardedCall(kAddPluginClass, [&](Host& host) {
    PluginClassHandle& result = resultSlot(pluginClass);
    // The plug-in reference must still be known to the plug-in manager.
    if (host.plugins().find(plugin) == nullptr) throw misuse("stale plug-in");
    const std::string_view className = requiredText(name, "class name");
    // The class name must be non-empty and at most PLUGIN_CLASS_NAME_MAX characters.
    if (className.empty() || className.size() > PLUGIN_CLASS_NAME_MAX) {
      throw misuse("the class name is empty or too long");
    }
    // A null description becomes an empty string; the versions and options are passed on
    // unchecked.
    result = host.pluginClasses()
                 .add(plugin, className, majorVersion, minorVersion,
                      description != nullptr ? description : "", options)
                 .handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API countPluginClasses(int32_t* count) {
  return guardedCall(kCountPluginClasses, [&](Host& host) {
    // Counts the same list getNthPluginClass indexes, so indexes run from 0 to count - 1.
    resultSlot(count) = static_cast<int32_t>(host.pluginClasses().all().size());
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getNthPluginClass(int32_t index, PluginClassHandle* pluginClass) {
  if (pluginClass != nullptr) *pluginClass = 0;
  return guardedCall(kGetNthPluginClass, [&](Host& host) {
    PluginClassHandle& result = resultSlot(pluginClass);
    const auto& classes = host.pluginClasses().all();
    // An index out of range returns HOST_ERR_BAD_PARAMETER without throwing, and the output keeps
    // the 0 set above.
    if (index < 0 || static_cast<size_t>(index) >= classes.size()) return HOST_ERR_BAD_PARAMETER;
    result = classes[static_cast<size_t>(index)]->handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getPluginClassName(PluginClassHandle pluginClass, const char** name) {
  if (name != nullptr) *name = nullptr;
  return guardedCall(kGetPluginClassName, [&](Host& host) {
    const char*& result = resultSlot(name);
    result = host.pluginClasses().get(pluginClass).name.c_str();
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getPluginClassVersion(PluginClassHandle pluginClass, int32_t* majorVersion,
                                       int32_t* minorVersion) {
  return guardedCall(kGetPluginClassVersion, [&](Host& host) {
    // Both outputs are bound before the class is looked up, then filled from the one class record.
    int32_t& major = resultSlot(majorVersion);
    int32_t& minor = resultSlot(minorVersion);
    const PluginClass& found = host.pluginClasses().get(pluginClass);
    major = found.majorVersion;
    minor = found.minorVersion;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getPluginClassPlugin(PluginClassHandle pluginClass, PluginRef* plugin) {
  // The output is zeroed before the call runs, so a failure leaves 0 there.
  if (plugin != nullptr) *plugin = 0;
  return guardedCall(kGetPluginClassPlugin, [&](Host& host) {
    PluginRef& result = resultSlot(plugin);
    result = host.pluginClasses().get(pluginClass).owner;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setPluginArtClass(ArtHandle pluginArt, PluginClassHandle pluginClass) {
  return guardedCall(kSetPluginArtClass, [&](Host& host) {
    Art& art = pluginArtOf(host, pluginArt);
    // The class handle is resolved through get, so an unknown class fails before the art changes;
    // the art is then marked dirty.
    host.documents().setPluginClass(art, host.pluginClasses().get(pluginClass).handle);
    host.documents().setDirty(art, true);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getPluginArtDataCount(ArtHandle pluginArt, int32_t* count) {
  return guardedCall(kGetDataCount, [&](Host& host) {
    // The size of the private data in bytes.
    resultSlot(count) = static_cast<int32_t>(pluginArtOf(host, pluginArt).pluginData.size());
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setPluginArtDataCount(ArtHandle pluginArt, int32_t count) {
  return guardedCall(kSetDataCount, [&](Host& host) {
    // A negative count throws a misuse, but a count above PLUGIN_ART_DATA_MAX only returns
    // HOST_ERR_BAD_PARAMETER.
    if (count < 0) throw misuse("a negative count");
    if (count > PLUGIN_ART_DATA_MAX) return HOST_ERR_BAD_PARAMETER;
    Art& art = pluginArtOf(host, pluginArt);
    // The data is changed on a copy that goes to setPluginData. Growing 4 bytes to 6 adds two zero
    // bytes, and shrinking drops bytes from the end.
    std::vector<uint8_t> data = art.pluginData;
    data.resize(static_cast<size_t>(count), 0);
    host.documents().setPluginData(art, std::move(data));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getPluginArtDataRange(ArtHandle pluginArt, void* data, int32_t index,
                                       int32_t count) {
  return guardedCall(kGetDataRange, [&](Host& host) {
    // Null data is allowed only for a count of 0.
    if (data == nullptr && count > 0) throw misuse("no place for the data");
    const uint8_t* bytes = dataRange(pluginArtOf(host, pluginArt), index, count);
    // memcpy is skipped for a zero count, where data may be null.
    if (count > 0) std::memcpy(data, bytes, static_cast<size_t>(count));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setPluginArtDataRange(ArtHandle pluginArt, const void* data, int32_t index,
                                       int32_t count) {
  return guardedCall(kSetDataRange, [&](Host& host) {
    if (data == nullptr && count > 0) throw misuse("no data");
    Art& art = pluginArtOf(host, pluginArt);
    // Called only for its checks: the range must lie inside the existing data, so this call never
    // grows it; setPluginArtDataCount has to grow it first.
    dataRange(art, index, count);
    // A zero count changes nothing and never calls setPluginData.
    if (count == 0) return HOST_NO_ERR;
    // The bytes are written into a copy, and the whole copy goes to setPluginData.
    std::vector<uint8_t> bytes = art.pluginData;
    std::memcpy(bytes.data() + index, data, static_cast<size_t>(count));
    host.documents().setPluginData(art, std::move(bytes));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API isPluginArtDirty(ArtHandle pluginArt, HostBool* dirty) {
  return guardedCall(kIsDirty, [&](Host& host) {
    // The dirty flag is set by setPluginArtClass and cleared by markPluginArtClean.
    resultSlot(dirty) = pluginArtOf(host, pluginArt).dirty ? 1 : 0;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API markPluginArtClean(ArtHandle pluginArt) {
  return guardedCall(kMarkClean, [&](Host& host) {
    host.documents().setDirty(pluginArtOf(host, pluginArt), false);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API updatePluginArt(ArtHandle pluginArt) {
  return guardedCall(kUpdateNow, [&](Host& host) {
    // The code updateNow returns becomes the call's own result.
    return host.pluginArtUpdates().updateNow(pluginArtOf(host, pluginArt));
  });
}

// Positional initialisation: the order must match the PluginGroupSuite fields.
const PluginGroupSuite kPluginGroupSuite{getEditArt,
                                         getResultArt,
                                         getPluginArtClass,
                                         addPluginClass,
                                         countPluginClasses,
                                         getNthPluginClass,
                                         getPluginClassName,
                                         getPluginClassVersion,
                                         getPluginClassPlugin,
                                         setPluginArtClass,
                                         getPluginArtDataCount,
                                         setPluginArtDataCount,
                                         getPluginArtDataRange,
                                         setPluginArtDataRange,
                                         isPluginArtDirty,
                                         markPluginArtClean,
                                         updatePluginArt};

}  // namespace

void registerPluginGroupSuite(SuiteRegistry& registry) {
  registry.add(PLUGIN_GROUP_SUITE_NAME, PLUGIN_GROUP_SUITE_VERSION, &kPluginGroupSuite);
}

}  // namespace refhost
