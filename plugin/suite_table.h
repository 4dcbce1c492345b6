// The host suites the plug-in uses, each acquired by name and version into a process-wide
// slot. Every other part of the plug-in calls the host only through these slots.
#pragma once

#include <array>
#include <cstdint>

#include "adm_basic.h"
#include "adm_dialog.h"
#include "adm_dialog_group.h"
#include "adm_drawer.h"
#include "adm_icon.h"
#include "adm_item.h"
#include "adm_list.h"
#include "adm_notifier.h"
#include "adm_tracker.h"
#include "ai_art.h"
#include "ai_art_style.h"
#include "ai_context.h"
#include "ai_dictionary.h"
#include "ai_document.h"
#include "ai_draw_art.h"
#include "ai_expand.h"
#include "ai_group.h"
#include "ai_layer.h"
#include "ai_matching_art.h"
#include "ai_md_memory.h"
#include "ai_menu.h"
#include "ai_notifier.h"
#include "ai_paint_style.h"
#include "ai_path.h"
#include "ai_pattern.h"
#include "ai_plugin_group.h"
#include "ai_preference.h"
#include "ai_real_math.h"
#include "ai_runtime.h"
#include "ai_transform_art.h"
#include "ai_undo.h"
#include "ai_url.h"
#include "ai_user.h"
#include "as_lib.h"
#include "sp_access.h"
#include "sp_blocks.h"
#include "sp_interface.h"

namespace morvellan {

namespace suite {
extern const ArtStyleSuite* artStyle;
extern const DictionarySuite* dictionary;
extern const DictionaryIteratorSuite* dictionaryIterator;
extern const BlocksSuite* blocks;
extern const MdMemorySuite* mdMemory;
extern const PluginGroupSuite* pluginGroup;
extern const RealMathSuite* realMath;
extern const GroupSuite* group;
extern const LayerSuite* layer;
extern const MatchingArtSuite* matchingArt;
extern const PathStyleSuite* pathStyle;
extern const TransformArtSuite* transformArt;
extern const UserSuite* user;
extern const PathSuite* path;
extern const UndoSuite* undo;
extern const InterfaceSuite* spInterface;
extern const UrlSuite* url;
extern const RuntimeSuite* runtime;
extern const DrawArtSuite* drawArt;
extern const AdmDrawerSuite* admDrawer;
extern const DocumentViewSuite* documentView;
extern const AccessSuite* access;
extern const ContextSuite* context;
extern const PreferenceSuite* preference;
extern const AsLibSuite* asLib;
extern const DocumentSuite* document;
extern const PaintStyleSuite* paintStyle;
extern const DictionarySuite* dictionary2;
extern const EntrySuite* entry;
extern const ArtSuite* art;
extern const PatternSuite* pattern;
extern const SwatchListSuite* swatchList;
extern const SymbolSuite* symbol;
extern const ExpandSuite* expand;
extern const AdmItemSuite* admItem;
extern const AdmDialogSuite* admDialog;
extern const MenuSuite* menu;
extern const NotifierSuite* notifier;
extern const AdmBasicSuite* admBasic;
extern const AdmIconSuite* admIcon;
extern const AdmListSuite* admList;
extern const AdmDialogGroupSuite* admDialogGroup;
extern const AdmEntrySuite* admEntry;
extern const AdmTrackerSuite* admTracker;
extern const AdmNotifierSuite* admNotifier;
}  // namespace suite

struct SuiteTableEntry {
  const char* name;
  int32_t version;
  void (*store)(const void* suite);  // fills (or, with null, clears) the slot
  const void* (*held)();             // what the slot holds
};

inline constexpr size_t kSuiteCount = 45;
extern const std::array<SuiteTableEntry, kSuiteCount> kSuiteTable;

// Acquires the whole table when the use count goes from 0 to 1; always counts one use. Stops at
// the first suite the host refuses and answers its code.
HostErr acquireSuites(const BasicSuite* basic);
// Releases every suite held when the use count comes back from 1 to 0; always counts one use
// off. Answers the first failure.
HostErr releaseSuites(const BasicSuite* basic);

// Nesting depth of acquireSuites calls.
int16_t suiteUseCount();
// Starts counting afresh, as a fresh load of the library does.
void resetSuiteUseCount();

}  // namespace morvellan
