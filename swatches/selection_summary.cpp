#include "swatches/selection_summary.h"

#include <cstring>

#include "art/tree_operations.h"
#include "host_errors.h"
#include "livecopy/art_tests.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

// The host names its own symbol sets so; their result art holds the instances they show.
constexpr const char* kSymbolSetName = "Symbol Set";

// Where the symbol usage query looks: the art itself, inside containers, the result and edit art
// of plug-in art, and brushes. Definitions are left out: a symbol nested in another is not what
// the user selected.
constexpr int32_t kSymbolUsageScope = SYMBOL_SCOPE_ART | SYMBOL_SCOPE_CONTAINERS |
                                      SYMBOL_SCOPE_RESULT_ART | SYMBOL_SCOPE_EDIT_ART |
                                      SYMBOL_SCOPE_BRUSHES;
static_assert(kSymbolUsageScope == 55);

// Notes a candidate of one kind. A candidate that lies inside a live copy belongs to that live
// copy's edit art, not to the selection. A second, different candidate marks a conflict and
// leaves the first in place.
void record(SelectionSummary* summary, bool* found, PatternHandle* field, PatternHandle value,
            ArtHandle art) {
  if (art != 0 && isInsideLiveCopy(art)) return;
  if (*found && value != *field) {
    summary->conflict = true;
  } else {
    *field = value;
  }
  *found = true;
}

void recordPattern(SelectionSummary* summary, PatternHandle pattern, ArtHandle art) {
  record(summary, &summary->patternFound, &summary->pattern, pattern, art);
}

void recordSymbol(SelectionSummary* summary, PatternHandle symbol, ArtHandle art) {
  record(summary, &summary->symbolFound, &summary->symbol, symbol, art);
}

// The fill's pattern, else the stroke's: one pattern per path at most. A style that cannot be
// read offers nothing.
void notePaintPattern(SelectionSummary* summary, ArtHandle path) {
  if (summary->conflict) return;
  HostPathStyle style{};
  if (suite::pathStyle->getPathStyle(path, &style) != HOST_NO_ERR) return;
  if (style.fillPaint && style.fill.color.kind == HOST_COLOR_PATTERN) {
    recordPattern(summary, style.fill.color.pattern, path);
  } else if (style.strokePaint && style.stroke.color.kind == HOST_COLOR_PATTERN) {
    recordPattern(summary, style.stroke.color.pattern, path);
  }
}

// An instance whose symbol is gone offers nothing.
void noteSymbol(SelectionSummary* summary, ArtHandle instance) {
  PatternHandle symbol = 0;
  if (suite::symbol->getSymbolPattern(instance, &symbol) != HOST_NO_ERR) return;
  if (isInsideLiveCopy(instance)) return;
  recordSymbol(summary, symbol, 0);
}

// The symbols a symbol set shows, read from the instances of its result art. Anything but an
// instance there answers 'PARM', and the caller asks the host instead.
HostErr scanSymbolSet(SelectionSummary* summary, ArtHandle set) {
  if (summary->conflict || isInsideLiveCopy(set)) return HOST_NO_ERR;
  ArtHandle result = 0;
  if (HostErr err = suite::pluginGroup->getResultArt(set, &result)) return err;
  ArtHandle child = 0;
  if (HostErr err = suite::art->getArtFirstChild(result, &child)) return err;
  while (child != 0 && !summary->conflict) {
    if (!isSymbolInstance(child)) return HOST_ERR_BAD_PARAMETER;
    noteSymbol(summary, child);
    if (HostErr err = suite::art->getArtSibling(child, &child)) return err;
  }
  return HOST_NO_ERR;
}

// Asks the host which symbols the art uses. A failing query notes nothing; a list handed out is
// given back in every case.
void querySymbolUsage(SelectionSummary* summary, ArtHandle art) {
  if (summary->conflict || isInsideLiveCopy(art)) return;
  PatternHandle found = 0;
  PatternHandle* list = nullptr;
  int32_t count = 0;
  if (suite::symbol->artUsesSymbolPattern(art, kSymbolUsageScope, 0, &found, &list, &count)) {
    recordSymbol(summary, found, 0);
  }
  if (list == nullptr) return;
  if (count > 1) {
    for (int32_t i = 0; i < count; ++i) recordSymbol(summary, list[i], 0);
  }
  suite::mdMemory->disposeMemory(list);
}

bool isNamedSymbolSet(ArtHandle art) {
  char name[kNameLength] = {};
  if (suite::art->getArtName(art, name, sizeof name) != HOST_NO_ERR) return false;
  return std::strcmp(name, kSymbolSetName) == 0;
}

HostErr classifyPluginArt(SelectionSummary* summary, ArtHandle art) {
  PluginClassHandle pluginClass = 0;
  if (HostErr err = suite::pluginGroup->getPluginArtClass(art, &pluginClass)) return err;
  // Art that has no class yet is never a live copy, even before the class is registered.
  const PluginClassHandle liveCopyClass = gGlobals->liveCopyClass;
  if (liveCopyClass != 0 && pluginClass == liveCopyClass) {
    if (summary->liveCopyFound) summary->conflict = true;
    summary->liveCopyFound = true;
    summary->liveCopy = art;
  } else if (isNamedSymbolSet(art)) {
    if (scanSymbolSet(summary, art) != HOST_NO_ERR) querySymbolUsage(summary, art);
  }
  return HOST_NO_ERR;
}

}  // namespace

bool isInsideLiveCopy(ArtHandle art) {
  // Without a class of its own the plug-in has no live copies; a null class would make the
  // search stop at plug-in art of any class.
  const PluginClassHandle liveCopyClass = gGlobals->liveCopyClass;
  if (liveCopyClass == 0) return false;
  ArtHandle found = 0;
  return findEnclosingLiveCopy(art, &found, liveCopyClass) == HOST_NO_ERR && found != 0;
}

HostErr classify(SelectionSummary* summary, ArtHandle art) {
  int16_t type = 0;
  // A type that cannot be read offers nothing; its failure is answered all the same.
  const HostErr typeErr = suite::art->getArtType(art, &type);
  if (typeErr != HOST_NO_ERR) return typeErr;
  switch (type) {
    case ART_TYPE_PLUGIN:
      return classifyPluginArt(summary, art);
    case ART_TYPE_PATH:
      notePaintPattern(summary, art);
      break;
    case ART_TYPE_SYMBOL:
      if (!summary->conflict) noteSymbol(summary, art);
      break;
    default:
      break;
  }
  return HOST_NO_ERR;
}

HostErr summarizeSelection(SelectionSummary* summary) {
  ArtHandle* list = nullptr;
  int32_t count = 0;
  const bool listed = suite::matchingArt->getSelectedArt(&list, &count) == HOST_NO_ERR;
  HostErr result = HOST_NO_ERR;
  if (listed && list != nullptr) {
    summary->noSelectionList = false;
    for (int32_t i = 0; i < count && result == HOST_NO_ERR; ++i) {
      result = classify(summary, list[i]);
    }
  }
  if (list != nullptr) suite::mdMemory->disposeMemory(list);
  if (result != HOST_NO_ERR || !summary->noSelectionList) return result;

  // Nothing selected: while the drawing tools aim into a live copy's edit art, that live copy
  // stands for the selection.
  ArtHandle insertion = 0;
  if (suite::art->getInsertionPoint(&insertion, nullptr) != HOST_NO_ERR || insertion == 0) {
    return HOST_NO_ERR;
  }
  ArtHandle parent = 0;
  if (suite::art->getArtParent(insertion, &parent) != HOST_NO_ERR || parent == 0) {
    return HOST_NO_ERR;
  }
  if (isLiveCopy(parent)) classify(summary, parent);
  return HOST_NO_ERR;
}

}  // namespace morvellan
