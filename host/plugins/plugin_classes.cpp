/*
 * Registers plug-in classes by name, each with a handle. add creates a class or refreshes an
 * existing one. reserve can claim a name with owner 0 before any plug-in registers it, and the
 * first plug-in to add that name takes it over. Names stay unique because add reuses any class
 * already holding the name.
 */
#include "host/plugins/plugin_classes.h"

#include "host/core/host_error.h"

namespace refhost {

PluginClasses::PluginClasses(HandleSpace& handles) : handleSpace_(handles) {
  // The symbol set class is owned by 0 and is created when the registry is built.
  symbolSetClass_ = add(0, kSymbolSetClassName, 1, 0, "Symbol sets of the application", 0).handle;
}

PluginClass& PluginClasses::add(PluginRef owner, std::string_view name, int32_t majorVersion,
                                int32_t minorVersion, std::string_view description,
                                int32_t options) {
  PluginClass* existing = findByName(name);
  // A name is refused only when another owner holds it and it was not merely reserved. The same
  // owner adding again overwrites the version, description and options.
  if (existing != nullptr && existing->owner != owner && !existing->awaitingPlugin) {
    throw HostError(HOST_ERR_NAME_IN_USE, "another plug-in registered that class name");
  }
  if (existing == nullptr) {
    auto added = std::make_unique<PluginClass>();
    added->name = std::string(name);
    added->owner = owner;
    added->handle = handles_.add(added.get());
    classes_.push_back(std::move(added));
    existing = classes_.back().get();
  }
  existing->owner = owner;
  existing->awaitingPlugin = false;
  existing->majorVersion = majorVersion;
  existing->minorVersion = minorVersion;
  existing->description = std::string(description);
  existing->options = options;
  return *existing;
}

PluginClass& PluginClasses::reserve(std::string_view name, int32_t majorVersion,
                                    int32_t minorVersion) {
  // An existing class is returned unchanged, whatever owner or versions it has.
  if (PluginClass* existing = findByName(name)) return *existing;
  PluginClass& reserved = add(0, name, majorVersion, minorVersion, "", 0);
  reserved.awaitingPlugin = true;
  return reserved;
}

PluginClass& PluginClasses::get(PluginClassHandle handle) const {
  PluginClass* found = find(handle);
  // A handle whose class is gone is treated as misuse and throws.
  if (found == nullptr) throw misuse("stale plug-in class");
  return *found;
}

PluginClass* PluginClasses::findByName(std::string_view name) const {
  for (const auto& entry : classes_) {
    if (entry->name == name) return entry.get();
  }
  return nullptr;
}

}  // namespace refhost
