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
   * Refused, with the old art kept: for a pattern, art that holds art painted with a pattern
   * (107); art that holds nothing to tile (an empty group, or nothing but empty groups: '!Til'),
   * and for a symbol, art that holds an instance of that symbol ('@in@'). */
  HostErr(HOST_API* setPatternArt)(PatternHandle pattern, ArtHandle art);
  /* Places a copy of the pattern's art at the document's insertion point, flipped back from
   * tile space: reflected across the horizontal line through the top of the tile, which becomes
   * the bottom of the copy. (A symbol's definition is placed as it stands.) */
  HostErr(HOST_API* insertPatternArt)(PatternHandle pattern, ArtHandle* art);
  /* The name as a counted string (a length byte, then the characters) into a buffer of 256
   * bytes. */
  HostErr(HOST_API* getPatternName)(PatternHandle pattern, unsigned char* name);
  /* Names the pattern exactly. A name has 1 to PATTERN_NAME_MAX characters, none of them a
   * control character ('PARM' otherwise); patterns and symbols have names of their own kind,
   * and one another pattern has answers 'NAM?' (for a symbol, one another symbol has: 'NAM2'). */
  HostErr(HOST_API* setPatternName)(PatternHandle pattern, const unsigned char* name);
  /* Turns the NUL-terminated name in place into one no pattern of the current document has, of
   * at most maxLength characters (1 to PATTERN_NAME_MAX; the buffer holds maxLength + 1 bytes):
   * the name itself, else the name shortened as need be with " 2", " 3", ... appended. An empty
   * name becomes "New Pattern" first. */
  HostErr(HOST_API* newPatternName)(char* name, int32_t maxLength);
} PatternSuite;

#define PATTERN_NAME_MAX 63

#define SWATCH_LIST_SUITE_NAME "AI Swatch List Suite"
#define SWATCH_LIST_SUITE_VERSION 4

/* The swatch list of a document (a null document is the current one), numbered from 0. A
 * swatch is a colour with an optional name of its own; unnamed, a pattern swatch goes by its
 * pattern's name. A stale swatch or document handle is a misuse. */
typedef struct SwatchListSuite {
  HostErr(HOST_API* countSwatches)(DocumentHandle document, int32_t* count);
  HostErr(HOST_API* getNthSwatch)(DocumentHandle document, int32_t index, SwatchHandle* swatch);
  /* The first swatch that goes by the name; none (0) with success when no swatch does. */
  HostErr(HOST_API* findSwatch)(DocumentHandle document, const char* name, SwatchHandle* swatch);
  /* A new swatch, unnamed and of no colour, at the position (-1: at the end). */
  HostErr(HOST_API* insertNthSwatch)(DocumentHandle document, int32_t position,
                                     SwatchHandle* swatch);
  HostErr(HOST_API* removeSwatch)(DocumentHandle document, SwatchHandle swatch);
  HostErr(HOST_API* getSwatchColor)(SwatchHandle swatch, HostColor* color);
  /* A colour a path style could not hold is refused ('PARM') and changes nothing. */
  HostErr(HOST_API* setSwatchColor)(SwatchHandle swatch, const HostColor* color);
  /* The name the swatch goes by, cut short to size - 1 characters. */
  HostErr(HOST_API* getSwatchName)(SwatchHandle swatch, char* buffer, int32_t size);
  HostErr(HOST_API* setSwatchName)(SwatchHandle swatch, const char* name);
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
  /* The symbol's name, cut short to size - 1 characters (the name has at most
   * PATTERN_NAME_MAX). */
  HostErr(HOST_API* getSymbolPatternName)(PatternHandle symbol, char* buffer, int32_t size);
  /* Names the symbol exactly: 'NAM2' for a name another symbol has, 'PARM' for an empty one,
   * one longer than PATTERN_NAME_MAX, or one with a control character. */
  HostErr(HOST_API* setSymbolPatternName)(PatternHandle symbol, const char* name);
  /* Names the symbol after the base, made unique among symbols within PATTERN_NAME_MAX
   * characters as newPatternName does (an empty base gives "New Symbol"). */
  HostErr(HOST_API* setSymbolPatternBaseName)(PatternHandle symbol, const char* base);
  /* Replaces the definition by a copy of the art, which may hold art painted with a pattern;
   * refused with '@in@' when the art holds an instance of the symbol itself, directly or through
   * other definitions, and with '!Til' when it holds nothing but empty groups. */
  HostErr(HOST_API* setSymbolPatternArt)(PatternHandle symbol, ArtHandle art);
  /* The matrix that maps the definition onto the page. */
  HostErr(HOST_API* getInstanceMatrix)(ArtHandle instance, HostMatrix* matrix);
  HostErr(HOST_API* setInstanceMatrix)(ArtHandle instance, const HostMatrix* matrix);
  /* Plain art: a copy of the instance's definition through its matrix, placed relative to prep
   * (null: the insertion point). The instance stays. */
  HostErr(HOST_API* expandInstance)(ArtHandle instance, int16_t placement, ArtHandle prep,
                                    ArtHandle* art);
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
