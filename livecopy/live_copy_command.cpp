#include "livecopy/live_copy_command.h"

#include <array>

#include "ai_art.h"
#include "ai_matching_art.h"
#include "art/walk_signals.h"
#include "host_errors.h"
#include "livecopy/make_live_copy.h"
#include "livecopy/release_live_copy.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

// The selected art the command looks at; plug-in art and symbol instances are reached through
// what they hold.
constexpr std::array<MatchingArtSpec, 7> kSelectedArt{{
    {ART_TYPE_GROUP, ART_SELECTED, ART_SELECTED},
    {ART_TYPE_COMPOUND_PATH, ART_SELECTED, ART_SELECTED},
    {ART_TYPE_PATH, ART_SELECTED, ART_SELECTED},
    {ART_TYPE_RASTER, ART_SELECTED, ART_SELECTED},
    {ART_TYPE_PLACED, ART_SELECTED, ART_SELECTED},
    {ART_TYPE_MESH, ART_SELECTED, ART_SELECTED},
    {ART_TYPE_TEXT_FRAME, ART_SELECTED, ART_SELECTED},
}};

// Nothing reads them back; they mark the live copy's data as this plug-in's.
constexpr uint32_t kPrivateData = 0x4C564D51;  // "QMVL"

HostErr deselectLayerGroup() {
  LayerHandle layer = 0;
  ArtHandle group = 0;
  // A failed layer query leaves no layer to ask about: its code stands.
  if (HostErr err = suite::layer->getCurrentLayer(&layer)) return err;
  if (HostErr err = suite::layer->getFirstArtOfLayer(layer, &group)) return err;
  return suite::art->setArtUserAttr(group, ART_SELECTED, 0);
}

}  // namespace

HostErr runLiveCopyCommand(MenuMessage* message) {
  const MenuItemHandle menuItem = message->menuItem;
  HostErr result = deselectLayerGroup();
  ArtHandle* matches = nullptr;
  int32_t count = 0;
  if (suite::matchingArt->getMatchingArt(kSelectedArt.data(),
                                         static_cast<int16_t>(kSelectedArt.size()), &matches,
                                         &count) != HOST_NO_ERR) {
    matches = nullptr;
    count = 0;
  }
  if (result == HOST_NO_ERR) {
    try {
      for (int32_t i = 0; i < count; ++i) releaseStep(menuItem, matches[i]);
    } catch (const MatchFinished& finished) {
      result = finished.code;
    }
  }
  if (matches != nullptr) suite::mdMemory->disposeMemory(matches);
  if (menuItem == gGlobals->makeMenuItem) {
    suite::undo->setUndoText("Undo Make", "Redo Make");
    ArtHandle liveCopy = 0;
    return makeLiveCopy(&liveCopy, kPrivateData);
  }
  return result;
}

}  // namespace morvellan
