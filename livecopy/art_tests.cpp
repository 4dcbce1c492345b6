/*
 * Classifies art through host queries: type tests, plug-in class tests against the classes kept in
 * gGlobals, and tree searches. findFirstArt walks with FindFirstPolicy, and a match arrives as a
 * thrown MatchFoundArt that it catches. containsLiveCopy and symbolHoldsLiveCopy build on that
 * search, while the symbol-use tests ask the symbol suite with one fixed scope.
 */
#include "livecopy/art_tests.h"

#include "art/walk_policies.h"
#include "host_errors.h"
#include "livecopy/art_dictionary.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

// Where artUsesSymbol looks. Brushes are left out: a brush's symbols are not edited art.
constexpr int32_t kSymbolUseScope = SYMBOL_SCOPE_ART | SYMBOL_SCOPE_CONTAINERS |
                                    SYMBOL_SCOPE_RESULT_ART | SYMBOL_SCOPE_DEFINITIONS |
                                    SYMBOL_SCOPE_STYLES;

}  // namespace

bool artTypeIs(ArtHandle art, int16_t type) {
  int16_t actual = 0;
  // A failed type query answers false even when type is 0, since the comparison is never reached.
  return suite::art->getArtType(art, &actual) == HOST_NO_ERR && actual == type;
}

bool isPluginArt(ArtHandle art) {
  return artTypeIs(art, ART_TYPE_PLUGIN);
}

bool isSymbolInstance(ArtHandle art) {
  return artTypeIs(art, ART_TYPE_SYMBOL);
}

bool isPluginArtOfClass(ArtHandle art, PluginClassHandle pluginClass, bool typeKnown) {
  // A null class never matches and costs no host query; typeKnown skips the type query, not the
  // class query.
  if (pluginClass == 0 || !(typeKnown || isPluginArt(art))) return false;
  PluginClassHandle actual = 0;
  return suite::pluginGroup->getPluginArtClass(art, &actual) == HOST_NO_ERR &&
         actual == pluginClass;
}

bool isLiveCopy(ArtHandle art) {
  // With false, the art's type is checked before its class is asked for.
  return isPluginArtOfClass(art, gGlobals->liveCopyClass, false);
}

bool isSiblingObject(ArtHandle art) {
  return isPluginArtOfClass(art, gGlobals->siblingClass, false);
}

bool artHasKey(ArtHandle art, const char* key) {
  // Forwards to artKnowsKey unchanged.
  return artKnowsKey(art, key);
}

HostErr findFirstArt(ArtHandle root, ArtPredicate test, int32_t pluginParts, bool intoSymbols,
                     ArtHandle* found) {
  *found = 0;
  FindFirstPolicy policy(pluginParts, intoSymbols);
  try {
    if (root == 0) return findInCurrentLayer(policy, test);
    // A normal return means no match, and the walk's own code is answered.
    return walkArt(policy, root, test, false);
  } catch (const MatchFoundArt& match) {
    *found = match.art;
    return HOST_NO_ERR;
  }
}

bool containsLiveCopy(ArtHandle art, int32_t pluginParts, bool intoSymbols) {
  ArtHandle found = 0;
  // A failing search counts as no live copy.
  return findFirstArt(art, isLiveCopy, pluginParts, intoSymbols, &found) == HOST_NO_ERR &&
         found != 0;
}

bool symbolHoldsLiveCopy(ArtHandle art) {
  if (!isSymbolInstance(art)) return false;
  PatternHandle symbol = 0;
  ArtHandle definition = 0;
  return suite::symbol->getSymbolPattern(art, &symbol) == HOST_NO_ERR &&
         suite::symbol->getSymbolPatternArt(symbol, &definition) == HOST_NO_ERR &&
         containsLiveCopy(definition, kWalkEditThenResultArt, false);
}

bool artUsesSymbol(ArtHandle art, PatternHandle symbol) {
  return suite::symbol->artUsesSymbolPattern(art, kSymbolUseScope, symbol, nullptr, nullptr,
                                             nullptr) != 0;
}

bool firstChildUsesSymbol(ArtHandle art, PatternHandle symbol) {
  ArtHandle child = 0;
  // A failed child query or a missing child answers false.
  return suite::art->getArtFirstChild(art, &child) == HOST_NO_ERR && child != 0 &&
         artUsesSymbol(child, symbol);
}

}  // namespace morvellan
