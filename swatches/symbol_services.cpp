#include "swatches/symbol_services.h"

#include "host_errors.h"
#include "livecopy/allow_notify_edits.h"
#include "plugin/error_report.h"
#include "plugin/globals.h"
#include "plugin/host_codes.h"
#include "plugin/suite_table.h"
#include "swatches/pattern_basics.h"
#include "swatches/pattern_name_text.h"

namespace morvellan {
namespace {

// Marks the private initial-state symbol as a copy of its source.
constexpr const char* kInitialSymbolSuffix = "__";

constexpr const char* kNameInUseAlert = "That name is already in use. Please choose another.";
constexpr const char* kInvalidNameAlert = "Invalid name. Please choose another.";

// The alert for a name the host refused: 'NAM2' means another symbol has it.
const char* refusalText(HostErr code) {
  return code == HOST_ERR_SYMBOL_NAME_IN_USE ? kNameInUseAlert : kInvalidNameAlert;
}

}  // namespace

HostErr getSymbolName(PatternHandle symbol, char* buffer) {
  buffer[0] = '\0';
  return suite::symbol->getSymbolPatternName(symbol, buffer, kNameLength);
}

HostErr setSymbolBaseName(PatternHandle symbol, const char* name) {
  return suite::symbol->setSymbolPatternBaseName(symbol, name);
}

HostErr newSymbol(const char* name, const char* baseName) {
  // The name dialog limits its field to 63 characters; a longer name is cut the same way here,
  // so it always fits the buffer.
  const bool typed = name != nullptr && name[0] != '\0';
  char working[kNameLength];
  copyNameText(working, typed ? name : baseName);

  // Without a current symbol there is nothing to copy ('PARM': not applicable).
  const HostColor& current = gGlobals->currentColor;
  if (current.kind != HOST_COLOR_PATTERN || current.pattern == 0) return HOST_ERR_BAD_PARAMETER;

  PatternHandle created = 0;
  HostErr result = suite::symbol->newSymbolPattern(0, true, &created);
  if (result != HOST_NO_ERR) return result;
  result = copyPatternArt(current.pattern, created);
  if (result == HOST_NO_ERR) {
    if (!typed) {
      result = setSymbolBaseName(created, working);
    } else if (HostErr refused = suite::symbol->setSymbolPatternName(created, working)) {
      showAlert(refusalText(refused));
      result = kNameRefused;
    }
  }
  if (result != HOST_NO_ERR && created != 0) suite::symbol->deleteSymbolPattern(created);
  return result;
}

HostErr storeInitialSymbol(DictionaryRef dictionary, const char* key, ArtHandle art,
                           PatternHandle sourceSymbol) {
  char name[kNameLength];
  HostErr result = getSymbolName(sourceSymbol, name);
  // Plug-ins that keep symbols in their objects let the coming definition through.
  if (result == HOST_NO_ERR) result = broadcastAllowNotifyEdits();
  if (result == HOST_NO_ERR) appendToNameText(name, kInitialSymbolSuffix);
  PatternHandle created = 0;
  if (result == HOST_NO_ERR) result = suite::symbol->newSymbolPattern(art, false, &created);
  if (result == HOST_NO_ERR) result = setSymbolBaseName(created, name);
  EntryRef entry = 0;
  if (result == HOST_NO_ERR) result = suite::entry->fromSymbol(created, &entry);
  if (result == HOST_NO_ERR) result = suite::dictionary->setEntry(dictionary, key, entry);
  if (entry != 0) suite::entry->release(entry);
  // An unlisted symbol that no entry names could never be reached or deleted again.
  if (result != HOST_NO_ERR && created != 0) suite::symbol->deleteSymbolPattern(created);
  return result;
}

}  // namespace morvellan
