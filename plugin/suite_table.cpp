/*
 * Holds one global pointer per host suite and acquires or releases all of them together, counting
 * nested calls. Each kSuiteTable entry pairs a suite's name and version with two functions
 * generated for its pointer, one storing a table into it and one reading it back, so one loop can
 * treat every slot alike. acquireSuites fills the slots only at use count 0, and releaseSuites
 * empties them only at count 1. Every call moves the count by one whatever the result, so each
 * acquire needs exactly one matching release.
 */
#include "plugin/suite_table.h"
#include "plugin/host_codes.h"

#include <type_traits>

namespace morvellan {

namespace suite {
const ArtStyleSuite* artStyle = nullptr;
const DictionarySuite* dictionary = nullptr;
const DictionaryIteratorSuite* dictionaryIterator = nullptr;
const BlocksSuite* blocks = nullptr;
const MdMemorySuite* mdMemory = nullptr;
const PluginGroupSuite* pluginGroup = nullptr;
const RealMathSuite* realMath = nullptr;
const GroupSuite* group = nullptr;
const LayerSuite* layer = nullptr;
const MatchingArtSuite* matchingArt = nullptr;
const PathStyleSuite* pathStyle = nullptr;
const TransformArtSuite* transformArt = nullptr;
const UserSuite* user = nullptr;
const PathSuite* path = nullptr;
const UndoSuite* undo = nullptr;
const InterfaceSuite* spInterface = nullptr;
const UrlSuite* url = nullptr;
const RuntimeSuite* runtime = nullptr;
const DrawArtSuite* drawArt = nullptr;
const AdmDrawerSuite* admDrawer = nullptr;
const DocumentViewSuite* documentView = nullptr;
const AccessSuite* access = nullptr;
const ContextSuite* context = nullptr;
const PreferenceSuite* preference = nullptr;
const AsLibSuite* asLib = nullptr;
const DocumentSuite* document = nullptr;
const PaintStyleSuite* paintStyle = nullptr;
// Listed under the same name and version as dictionary, so that suite is acquired twice and
// released twice.
const DictionarySuite* dictionary2 = nullptr;
const EntrySuite* entry = nullptr;
const ArtSuite* art = nullptr;
const PatternSuite* pattern = nullptr;
const SwatchListSuite* swatchList = nullptr;
const SymbolSuite* symbol = nullptr;
const ExpandSuite* expand = nullptr;
const AdmItemSuite* admItem = nullptr;
const AdmDialogSuite* admDialog = nullptr;
const MenuSuite* menu = nullptr;
const NotifierSuite* notifier = nullptr;
const AdmBasicSuite* admBasic = nullptr;
const AdmIconSuite* admIcon = nullptr;
const AdmListSuite* admList = nullptr;
const AdmDialogGroupSuite* admDialogGroup = nullptr;
const AdmEntrySuite* admEntry = nullptr;
const AdmTrackerSuite* admTracker = nullptr;
const AdmNotifierSuite* admNotifier = nullptr;
}  // namespace suite

namespace {

// The depth of acquireSuites calls not yet matched by releaseSuites.
int16_t useCount = 0;

// The template argument is the pointer variable itself, so each instance writes only that one
// global.
template <auto& Slot>
void storeSlot(const void* table) {
  Slot = static_cast<std::remove_reference_t<decltype(Slot)>>(table);
}

// Returns the slot untyped, so that releaseSuites can skip suites that were never stored.
template <auto& Slot>
const void* heldSlot() {
  return Slot;
}

template <auto& Slot>
constexpr SuiteTableEntry entry(const char* name, int32_t version) {
  // Usable at compile time because the slot is a global, which makes the function addresses
  // constants.
  return {name, version, &storeSlot<Slot>, &heldSlot<Slot>};
}

}  // namespace

// Suites are acquired and released in this order. A failure stops either loop, leaving the later
// slots as they were.
const std::array<SuiteTableEntry, kSuiteCount> kSuiteTable{{
    entry<suite::artStyle>(ART_STYLE_SUITE_NAME, ART_STYLE_SUITE_VERSION),
    entry<suite::dictionary>(DICTIONARY_SUITE_NAME, DICTIONARY_SUITE_VERSION),
    entry<suite::dictionaryIterator>(DICTIONARY_ITERATOR_SUITE_NAME,
                                     DICTIONARY_ITERATOR_SUITE_VERSION),
    entry<suite::blocks>(BLOCKS_SUITE_NAME, BLOCKS_SUITE_VERSION),
    entry<suite::mdMemory>(MD_MEMORY_SUITE_NAME, MD_MEMORY_SUITE_VERSION),
    entry<suite::pluginGroup>(PLUGIN_GROUP_SUITE_NAME, PLUGIN_GROUP_SUITE_VERSION),
    entry<suite::realMath>(REAL_MATH_SUITE_NAME, REAL_MATH_SUITE_VERSION),
    entry<suite::group>(GROUP_SUITE_NAME, GROUP_SUITE_VERSION),
    entry<suite::layer>(LAYER_SUITE_NAME, LAYER_SUITE_VERSION),
    entry<suite::matchingArt>(MATCHING_ART_SUITE_NAME, MATCHING_ART_SUITE_VERSION),
    entry<suite::pathStyle>(PATH_STYLE_SUITE_NAME, PATH_STYLE_SUITE_VERSION),
    entry<suite::transformArt>(TRANSFORM_ART_SUITE_NAME, TRANSFORM_ART_SUITE_VERSION),
    entry<suite::user>(USER_SUITE_NAME, USER_SUITE_VERSION),
    entry<suite::path>(PATH_SUITE_NAME, PATH_SUITE_VERSION),
    entry<suite::undo>(UNDO_SUITE_NAME, UNDO_SUITE_VERSION),
    entry<suite::spInterface>(INTERFACE_SUITE_NAME, INTERFACE_SUITE_VERSION),
    entry<suite::url>(URL_SUITE_NAME, URL_SUITE_VERSION),
    entry<suite::runtime>(RUNTIME_SUITE_NAME, RUNTIME_SUITE_VERSION),
    entry<suite::drawArt>(DRAW_ART_SUITE_NAME, DRAW_ART_SUITE_VERSION),
    entry<suite::admDrawer>(ADM_DRAWER_SUITE_NAME, ADM_DRAWER_SUITE_VERSION),
    entry<suite::documentView>(DOCUMENT_VIEW_SUITE_NAME, DOCUMENT_VIEW_SUITE_VERSION),
    entry<suite::access>(ACCESS_SUITE_NAME, ACCESS_SUITE_VERSION),
    entry<suite::context>(CONTEXT_SUITE_NAME, CONTEXT_SUITE_VERSION),
    entry<suite::preference>(PREFERENCE_SUITE_NAME, PREFERENCE_SUITE_VERSION),
    entry<suite::asLib>(AS_LIB_SUITE_NAME, AS_LIB_SUITE_VERSION),
    entry<suite::document>(DOCUMENT_SUITE_NAME, DOCUMENT_SUITE_VERSION),
    entry<suite::paintStyle>(PAINT_STYLE_SUITE_NAME, PAINT_STYLE_SUITE_VERSION),
    entry<suite::dictionary2>(DICTIONARY_SUITE_NAME, DICTIONARY_SUITE_VERSION),
    entry<suite::entry>(ENTRY_SUITE_NAME, ENTRY_SUITE_VERSION),
    entry<suite::art>(ART_SUITE_NAME, ART_SUITE_VERSION),
    entry<suite::pattern>(PATTERN_SUITE_NAME, PATTERN_SUITE_VERSION),
    entry<suite::swatchList>(SWATCH_LIST_SUITE_NAME, SWATCH_LIST_SUITE_VERSION),
    entry<suite::symbol>(SYMBOL_SUITE_NAME, SYMBOL_SUITE_VERSION),
    entry<suite::expand>(EXPAND_SUITE_NAME, EXPAND_SUITE_VERSION),
    entry<suite::admItem>(ADM_ITEM_SUITE_NAME, ADM_ITEM_SUITE_VERSION),
    entry<suite::admDialog>(ADM_DIALOG_SUITE_NAME, ADM_DIALOG_SUITE_VERSION),
    entry<suite::menu>(MENU_SUITE_NAME, MENU_SUITE_VERSION),
    entry<suite::notifier>(NOTIFIER_SUITE_NAME, NOTIFIER_SUITE_VERSION),
    entry<suite::admBasic>(ADM_BASIC_SUITE_NAME, ADM_BASIC_SUITE_VERSION),
    entry<suite::admIcon>(ADM_ICON_SUITE_NAME, ADM_ICON_SUITE_VERSION),
    entry<suite::admList>(ADM_LIST_SUITE_NAME, ADM_LIST_SUITE_VERSION),
    entry<suite::admDialogGroup>(ADM_DIALOG_GROUP_SUITE_NAME, ADM_DIALOG_GROUP_SUITE_VERSION),
    entry<suite::admEntry>(ADM_ENTRY_SUITE_NAME, ADM_ENTRY_SUITE_VERSION),
    entry<suite::admTracker>(ADM_TRACKER_SUITE_NAME, ADM_TRACKER_SUITE_VERSION),
    entry<suite::admNotifier>(ADM_NOTIFIER_SUITE_NAME, ADM_NOTIFIER_SUITE_VERSION),
}};

HostErr acquireSuites(const BasicSuite* basic) {
  HostErr result = HOST_NO_ERR;
  // Only the outermost call acquires; nested calls find the slots already filled and just raise
  // the count.
  if (useCount == 0) {
    if (basic == nullptr) {
      result = HOST_ERR_BAD_PARAMETER;
    } else {
      for (const SuiteTableEntry& slot : kSuiteTable) {
        const void* table = nullptr;
        result = basic->acquireSuite(slot.name, slot.version, &table);
        // The suites acquired before the failure stay stored, so the release that follows, when
        // the count returns to 1, gives them back.
        if (result != HOST_NO_ERR) break;
        slot.store(table);
      }
    }
  }
  // Raised even when acquiring failed, because the router calls releaseSuites whatever the result.
  ++useCount;
  return result;
}

HostErr releaseSuites(const BasicSuite* basic) {
  HostErr result = HOST_NO_ERR;
  // Releases only on the last outstanding acquire. A null basic suite skips the releases but still
  // lowers the count.
  if (useCount == 1 && basic != nullptr) {
    for (const SuiteTableEntry& slot : kSuiteTable) {
      // Slots never filled, as after a failed acquire, are not released.
      if (slot.held() == nullptr) continue;
      result = basic->releaseSuite(slot.name, slot.version);
      // Cleared before the error check. After a failed release the later suites stay stored and
      // held.
      slot.store(nullptr);
      if (result != HOST_NO_ERR) break;
    }
  }
  --useCount;
  return result;
}

int16_t suiteUseCount() {
  return useCount;
}

void resetSuiteUseCount() {
  // Forgets outstanding acquires without releasing anything; the slots keep whatever they hold.
  useCount = 0;
}

}  // namespace morvellan
