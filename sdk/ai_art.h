/* "AI Art Suite": the art tree of the current document. */
#ifndef AI_ART_H
#define AI_ART_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ART_SUITE_NAME "AI Art Suite"
#define ART_SUITE_VERSION 10

/* Art types. */
#define ART_TYPE_GROUP 1
#define ART_TYPE_PATH 2
#define ART_TYPE_COMPOUND_PATH 3
#define ART_TYPE_PLACED 7
#define ART_TYPE_RASTER 9
#define ART_TYPE_PLUGIN 10
#define ART_TYPE_MESH 11
#define ART_TYPE_TEXT_FRAME 12
#define ART_TYPE_SYMBOL 13

/* Placements (paint orders) relative to a reference object. */
#define PLACE_ABOVE 1
#define PLACE_BELOW 2
#define PLACE_INSIDE_ON_TOP 3
#define PLACE_INSIDE_ON_BOTTOM 4

/* User attributes. */
#define ART_SELECTED 1
#define ART_LOCKED 2
#define ART_HIDDEN 4
#define ART_FULLY_SELECTED 8
#define ART_CLIP_MASK 0x1000

/* Every call answers 'PARM' for a stale or foreign handle, an unknown type or placement, or a
 * null pointer where a result goes. Calls that place art answer 'PARM' when the placement does
 * not suit the reference (inside needs a group or compound path, above and below need an
 * object that has a parent, and nothing goes into itself) and 'NESS' when the layer that would
 * receive it is locked or hidden. */
typedef struct ArtSuite {
  /* Creates an empty object of the type, placed relative to prep. A null prep places it at the
   * document's insertion point. */
  HostErr(HOST_API* newArt)(int16_t type, int16_t placement, ArtHandle prep, ArtHandle* art);
  /* Deletes the object with everything below it and its dictionary. A layer's top-level group,
   * and the edit or result art of plug-in art, cannot be deleted. */
  HostErr(HOST_API* disposeArt)(ArtHandle art);
  /* Moves the object (with its subtree) to the placement relative to prep. */
  HostErr(HOST_API* reorderArt)(ArtHandle art, int16_t placement, ArtHandle prep);
  /* Copies the object, its subtree and their dictionaries to the placement relative to prep. */
  HostErr(HOST_API* duplicateArt)(ArtHandle art, int16_t placement, ArtHandle prep,
                                  ArtHandle* copy);
  /* Neighbours in the tree; null (with success) where there is none. The parent of the edit or
   * result art of plug-in art is that plug-in art. Children run front to back. */
  HostErr(HOST_API* getArtParent)(ArtHandle art, ArtHandle* parent);
  HostErr(HOST_API* getArtFirstChild)(ArtHandle art, ArtHandle* child);
  HostErr(HOST_API* getArtLastChild)(ArtHandle art, ArtHandle* child);
  HostErr(HOST_API* getArtSibling)(ArtHandle art, ArtHandle* sibling);      /* the one behind */
  HostErr(HOST_API* getArtPriorSibling)(ArtHandle art, ArtHandle* sibling); /* in front */
  /* The object's type (ART_TYPE_...). */
  HostErr(HOST_API* getArtType)(ArtHandle art, int16_t* type);
  /* The user attributes selected by mask. */
  HostErr(HOST_API* getArtUserAttr)(ArtHandle art, int32_t mask, int32_t* attributes);
  /* Sets the user attributes selected by mask to those of value. */
  HostErr(HOST_API* setArtUserAttr)(ArtHandle art, int32_t mask, int32_t value);
  /* The object's name into buffer (cut short to size - 1 characters); empty when unnamed. */
  HostErr(HOST_API* getArtName)(ArtHandle art, char* buffer, int32_t size);
  HostErr(HOST_API* setArtName)(ArtHandle art, const char* name);
  /* A counted reference to the object's dictionary, made empty when it has none yet. The
   * caller releases it through the dictionary suite. */
  HostErr(HOST_API* getDictionary)(ArtHandle art, DictionaryRef* dictionary);
  /* True when the object has a dictionary with at least one entry. */
  HostBool(HOST_API* hasDictionary)(ArtHandle art);
  /* Where art that the user draws goes in the current document (placement may be null): a
   * container with an inside placement, or an object with above or below. Falls back to the
   * current layer's top group when that art is gone. */
  HostErr(HOST_API* getInsertionPoint)(ArtHandle* art, int16_t* placement);
  HostErr(HOST_API* setInsertionPoint)(ArtHandle art, int16_t placement);
  /* The smallest rectangle around the art's geometry on the page: the anchors and handles of
   * its paths through every transform above them (instance matrices); a clip group's clipping
   * paths; plug-in art's result art; a symbol instance's definition. Art with no geometry (an
   * empty group, an instance of a symbol that is gone) answers the empty rectangle, all 0. */
  HostErr(HOST_API* getArtBounds)(ArtHandle art, HostRect* bounds);
  /* Whether the art paints a fill or a stroke: a path or compound path whose style paints it.
   * Other art, and a failure, answer false. */
  HostBool(HOST_API* artHasFill)(ArtHandle art);
  HostBool(HOST_API* artHasStroke)(ArtHandle art);
} ArtSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_ART_H */
