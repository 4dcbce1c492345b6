// What an art object is: a live copy, a sibling object, art that uses a symbol, a tree that
// holds a live copy. Every test answers false when a host query fails.
#pragma once

#include "art/art_walk.h"
#include "host_types.h"

namespace morvellan {

bool artTypeIs(ArtHandle art, int16_t type);
bool isPluginArt(ArtHandle art);
bool isSymbolInstance(ArtHandle art);
// Plug-in art whose class is pluginClass (never for a null class). With typeKnown the caller
// has already made sure that art is plug-in art.
bool isPluginArtOfClass(ArtHandle art, PluginClassHandle pluginClass, bool typeKnown);
bool isLiveCopy(ArtHandle art);
// False whenever the sibling plug-in is absent.
bool isSiblingObject(ArtHandle art);
// Whether the art's dictionary can be had and holds the key.
bool artHasKey(ArtHandle art, const char* key);

// The first object in walk order, root first, that passes test; null when none does. Plug-in art
// is entered through the trees pluginParts names (kWalk...), symbol definitions only with
// intoSymbols. A null root searches the current layer only.
HostErr findFirstArt(ArtHandle root, ArtPredicate test, int32_t pluginParts, bool intoSymbols,
                     ArtHandle* found);
// Whether findFirstArt finds a live copy in the tree.
bool containsLiveCopy(ArtHandle art, int32_t pluginParts, bool intoSymbols);
// A symbol instance whose definition holds a live copy in its edit or result art (nested symbol
// definitions are not looked into).
bool symbolHoldsLiveCopy(ArtHandle art);
// Whether art uses the symbol: itself, inside containers, result art, symbol definitions and
// styles.
bool artUsesSymbol(ArtHandle art, PatternHandle symbol);
bool firstChildUsesSymbol(ArtHandle art, PatternHandle symbol);

}  // namespace morvellan
