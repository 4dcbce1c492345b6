// The updates of plug-in art at the end of an operation: every dirty object's owner rebuilds
// its result art, innermost objects first, each at most once per operation; the owner of an
// object that holds an updated one hears of it ("AI Change Operation Code", 'PLUG').
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "host_types.h"

namespace refhost {

class Host;
struct Art;

class PluginArtUpdates {
 public:
  explicit PluginArtUpdates(Host& host) : host_(host) {}

  // Updates what became dirty since the last call. An update that fails leaves its object
  // dirty until something changes it again; the owner reports its own failure.
  void runPending();
  // A plug-in asks for an update at once. Answers only the host's own refusals: an owner that
  // cannot be reached, or an object whose update is running ('PARM').
  HostErr updateNow(Art& pluginArt);
  // The owner said the result art is valid ('VALD'): clean, and no update in this operation.
  void validated(Art& pluginArt);
  // The operation is over: objects may be updated again in the next one.
  void operationEnded() { updated_.clear(); }

 private:
  void update(Art& pluginArt);

  Host& host_;
  // Art updated, or declared valid by its owner, in this operation, and when: a change queued
  // after an update waits for the next operation; one queued after a declaration earns the
  // update that the declaration spared.
  struct Settled {
    int64_t moment = 0;
    bool updated = false;
  };
  std::unordered_map<ArtHandle, Settled> updated_;
  // Takes what became dirty from the documents, with the moment it is taken: changes made before
  // an update or a declaration are stamped before it.
  void stampPending();
  std::vector<std::pair<ArtHandle, int64_t>> stamped_;
  int64_t moment_ = 0;  // counts queuings and updates
};

}  // namespace refhost
