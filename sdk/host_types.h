/* Basic types of the host interface: error codes, handles, reals and colours.
 * Plain C so that a plug-in written in either language can use it. */
#ifndef HOST_TYPES_H
#define HOST_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef _WIN32
#define HOST_API __cdecl
#else
#define HOST_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A 32-bit result code; 0 is success. Four-character codes carry their first character in the
 * most significant byte (see host_errors.h). */
typedef int32_t HostErr;

/* Builds a four-character code with its first character in the most significant byte. */
#define HOST_FOURCC(a, b, c, d)                                                \
  ((int32_t)(((uint32_t)(uint8_t)(a) << 24) | ((uint32_t)(uint8_t)(b) << 16) | \
             ((uint32_t)(uint8_t)(c) << 8) | (uint32_t)(uint8_t)(d)))

typedef int32_t HostBool; /* 0 is false, anything else true */

/* Opaque 32-bit handles. 0 is the null handle. The host detects stale and wrong-kind handles
 * and answers them with an error code; a plug-in may store a handle in four bytes and compare
 * handles for identity, nothing more. */
typedef uint32_t PluginRef;       /* a loaded plug-in */
typedef uint32_t AccessRef;       /* a hold that keeps a plug-in's library loaded */
typedef uint32_t DocumentHandle;  /* a document */
typedef uint32_t LayerHandle;     /* a layer of a document */
typedef uint32_t ArtHandle;       /* an art object */
typedef uint32_t DictionaryRef;   /* a counted reference to a dictionary */
typedef uint32_t PatternHandle;   /* a pattern, or a symbol (the host keeps symbols as patterns) */
typedef uint32_t SwatchHandle;    /* a swatch of a swatch list */
typedef uint32_t MenuItemHandle;  /* a menu item */
typedef uint32_t MenuGroupHandle; /* a menu group */
typedef uint32_t NotifierHandle;  /* a notifier registration */
typedef uint32_t PluginClassHandle;     /* a plug-in group class */
typedef uint32_t DialogRef;             /* a modal or floating dialog */
typedef uint32_t ItemRef;               /* an item of a dialog */
typedef uint32_t TimerRef;              /* a dialog timer */
typedef uint32_t EntryRef;              /* a counted reference to a generic dictionary entry */
typedef uint32_t DictionaryIteratorRef; /* an iterator over a dictionary's keys */
typedef uint32_t AppContextRef;         /* an application context a plug-in pushed */
typedef uint32_t ArtStyleRef;           /* an art style, a value shared by art that looks alike */
typedef uint32_t AdmListRef;            /* the list of a dialog's menu */
typedef uint32_t ListEntryRef;          /* an entry of such a list */
typedef uint32_t IconRef;               /* an icon loaded from a plug-in's resources */
typedef uint32_t DrawerRef;  /* what a draw procedure draws with, valid during the call */
typedef uint32_t TrackerRef; /* a mouse or key event an item tracks, valid during the call */
typedef uint32_t PortRef;    /* the drawing surface behind a drawer */

typedef float HostReal;

typedef struct HostPoint {
  HostReal h;
  HostReal v;
} HostPoint;

/* Document rectangles have the vertical axis up: top >= bottom. */
typedef struct HostRect {
  HostReal left;
  HostReal top;
  HostReal right;
  HostReal bottom;
} HostRect;

/* Maps (x, y) to (a x + c y + tx, b x + d y + ty). */
typedef struct HostMatrix {
  HostReal a;
  HostReal b;
  HostReal c;
  HostReal d;
  HostReal tx;
  HostReal ty;
} HostMatrix;

/* Palette and dialog rectangles: pixels, vertical axis down. */
typedef struct HostPixelRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
} HostPixelRect;

/* Paint colour kinds. */
#define HOST_COLOR_PATTERN 2
#define HOST_COLOR_RGB 5
#define HOST_COLOR_NONE 6

/* A paint colour as the host's paint suites read and write it. The pattern kind carries the
 * pattern (or symbol) and how the pattern is placed on the painted object; the RGB kind its
 * three components (0 to 1), which follow the pattern part. */
typedef struct HostColor {
  int32_t kind;
  PatternHandle pattern;
  HostReal shiftDistance;
  HostReal shiftAngle;
  HostPoint scale;
  HostReal rotate;
  HostBool reflect;
  HostReal reflectAngle;
  HostReal shearAngle;
  HostReal shearAxis;
  HostMatrix transform;
  HostReal red;
  HostReal green;
  HostReal blue;
} HostColor;

#ifdef __cplusplus
}
#endif

#endif /* HOST_TYPES_H */
