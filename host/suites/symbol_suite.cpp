// "AI Symbol Suite".
#include <algorithm>
#include "ai_art.h"
#include "ai_pattern.h"

#include "host/document/symbol_usage.h"
#include "host/suites/art_handles.h"
#include "host/suites/md_memory.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

// Implements the symbol suite's fifteen entry points. Each one runs its body inside guardedCall,
// or guardedQuestion for artUsesSymbolPattern, under a CallSite that names the suite and function.
// Each resolves its handles through host.documents() and hands the real work to Documents.
// Functions with an output parameter clear it before the guarded body runs, so a caller reads 0 on
// any path that stops early. kSymbolSuite gathers the functions into the table that
// registerSymbolSuite adds to the registry under the suite's name and version.
const CallSite kNewSymbol{SYMBOL_SUITE_NAME, "newSymbolPattern"};
const CallSite kGetSymbolArt{SYMBOL_SUITE_NAME, "getSymbolPatternArt"};
const CallSite kIsListed{SYMBOL_SUITE_NAME, "isSymbolPatternListed"};
const CallSite kNewInstance{SYMBOL_SUITE_NAME, "newInstance"};
const CallSite kGetSymbolPattern{SYMBOL_SUITE_NAME, "getSymbolPattern"};
const CallSite kDeleteSymbol{SYMBOL_SUITE_NAME, "deleteSymbolPattern"};
const CallSite kInsertSymbolArt{SYMBOL_SUITE_NAME, "insertSymbolArt"};
const CallSite kArtUsesSymbol{SYMBOL_SUITE_NAME, "artUsesSymbolPattern"};
const CallSite kGetSymbolName{SYMBOL_SUITE_NAME, "getSymbolPatternName"};
const CallSite kSetSymbolName{SYMBOL_SUITE_NAME, "setSymbolPatternName"};
const CallSite kSetSymbolBaseName{SYMBOL_SUITE_NAME, "setSymbolPatternBaseName"};
const CallSite kSetSymbolArt{SYMBOL_SUITE_NAME, "setSymbolPatternArt"};
const CallSite kGetInstanceMatrix{SYMBOL_SUITE_NAME, "getInstanceMatrix"};
const CallSite kSetInstanceMatrix{SYMBOL_SUITE_NAME, "setInstanceMatrix"};
const CallSite kExpandInstance{SYMBOL_SUITE_NAME, "expandInstance"};

// The base name setSymbolPatternBaseName falls back to when the caller passes an empty one.
constexpr const char* kNewSymbolName = "New Symbol";

// Passes the required type and a description to artOfType, so the matrix and expand functions
// accept only symbol instances.
Art& instanceOf(Host& host, ArtHandle handle) {
  return artOfType(host, handle, ArtType::SymbolInstance, "a symbol instance");
}

HostErr HOST_API newSymbolPattern(ArtHandle art, HostBool listed, PatternHandle* symbol) {
  if (symbol != nullptr) *symbol = 0;
  return guardedCall(kNewSymbol, [&](Host& host) {
    PatternHandle& result = resultSlot(symbol);
    // An art handle of 0 means the new symbol starts without definition art, and newSymbol is
    // given null.
    const Art* definition = art != 0 ? &artOf(host, art) : nullptr;
    Documents& documents = host.documents();
    // The symbol goes into whichever document requireCurrent returns, and any nonzero HostBool
    // counts as listed.
    result = documents.newSymbol(documents.requireCurrent(), definition, listed != 0).handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getSymbolPatternArt(PatternHandle symbol, ArtHandle* definition) {
  if (definition != nullptr) *definition = 0;
  return guardedCall(kGetSymbolArt, [&](Host& host) {
    ArtHandle& result = resultSlot(definition);
    // The output is the handle of the pattern's art; the pattern comes from documents().symbol,
    // not from a type check here.
    result = host.documents().symbol(symbol).art->handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API isSymbolPatternListed(PatternHandle symbol, HostBool* listed) {
  return guardedCall(kIsListed, [&](Host& host) {
    // The flag is narrowed to exactly 0 or 1, whatever value the pattern's bool holds.
    resultSlot(listed) = host.documents().symbol(symbol).listed ? 1 : 0;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API newInstance(PatternHandle symbol, HostPoint center, int16_t placement,
                             ArtHandle prep, ArtHandle* instance) {
  if (instance != nullptr) *instance = 0;
  return guardedCall(kNewInstance, [&](Host& host) {
    ArtHandle& result = resultSlot(instance);
    Pattern& shown = host.documents().symbol(symbol);
    // The same placement code goes to referenceFor and, converted by placementOf, to newInstance.
    Art& reference = referenceFor(host, prep, placement);
    result = host.documents().newInstance(shown, center, placementOf(placement), reference).handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getSymbolPattern(ArtHandle instance, PatternHandle* symbol) {
  if (symbol != nullptr) *symbol = 0;
  return guardedCall(kGetSymbolPattern, [&](Host& host) {
    PatternHandle& result = resultSlot(symbol);
    const Art& art = artOf(host, instance);
    // Two cases give a bad parameter with *symbol left at 0: art of any other type, and an
    // instance whose symbol findPattern no longer knows, such as one that was deleted.
    if (art.type != ArtType::SymbolInstance || !host.documents().findPattern(art.symbol)) {
      return HOST_ERR_BAD_PARAMETER;
    }
    result = art.symbol;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API deleteSymbolPattern(PatternHandle symbol) {
  return guardedCall(kDeleteSymbol, [&](Host& host) {
    host.documents().deletePattern(host.documents().symbol(symbol));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API insertSymbolArt(PatternHandle symbol, ArtHandle* art) {
  if (art != nullptr) *art = 0;
  return guardedCall(kInsertSymbolArt, [&](Host& host) {
    ArtHandle& result = resultSlot(art);
    Pattern& source = host.documents().symbol(symbol);
    // The art is inserted into the current document, which need not be the document that holds the
    // symbol.
    result = host.documents().insertPatternArt(source, host.documents().requireCurrent()).handle;
    return HOST_NO_ERR;
  });
}

HostBool HOST_API artUsesSymbolPattern(ArtHandle art, int32_t scope, PatternHandle target,
                                       PatternHandle* found, PatternHandle** list, int32_t* count) {
  if (found != nullptr) *found = 0;
  if (list != nullptr) *list = nullptr;
  if (count != nullptr) *count = 0;
  return guardedQuestion(kArtUsesSymbol, [&](Host& host) {
    // scope is reinterpreted as unsigned bits. For example, if used is {7, 9}, then found is 7,
    // count is 2, and list gets a two-entry block from handOutMemory.
    const std::vector<PatternHandle> used =
        symbolsUsedBy(host.documents(), artOf(host, art), static_cast<uint32_t>(scope));
    if (found != nullptr && !used.empty()) *found = used.front();
    if (count != nullptr) *count = static_cast<int32_t>(used.size());
    // No block is handed out for an empty result, so *list stays null and the caller has nothing
    // to release.
    if (list != nullptr && !used.empty()) {
      auto* block = static_cast<PatternHandle*>(
          handOutMemory(host, used.size() * sizeof(PatternHandle), "symbol list"));
      std::copy(used.begin(), used.end(), block);
      *list = block;
    }
    // With target 0 the answer is whether any symbol is used at all. For used {7, 9}, target 9
    // answers true, target 4 answers false and target 0 answers true.
    if (target == 0) return !used.empty();
    return std::find(used.begin(), used.end(), target) != used.end();
  });
}

HostErr HOST_API getSymbolPatternName(PatternHandle symbol, char* buffer, int32_t size) {
  return guardedCall(kGetSymbolName, [&](Host& host) {
    // copyOut writes the name into the caller's buffer of the given size.
    copyOut(host.documents().symbol(symbol).name, buffer, size);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setSymbolPatternName(PatternHandle symbol, const char* name) {
  return guardedCall(kSetSymbolName, [&](Host& host) {
    Pattern& target = host.documents().symbol(symbol);
    // requiredText receives the label "name" for the case where the pointer gives no text.
    host.documents().renamePattern(target, requiredText(name, "name"));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setSymbolPatternBaseName(PatternHandle symbol, const char* base) {
  return guardedCall(kSetSymbolBaseName, [&](Host& host) {
    Pattern& target = host.documents().symbol(symbol);
    std::string name = requiredText(base, "base name");
    // An empty base becomes "New Symbol", which is then made unique like any other base.
    if (name.empty()) name = kNewSymbolName;
    // Only the length may be too much: a base a name could never hold is refused.
    if (!Documents::isValidPatternName(name.substr(0, Documents::kPatternNameMax))) {
      return HOST_ERR_BAD_PARAMETER;
    }
    // The symbol's own name does not count as taken.
    const std::string own = std::move(target.name);
    target.name.clear();
    // uniquePatternName searches the symbol's own document, with the cap kPatternNameMax.
    const std::string unique = host.documents().uniquePatternName(*target.document, name,
                                                                  Documents::kPatternNameMax, true);
    // The old name is put back before setPatternName, so that call sees the pattern as it stood
    // and moves it from its old name to the unique one.
    target.name = own;
    host.documents().setPatternName(target, unique);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setSymbolPatternArt(PatternHandle symbol, ArtHandle art) {
  return guardedCall(kSetSymbolArt, [&](Host& host) {
    Pattern& target = host.documents().symbol(symbol);
    // Replaces the definition art of the symbol with the given art.
    host.documents().setPatternArt(target, artOf(host, art));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getInstanceMatrix(ArtHandle instance, HostMatrix* matrix) {
  return guardedCall(kGetInstanceMatrix, [&](Host& host) {
    HostMatrix& result = resultSlot(matrix);
    result = instanceOf(host, instance).matrix;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setInstanceMatrix(ArtHandle instance, const HostMatrix* matrix) {
  return guardedCall(kSetInstanceMatrix, [&](Host& host) {
    // A missing matrix is reported by throwing misuse, while the other bad inputs in this file
    // come back as returned error codes.
    if (matrix == nullptr) throw misuse("no matrix");
    host.documents().setInstanceMatrix(instanceOf(host, instance), *matrix);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API expandInstance(ArtHandle instance, int16_t placement, ArtHandle prep,
                                ArtHandle* art) {
  if (art != nullptr) *art = 0;
  return guardedCall(kExpandInstance, [&](Host& host) {
    ArtHandle& result = resultSlot(art);
    const Art& shown = instanceOf(host, instance);
    Art& reference = referenceFor(host, prep, placement);
    // expandInstance receives the converted placement and the reference art that prep and
    // placement select.
    result = host.documents().expandInstance(shown, placementOf(placement), reference).handle;
    return HOST_NO_ERR;
  });
}

// Aggregate initialization is positional, so these functions must follow the field order of
// SymbolSuite.
const SymbolSuite kSymbolSuite{
    newSymbolPattern,     getSymbolPatternArt,      isSymbolPatternListed,
    newInstance,          getSymbolPattern,         deleteSymbolPattern,
    insertSymbolArt,      artUsesSymbolPattern,     getSymbolPatternName,
    setSymbolPatternName, setSymbolPatternBaseName, setSymbolPatternArt,
    getInstanceMatrix,    setInstanceMatrix,        expandInstance};

}  // namespace

// The table has static lifetime, so the registry can keep its address.
void registerSymbolSuite(SuiteRegistry& registry) {
  registry.add(SYMBOL_SUITE_NAME, SYMBOL_SUITE_VERSION, &kSymbolSuite);
}

}  // namespace refhost
