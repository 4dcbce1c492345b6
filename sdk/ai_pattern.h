/* "AI Pattern Suite", "AI Swatch List Suite", "AI Symbol Suite". */
#ifndef AI_PATTERN_H
#define AI_PATTERN_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PATTERN_SUITE_NAME "AI Pattern Suite"
#define PATTERN_SUITE_VERSION 7

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct PatternSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} PatternSuite;

#define SWATCH_LIST_SUITE_NAME "AI Swatch List Suite"
#define SWATCH_LIST_SUITE_VERSION 4

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct SwatchListSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} SwatchListSuite;

#define SYMBOL_SUITE_NAME "AI Symbol Suite"
#define SYMBOL_SUITE_VERSION 2

/* The host keeps a symbol as a kind of pattern, so a symbol is named by a PatternHandle. A
 * pattern that is not a symbol, where a symbol is asked for, answers 'PARM'. A symbol's
 * definition art is a group the symbol owns, outside every document tree; instances (art of
 * type ART_TYPE_SYMBOL) show it through their matrix. */
typedef struct SymbolSuite {
  /* A new symbol of the current document whose definition is a copy of the art (an empty
   * group when art is null), listed in the document's symbols or not, under a name of the form
   * "New Symbol", "New Symbol 2", ... that no symbol has. */
  HostErr(HOST_API* newSymbolPattern)(ArtHandle art, HostBool listed, PatternHandle* symbol);
  /* The definition art, owned by the symbol: read it, do not change it. */
  HostErr(HOST_API* getSymbolPatternArt)(PatternHandle symbol, ArtHandle* definition);
  HostErr(HOST_API* isSymbolPatternListed)(PatternHandle symbol, HostBool* listed);
  /* A new instance of the symbol, its definition's centre at center, placed relative to prep
   * (null prep: at the insertion point). */
  HostErr(HOST_API* newInstance)(PatternHandle symbol, HostPoint center, int16_t placement,
                                 ArtHandle prep, ArtHandle* instance);
  /* The symbol an instance shows; 'PARM' for art that is not an instance. */
  HostErr(HOST_API* getSymbolPattern)(ArtHandle instance, PatternHandle* symbol);
} SymbolSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_PATTERN_H */
