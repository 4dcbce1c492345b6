// One plug-in found in the plug-in folder: its file, what its resources declare, its library
// while loaded, and the state the host keeps for it between messages.
#pragma once

#include <filesystem>
#include <string>

#include "host/platform/shared_library.h"
#include "host/plugins/plugin_property_list.h"
#include "host/plugins/resource_file.h"
#include "sp_messages.h"

namespace refhost {

struct Plugin {
  Plugin(std::filesystem::path file, ResourceFile resourceFile, PluginPropertyList list)
      : path(std::move(file)),
        name(path.stem().string()),
        resources(std::move(resourceFile)),
        properties(std::move(list)) {}

  std::filesystem::path path;
  std::string name;  // the file name without its extension
  ResourceFile resources;
  PluginPropertyList properties;

  PluginRef ref = 0;
  SharedLibrary library;
  PluginEntryProc entry = nullptr;
  void* globals = nullptr;  // the globals slot, kept while the library is out of memory

  bool started = false;        // "Startup" was sent and "Shutdown" not yet
  bool startupFailed = false;  // "Startup" answered an error
  bool loadedBefore = false;   // a later load is a reload
  int accessHolds = 0;         // holds that keep the library loaded
  int activeCalls = 0;         // messages and procedures running in the plug-in now
  int loads = 0;
  int unloads = 0;
};

}  // namespace refhost
