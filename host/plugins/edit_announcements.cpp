/*
 * Announces edits to the owners of plug-in art and collects which owners want to hear again
 * afterwards. insertion, move, deletion and change each work out the holding plug-in art and a
 * code and subcode, then pass them to announce. announce sends the Before message at most once per
 * distinct announcement and keeps an 'AFTR' reply by handles. finish later resolves those handles
 * and sends the After messages. announceDeparture sends deletions without collecting replies.
 */
#include "host/plugins/edit_announcements.h"

#include "ai_plugin_group.h"
#include "host/core/host.h"
#include "host/core/host_error.h"
#include "host/document/art_tree.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_art_updates.h"
#include "host/plugins/plugin_group_messages.h"

namespace refhost {
namespace {

// The plug-in art in art's tree, art first, then what lies in edit arts. By handle: owners
// may change the tree while they hear of it.
std::vector<ArtHandle> pluginArtWithin(Art& art) {
  std::vector<ArtHandle> found;
  forEachInTree(
      art,
      [&](Art& node) {
        if (node.type == ArtType::PluginArt) found.push_back(node.handle);
      },
      true);
  return found;
}

// The container that placing relative to the reference puts art into.
Art& destinationOf(Art& reference, Placement placement) {
  // Inside placements put art into the reference itself; Above and Below put it beside the
  // reference, in its parent. A reference with no parent is used itself.
  const bool inside = placement == Placement::InsideOnTop || placement == Placement::InsideOnBottom;
  return inside || reference.parent == nullptr ? reference : *reference.parent;
}

}  // namespace

void EditAnnouncements::announce(Art& pluginArt, const char* code, int32_t subcode, Art* preEdit,
                                 Art* postEdit) {
  const ArtHandle pre = preEdit != nullptr ? preEdit->handle : 0;
  const ArtHandle post = postEdit != nullptr ? postEdit->handle : 0;
  // The key holds the code pointer and handles, with 0 for absent art. Repeating the same
  // announcement in the same way returns here without sending again.
  if (!told_.emplace(pluginArt.handle, code, subcode, pre, post).second) return;
  const HostErr reply = sendNotifyEdits(
      host_, pluginArt, EditNotice{PLUGIN_GROUP_TIME_BEFORE, code, subcode, preEdit, postEdit});
  // Only the handles are kept, because the art may be gone by the time finish runs.
  if (reply == PLUGIN_GROUP_REPLY_AFTER) {
    after_.push_back(Asked{pluginArt.handle, code, subcode, pre, post});
  } else if (reply != HOST_NO_ERR && reply != PLUGIN_GROUP_REPLY_VALID) {
    throw HostError(reply, "a plug-in refused the edit");
  }
}

void EditAnnouncements::insertion(Art& inserted, Placement placement, Art& reference,
                                  bool atInsertionPoint) {
  Art* receiving = pluginArtHolding(destinationOf(reference, placement));
  if (receiving == nullptr) return;
  int32_t subcode = PLUGIN_GROUP_SUBCODE_INSERT;
  // The insertion point always gives 'PINT', whatever the placement. Only an explicit placement
  // above or below gets its own subcode.
  if (!atInsertionPoint && placement == Placement::Above) {
    subcode = PLUGIN_GROUP_SUBCODE_PLACE_ABOVE;
  } else if (!atInsertionPoint && placement == Placement::Below) {
    subcode = PLUGIN_GROUP_SUBCODE_PLACE_BELOW;
  }
  announce(*receiving, PLUGIN_GROUP_CODE_TOPOLOGY, subcode, nullptr, &inserted);
}

void EditAnnouncements::move(Art& art, Placement placement, Art& reference) {
  Art* from = pluginArtHolding(art);
  Art* to = pluginArtHolding(destinationOf(reference, placement));
  if (to != nullptr) {
    // If art moves between two edit arts, the destination hears 'MVIN' first and the source then
    // hears a reorder. If art moves out to plain art, only the source hears.
    const int32_t subcode =
        to != from ? PLUGIN_GROUP_SUBCODE_MOVE_INTO : PLUGIN_GROUP_SUBCODE_REORDER;
    announce(*to, PLUGIN_GROUP_CODE_ORDERING, subcode, &art, nullptr);
  }
  if (from != nullptr && from != to) {
    announce(*from, PLUGIN_GROUP_CODE_ORDERING, PLUGIN_GROUP_SUBCODE_REORDER, &art, nullptr);
  }
}

void EditAnnouncements::deletion(Art& art, Contents contents) {
  if (Art* holder = pluginArtHolding(art)) {
    announce(*holder, PLUGIN_GROUP_CODE_DELETE, 0, &art, nullptr);
  }
  if (contents == Contents::Stay) return;
  // The list includes art itself when it is plug-in art. Earlier announcements may delete some of
  // it, so each handle is looked up again.
  for (ArtHandle handle : pluginArtWithin(art)) {
    if (Art* going = host_.documents().findArt(handle)) {
      announce(*going, PLUGIN_GROUP_CODE_DELETE, 0, going, nullptr);
    }
  }
}

void EditAnnouncements::change(Art& art, const char* code) {
  if (Art* holder = pluginArtHolding(art)) announce(*holder, code, 0, &art, nullptr);
}

void EditAnnouncements::finish() {
  Documents& documents = host_.documents();
  // Requests that arise while these After messages are sent go into a fresh list and are not sent
  // by this call.
  const std::vector<Asked> asked = std::exchange(after_, {});
  for (const Asked& request : asked) {
    Art* pluginArt = documents.findArt(request.pluginArt);
    if (pluginArt == nullptr) continue;  // gone with the edit
    const HostErr reply = sendNotifyEdits(
        host_, *pluginArt,
        EditNotice{PLUGIN_GROUP_TIME_AFTER, request.code, request.subcode,
                   documents.findArt(request.preEdit), documents.findArt(request.postEdit)});
    if (reply == PLUGIN_GROUP_REPLY_VALID) {
      // The owner's reply may delete its object, so it is looked up again before it is marked
      // valid.
      if (Art* still = documents.findArt(request.pluginArt)) {
        host_.pluginArtUpdates().validated(*still);
      }
    }
  }
}

void announceDeparture(Host& host, Art& art) {
  // Replies are ignored here, so no owner can stop the deletion.
  if (withinResultArt(art)) return;
  for (ArtHandle handle : pluginArtWithin(art)) {
    Art* still = host.documents().findArt(handle);
    if (still == nullptr) continue;
    sendNotifyEdits(
        host, *still,
        EditNotice{PLUGIN_GROUP_TIME_BEFORE, PLUGIN_GROUP_CODE_DELETE, 0, still, nullptr});
  }
}

}  // namespace refhost
