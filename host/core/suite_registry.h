// The suites the host offers, by name and version, and what each plug-in holds of them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host_types.h"

namespace refhost {

class SuiteRegistry {
 public:
  struct Holding {
    std::string name;
    int32_t version = 0;
    int count = 0;
  };

  // Offers a function table under a name and version. Adding the same pair again replaces it.
  void add(std::string name, int32_t version, const void* table);

  // One acquisition by a plug-in (0 for the host itself). 'S!Fd' for an unknown suite.
  HostErr acquire(const char* name, int32_t version, PluginRef holder, const void** table);
  // Gives back one acquisition. 'S!Fd' for an unknown suite, 'PARM' when none is held.
  HostErr release(const char* name, int32_t version, PluginRef holder);

  // What a plug-in holds now, sorted by name and version.
  std::vector<Holding> holdings(PluginRef holder) const;
  int heldCount(PluginRef holder) const;
  // Acquisitions and releases a plug-in made in all (successful ones).
  int64_t acquisitions(PluginRef holder) const;
  int64_t releases(PluginRef holder) const;

  bool has(const std::string& name, int32_t version) const;

 private:
  using Key = std::pair<std::string, int32_t>;
  struct Account {
    std::map<Key, int> held;
    int64_t acquired = 0;
    int64_t released = 0;
  };

  std::map<Key, const void*> tables_;
  std::map<PluginRef, Account> accounts_;
};

}  // namespace refhost
