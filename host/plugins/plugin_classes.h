// The plug-in group classes of the application: each names the plug-in that owns the objects
// of the class and receives their plug-in group messages. Classes live for the whole run, so
// art keeps its class across a restart of the plug-ins.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/handle_table.h"
#include "host_types.h"

namespace refhost {

struct PluginClass {
  PluginClassHandle handle = 0;
  std::string name;
  std::string description;
  int32_t majorVersion = 0;
  int32_t minorVersion = 0;
  int32_t options = 0;
  PluginRef owner = 0;  // 0: one of the host's own classes, or one no plug-in has claimed yet
  // Named by an opened document while no loaded plug-in had registered it: its art keeps its
  // class and shows its result art, and the plug-in that registers the name later takes it.
  bool awaitingPlugin = false;
};

class PluginClasses {
 public:
  // The host's own class of symbol sets.
  static constexpr const char* kSymbolSetClassName = "Symbol Set";

  explicit PluginClasses(HandleSpace& handles);
  PluginClasses(const PluginClasses&) = delete;
  PluginClasses& operator=(const PluginClasses&) = delete;

  // Registers a class. The owner of a name registering it again gets the same class back with
  // the new version, description and options; another owner's name is refused with 'NAM?'.
  // A class awaiting its plug-in goes to the first plug-in that registers its name.
  PluginClass& add(PluginRef owner, std::string_view name, int32_t majorVersion,
                   int32_t minorVersion, std::string_view description, int32_t options);
  // The class of that name, made awaiting its plug-in with the version given when no one has
  // registered it.
  PluginClass& reserve(std::string_view name, int32_t majorVersion, int32_t minorVersion);

  PluginClass* find(PluginClassHandle handle) const { return handles_.find(handle); }
  // The class behind a handle; a stale or wrong-kind handle is a misuse.
  PluginClass& get(PluginClassHandle handle) const;
  PluginClass* findByName(std::string_view name) const;
  // In the order of first registration.
  const std::vector<std::unique_ptr<PluginClass>>& all() const { return classes_; }

  PluginClassHandle symbolSetClass() const { return symbolSetClass_; }

 private:
  HandleSpace& handleSpace_;
  HandleTable<PluginClass> handles_{handleSpace_, HandleKind::PluginClass};
  std::vector<std::unique_ptr<PluginClass>> classes_;
  PluginClassHandle symbolSetClass_ = 0;
};

}  // namespace refhost
