/* "AI Pattern Suite", "AI Swatch List Suite", "AI Symbol Suite". */
#ifndef AI_PATTERN_H
#define AI_PATTERN_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PATTERN_SUITE_NAME "AI Pattern Suite"
#define PATTERN_SUITE_VERSION 7

/* A pattern of the current document owns its art, a group kept in tile space: the vertical axis
 * of tile space is flipped against the page's. The pattern's tile is the bounds of the backmost
 * child of its art when that child is an unpainted rectangle path (which then clips the tile),
 * else the bounds of its art. The calls that take a pattern also take a symbol, which the host
 * keeps as a kind of pattern; they then act on its definition art, which is not flipped. A stale
 * pattern handle is a misuse. */
typedef struct PatternSuite {
  /* A new pattern with empty art, named "New Pattern" (or "New Pattern 2", ...); it has no
   * swatch until one is made for it. */
  HostErr(HOST_API* newPattern)(PatternHandle* pattern);
  /* Deletes the pattern (or symbol) with its art. Art that still refers to it stays: paint
   * with a pattern that is gone shows nothing and reads back as no colour; an instance of a
   * symbol that is gone shows nothing and has empty bounds. */
  HostErr(HOST_API* deletePattern)(PatternHandle pattern);
  /* The pattern's own art: read it, do not change it. */
  HostErr(HOST_API* getPatternArt)(PatternHandle pattern, ArtHandle* art);
  /* Replaces the pattern's art by a copy of art, taken as it stands (already in tile space).
   * Refused, with the old art kept: art that holds art painted with a pattern (107), art that
   * holds nothing to tile (an empty group, or nothing but empty groups: '!Til'), and for a
   * symbol, art that holds an instance of that symbol ('@in@'). */
  HostErr(HOST_API* setPatternArt)(PatternHandle pattern, ArtHandle art);
  /* Places a copy of the pattern's art at the document's insertion point, flipped back from
   * tile space: reflected across the horizontal line through the top of the tile, which becomes
   * the bottom of the copy. (A symbol's definition is placed as it stands.) */
  HostErr(HOST_API* insertPatternArt)(PatternHandle pattern, ArtHandle* art);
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
  /* The symbol an instance shows; 'PARM' for art that is not an instance, or whose symbol is
   * gone. */
  HostErr(HOST_API* getSymbolPattern)(ArtHandle instance, PatternHandle* symbol);
  /* Deletes the symbol; its instances stay and show nothing (see deletePattern). */
  HostErr(HOST_API* deleteSymbolPattern)(PatternHandle symbol);
  /* Places a copy of the definition art at the document's insertion point. */
  HostErr(HOST_API* insertSymbolArt)(PatternHandle symbol, ArtHandle* art);
  /* Which symbols the art uses, looking where the scope flags (SYMBOL_SCOPE_...) say. With a
   * target, answers whether the art uses that symbol; without one (null), whether it uses any.
   * found (may be null) gets the first symbol met; list (may be null) gets the symbols met, each
   * once, in the order met, in memory the caller disposes of through the MdMemory suite (null
   * when there are none), and count their number. False on any failure. */
  HostBool(HOST_API* artUsesSymbolPattern)(ArtHandle art, int32_t scope, PatternHandle target,
                                           PatternHandle* found, PatternHandle** list,
                                           int32_t* count);
} SymbolSuite;

/* Where artUsesSymbolPattern looks. */
#define SYMBOL_SCOPE_ART 0x01         /* the art itself, when it is an instance */
#define SYMBOL_SCOPE_CONTAINERS 0x02  /* inside groups and compound paths */
#define SYMBOL_SCOPE_RESULT_ART 0x04  /* inside the result art of plug-in art (symbol sets) */
#define SYMBOL_SCOPE_DEFINITIONS 0x08 /* inside the definitions of the symbols met */
#define SYMBOL_SCOPE_EDIT_ART 0x10    /* inside the edit art of plug-in art */
#define SYMBOL_SCOPE_BRUSHES 0x20     /* symbols that brushes of the art use: none here */
#define SYMBOL_SCOPE_STYLES 0x40      /* symbols that styles of the art use: none here */

#ifdef __cplusplus
}
#endif

#endif /* AI_PATTERN_H */
