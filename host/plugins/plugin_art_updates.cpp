#include "host/plugins/plugin_art_updates.h"

#include <queue>
#include <tuple>
#include <utility>
#include <vector>

#include "ai_plugin_group.h"
#include "host/core/host.h"
#include "host/document/art_tree.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_group_messages.h"
#include "host_errors.h"

namespace refhost {
namespace {

size_t depthOf(const Art& art) {
  size_t depth = 0;
  for (const Art* node = &art; node->parent != nullptr; node = node->parent) ++depth;
  return depth;
}

}  // namespace

void PluginArtUpdates::runPending() {
  Documents& documents = host_.documents();
  // Deepest first; among equals, in the order they became dirty (the negated moment they were
  // queued).
  using Candidate = std::tuple<size_t, int64_t, ArtHandle>;
  std::priority_queue<Candidate> queue;
  std::vector<Art*> later;
  auto takePending = [&] {
    stampPending();
    for (const auto& [handle, stamp] : std::exchange(stamped_, {})) {
      Art* art = documents.findArt(handle);
      // Plug-in art in a pattern or a dictionary entry is nobody's to show.
      if (art == nullptr || documents.documentOf(*art) == nullptr) continue;
      queue.emplace(depthOf(*art), -stamp, handle);
    }
  };
  takePending();
  while (!queue.empty()) {
    const auto [depth, queuedAt, handle] = queue.top();
    queue.pop();
    Art* art = documents.findArt(handle);
    if (art != nullptr && art->type == ArtType::PluginArt && art->dirty &&
        documents.documentOf(*art) != nullptr) {
      const auto settled = updated_.find(handle);
      if (settled == updated_.end()) {
        update(*art);
      } else if (-queuedAt > settled->second.moment) {
        if (settled->second.updated) {
          later.push_back(art);
        } else {
          update(*art);
        }
      }
      // Otherwise it was queued before it was settled, which saw that change.
    }
    takePending();
  }
  // Changed again after its update in this operation: the next operation updates it.
  for (Art* art : later) documents.enqueueUpdate(art->handle);
}

HostErr PluginArtUpdates::updateNow(Art& pluginArt) {
  if (host_.documents().isRebuilding(pluginArt)) return HOST_ERR_BAD_PARAMETER;
  const PluginArtOwner owner = ownerOf(host_, pluginArt);
  if (!owner.hostKept && owner.plugin == nullptr) return HOST_ERR_BAD_PARAMETER;
  update(pluginArt);
  return HOST_NO_ERR;
}

void PluginArtUpdates::stampPending() {
  for (ArtHandle handle : host_.documents().takePendingUpdates()) {
    stamped_.emplace_back(handle, ++moment_);
  }
}

void PluginArtUpdates::validated(Art& pluginArt) {
  stampPending();
  host_.documents().setDirty(pluginArt, false);
  host_.documents().setUpdateFailed(pluginArt, false);
  updated_[pluginArt.handle] = Settled{++moment_, false};
}

void PluginArtUpdates::update(Art& pluginArt) {
  Documents& documents = host_.documents();
  const ArtHandle handle = pluginArt.handle;
  stampPending();
  updated_[handle] = Settled{++moment_, true};
  documents.beginRebuilding(pluginArt);
  const HostErr reply = sendPluginArtUpdate(host_, pluginArt);
  documents.endRebuilding();
  // The owner may have deleted or moved its own object meanwhile.
  Art* updated = documents.findArt(handle);
  if (updated == nullptr) return;
  // Its result art may be half built: it waits for the next edit, dirty.
  if (reply != HOST_NO_ERR) documents.setDirty(*updated, true);
  // An owner may also decline to rebuild, answering without marking the object clean.
  documents.setUpdateFailed(*updated, updated->dirty);
  Art* outer = pluginArtHolding(*updated);
  if (outer == nullptr) return;
  const EditNotice changed{PLUGIN_GROUP_TIME_AFTER, PLUGIN_GROUP_CODE_CHANGE,
                           PLUGIN_GROUP_SUBCODE_PLUGIN_ART, updated, updated};
  const ArtHandle outerHandle = outer->handle;
  if (sendNotifyEdits(host_, *outer, changed) == PLUGIN_GROUP_REPLY_VALID) {
    if (Art* still = documents.findArt(outerHandle)) validated(*still);
  }
}

}  // namespace refhost
