// "AI Symbol Suite".
#include "ai_art.h"
#include "ai_pattern.h"
#include "host/suites/art_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kNewSymbol{SYMBOL_SUITE_NAME, "newSymbolPattern"};
const CallSite kGetSymbolArt{SYMBOL_SUITE_NAME, "getSymbolPatternArt"};
const CallSite kIsListed{SYMBOL_SUITE_NAME, "isSymbolPatternListed"};
const CallSite kNewInstance{SYMBOL_SUITE_NAME, "newInstance"};
const CallSite kGetSymbolPattern{SYMBOL_SUITE_NAME, "getSymbolPattern"};

HostErr HOST_API newSymbolPattern(ArtHandle art, HostBool listed, PatternHandle* symbol) {
  if (symbol != nullptr) *symbol = 0;
  return guardedCall(kNewSymbol, [&](Host& host) {
    PatternHandle& result = resultSlot(symbol);
    const Art* definition = art != 0 ? &artOf(host, art) : nullptr;
    Documents& documents = host.documents();
    result = documents.newSymbol(documents.requireCurrent(), definition, listed != 0).handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getSymbolPatternArt(PatternHandle symbol, ArtHandle* definition) {
  if (definition != nullptr) *definition = 0;
  return guardedCall(kGetSymbolArt, [&](Host& host) {
    ArtHandle& result = resultSlot(definition);
    result = host.documents().symbol(symbol).art->handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API isSymbolPatternListed(PatternHandle symbol, HostBool* listed) {
  return guardedCall(kIsListed, [&](Host& host) {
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
    if (art.type != ArtType::SymbolInstance) return HOST_ERR_BAD_PARAMETER;
    result = art.symbol;
    return HOST_NO_ERR;
  });
}

const SymbolSuite kSymbolSuite{newSymbolPattern, getSymbolPatternArt, isSymbolPatternListed,
                               newInstance, getSymbolPattern};

}  // namespace

void registerSymbolSuite(SuiteRegistry& registry) {
  registry.add(SYMBOL_SUITE_NAME, SYMBOL_SUITE_VERSION, &kSymbolSuite);
}

}  // namespace refhost
