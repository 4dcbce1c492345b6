#include "livecopy/notify_edits.h"

#include "art/art_walk.h"
#include "art/document_context.h"
#include "art/walk_policies.h"
#include "host_errors.h"
#include "livecopy/art_tests.h"
#include "livecopy/initial_state_cleanup.h"
#include "livecopy/linked_reference.h"
#include "livecopy/live_copy_record.h"
#include "livecopy/markers.h"
#include "livecopy/record_keys.h"
#include "livecopy/update_live_copy.h"
#include "plugin/error_report.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

// Globals editState: the notify-edits cycle between two updates.
constexpr int32_t kEditReady = 0;
constexpr int32_t kEditSeen = 1;
constexpr int32_t kEditUnused = 2;
constexpr int32_t kEditTagged = 3;

// Times and codes are compared as the host's strings; a missing one matches nothing.
bool textIs(const PluginGroupMessage* message, const char* text, const char* expected) {
  return text != nullptr && message->d.basic->isEqual(text, expected) != 0;
}
bool isBefore(const PluginGroupMessage* message) {
  return textIs(message, message->time, PLUGIN_GROUP_TIME_BEFORE);
}
bool isAfter(const PluginGroupMessage* message) {
  return textIs(message, message->time, PLUGIN_GROUP_TIME_AFTER);
}
bool codeIs(const PluginGroupMessage* message, const char* code) {
  return textIs(message, message->code, code);
}

// After an operation that brought forbidden art in: moves the tagged objects out again. *moved
// tells whether there were any.
HostErr moveOutTaggedArt(ArtHandle art, bool* moved) {
  ArtHandle editArt = 0;
  if (HostErr err = suite::pluginGroup->getEditArt(art, &editArt)) return err;
  return moveOutTagged(editArt, kMoveOutMarkerKey, moveToLayerTop, moved);
}

// A result art whose children cannot be asked for counts as showing something.
bool resultShowsSomething(ArtHandle resultArt) {
  ArtHandle shown = 0;
  return suite::art->getArtFirstChild(resultArt, &shown) != HOST_NO_ERR || shown != 0;
}

// After an operation on a symbol live copy: tagged instances of its own symbol leave, and so does
// an instance of it that the user put first into the edit art while drawing there. Answers
// 'VALD' when something left, 0 when nothing did, or a failure.
HostErr moveOutOwnSymbol(ArtHandle art) {
  Globals& g = *gGlobals;
  ArtHandle editArt = 0;
  ArtHandle resultArt = 0;
  if (HostErr err = suite::pluginGroup->getEditArt(art, &editArt)) return err;
  if (HostErr err = suite::pluginGroup->getResultArt(art, &resultArt)) return err;
  bool moved = false;
  if (g.editState == kEditTagged) {
    g.editState = kEditSeen;
    if (HostErr err = moveOutTagged(editArt, kMoveOutMarkerKey, moveToLayerTop, &moved)) {
      return err;
    }
  } else {
    const PatternHandle symbol = linkedReference();
    if (insertionPointIs(editArt, false) && symbol != 0 && firstChildUsesSymbol(editArt, symbol) &&
        resultShowsSomething(resultArt)) {
      ArtHandle first = 0;
      if (HostErr err = suite::art->getArtFirstChild(editArt, &first)) return err;
      if (HostErr err = moveToLayerTop(first)) return err;
      moved = true;
    }
  }
  if (!moved) return HOST_NO_ERR;
  showAlert(kSameSymbolAlert);
  if (HostErr err = suite::pluginGroup->markPluginArtClean(art)) return err;
  g.editState = kEditReady;
  return HOST_REPLY_VALID;
}

HostErr answerNotifyEdits(PluginGroupMessage* message) {
  Globals& g = *gGlobals;
  const ArtHandle art = message->art;
  g.selectedLiveCopy = art;
  if (HostErr err = readSelectedRecord()) return err;

  if (isAfter(message) && art == g.skipUpdateArt) {
    // The operation that brought a live copy in is done: out it goes, and the result art, which
    // never saw it, stays valid.
    g.skipUpdateArt = 0;
    bool moved = false;
    if (HostErr err = moveOutTaggedArt(art, &moved)) return err;
    if (moved) {
      if (HostErr err = suite::pluginGroup->markPluginArtClean(art)) return err;
      return HOST_REPLY_VALID;
    }
  } else if (isAfter(message) && codeIs(message, PLUGIN_GROUP_CODE_CHANGE) &&
             message->subcode == PLUGIN_GROUP_SUBCODE_PLUGIN_ART) {
    if (HostErr err = ejectNestedLiveCopies(message)) return err;
  }

  const ArtHandle inserted = insertedArt(message);
  if (inserted != 0 && containsLiveCopy(inserted, kWalkEditThenResultArt, false)) {
    showAlert(kCannotInsertAlert);
    const HostErr reply = tagForMoveOut(inserted);
    // A failed tagging cancels the operation: no After message comes to clear the skip, which
    // would then swallow the user's next real edit.
    if (reply == HOST_REPLY_AFTER) g.skipUpdateArt = art;
    return reply;
  }

  if (g.editState != kEditTagged && g.editState != kEditUnused) g.editState = kEditSeen;

  if (g.selectionKind == kSourceSymbol) {
    if (isBefore(message)) {
      const PatternHandle symbol = linkedReference();
      if (inserted != 0 && symbol != 0 && artUsesSymbol(inserted, symbol)) {
        return tagForMoveOut(inserted);
      }
    } else if (isAfter(message) && art != 0) {
      const HostErr reply = moveOutOwnSymbol(art);
      if (reply != HOST_NO_ERR) return reply;
    }
  }

  if (codeIs(message, PLUGIN_GROUP_CODE_DELETE)) dropInitialState(message);
  return HOST_NO_ERR;
}

}  // namespace

HostErr handleNotifyEdits(PluginGroupMessage* message) {
  const HostErr reply = answerNotifyEdits(message);
  // After a failure, what had to leave the live copy may still be inside: its update must not
  // write that into the swatch, or make a symbol hold itself.
  if (reply != HOST_NO_ERR && reply != HOST_REPLY_VALID && reply != HOST_REPLY_AFTER &&
      isAfter(message)) {
    holdBackUpdate(message->art);
  }
  return reply;
}

ArtHandle insertedArt(const PluginGroupMessage* message) {
  if (!isBefore(message)) return 0;
  const int32_t subcode = message->subcode;
  if (codeIs(message, PLUGIN_GROUP_CODE_TOPOLOGY) &&
      (subcode == PLUGIN_GROUP_SUBCODE_INSERT || subcode == PLUGIN_GROUP_SUBCODE_PLACE_BELOW ||
       subcode == PLUGIN_GROUP_SUBCODE_PLACE_ABOVE)) {
    return message->postEditArt;
  }
  if (codeIs(message, PLUGIN_GROUP_CODE_ORDERING) && subcode == PLUGIN_GROUP_SUBCODE_MOVE_INTO) {
    return message->preEditArt;
  }
  return 0;
}

HostErr tagForMoveOut(ArtHandle art) {
  if (HostErr err = tagTree(art, kMoveOutMarkerKey)) return err;
  gGlobals->editState = kEditTagged;
  return HOST_REPLY_AFTER;
}

bool isNestedLiveCopy(ArtHandle art) {
  if (isPluginArt(art)) return containsLiveCopy(art, kWalkEditThenResultArt, true);
  return symbolHoldsLiveCopy(art);
}

HostErr ejectNestedLiveCopies(PluginGroupMessage* message) {
  ArtHandle editArt = 0;
  if (HostErr err = suite::pluginGroup->getEditArt(message->art, &editArt)) return err;
  MoveOutPolicy policy(moveToLayerTop, true, true);
  if (HostErr err = walkArt(policy, editArt, isNestedLiveCopy, true)) return err;
  if (policy.matched) showAlert(kNestedLiveCopyAlert);
  return HOST_NO_ERR;
}

}  // namespace morvellan
