// The plug-in's one state record. It lives in host memory so that it survives the library being
// unloaded; its fields are owned by the subsystems named beside them.
#pragma once

#include "host_types.h"
#include "sp_basic.h"

namespace morvellan {

inline constexpr int kNameLength = 64;  // pattern and symbol names, NUL included

struct Globals {
  MenuItemHandle makeMenuItem;
  MenuItemHandle releaseMenuItem;
  MenuItemHandle paletteMenuItem;
  const BasicSuite* basicSuite;  // from Startup; the palette acquires the suites through it
  PluginClassHandle liveCopyClass;
  PluginClassHandle siblingClass;  // the sibling pattern plug-in's class, or null
  HostBool shiftDown;              // modifier keys of the last palette click
  HostBool altDown;
  HostBool ctrlDown;
  DialogRef paletteDialog;
  AccessRef pluginAccess;  // keeps the library loaded while the palette exists
  NotifierHandle appStartedNotifier;
  NotifierHandle selectionChangedNotifier;
  HostColor sourceColor;   // what Make would copy; for a live copy, its initial state
  HostColor currentColor;  // what a selected live copy is linked to
  char layoutName[kNameLength];
  ArtHandle selectedLiveCopy;
  ArtHandle skipUpdateArt;  // a live copy whose next update is skipped once
  ArtHandle insertionArt;   // the edit art the insertion point was put into
  DocumentHandle insertionDocument;
  int32_t selectionKind;  // 0 nothing usable, 1 mixed, 2 pattern swatch, 3 symbol
  HostErr nameDialogResult;
  HostBool isLinked;
  HostBool showClipped;
  int32_t editState;  // the notify-edits cycle, 0 to 4
  HostBool hasSiblingArt;
};

// The record, or null before Startup and after Shutdown.
extern Globals* gGlobals;

}  // namespace morvellan
