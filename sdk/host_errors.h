/* Every result code that crosses the host interface, in one place. */
#ifndef HOST_ERRORS_H
#define HOST_ERRORS_H

#include "host_types.h"

#define HOST_NO_ERR 0

/* Host codes. */
/* A bad, stale or wrong-kind argument; also "not found". */
#define HOST_ERR_BAD_PARAMETER HOST_FOURCC('P', 'A', 'R', 'M')
/* No suite of that name and version. */
#define HOST_ERR_SUITE_NOT_FOUND HOST_FOURCC('S', '!', 'F', 'd')
/* The layer is locked or hidden. */
#define HOST_ERR_LAYER_LOCKED HOST_FOURCC('N', 'E', 'S', 'S')
/* The user stopped the operation. */
#define HOST_ERR_STOP HOST_FOURCC('S', 'T', 'O', 'P')
/* The receiver refused the message. */
#define HOST_ERR_REFUSED HOST_FOURCC('R', 'F', 'S', 'E')
/* Nothing to do. */
#define HOST_ERR_MOOT HOST_FOURCC('M', 'O', 'O', 'T')
/* A pattern name is taken. */
#define HOST_ERR_NAME_IN_USE HOST_FOURCC('N', 'A', 'M', '?')
/* A symbol name is taken. */
#define HOST_ERR_SYMBOL_NAME_IN_USE HOST_FOURCC('N', 'A', 'M', '2')
/* A submenu group was not created. */
#define HOST_ERR_NO_MENU_GROUP HOST_FOURCC('>', 'M', 'I', 'T')
/* The selection does not suit. */
#define HOST_ERR_BAD_SELECTION HOST_FOURCC('!', 's', 'e', 'l')
/* Host memory is exhausted. */
#define HOST_ERR_OUT_OF_MEMORY HOST_FOURCC('!', 'M', 'E', 'M')
/* A symbol would contain an instance of itself. */
#define HOST_ERR_RECURSIVE_SYMBOL HOST_FOURCC('@', 'i', 'n', '@')
/* Pattern art holds art painted with a pattern. */
#define HOST_ERR_PATTERN_IN_PATTERN 107
/* The system's out-of-memory code, and a second one some calls give. */
#define HOST_ERR_MEMORY_FULL (-108)
#define HOST_ERR_NOT_ENOUGH_MEMORY 271

/* Codes of this host where the application's interface leaves the choice open. */
/* A plug-in resource is missing or damaged. */
#define HOST_ERR_NO_RESOURCE HOST_FOURCC('!', 'R', 's', 'c')
/* Pattern art cannot be tiled. */
#define HOST_ERR_CANNOT_TILE HOST_FOURCC('!', 'T', 'i', 'l')
/* The host failed unexpectedly. */
#define HOST_ERR_INTERNAL HOST_FOURCC('!', 'I', 'n', 't')
/* The call exists but is not served. */
#define HOST_ERR_NOT_IMPLEMENTED HOST_FOURCC('!', 'I', 'm', 'p')

/* Replies of plug-in group handlers to the host. */
/* Call me again once the operation is done. */
#define HOST_REPLY_AFTER HOST_FOURCC('A', 'F', 'T', 'R')
/* The object is already up to date. */
#define HOST_REPLY_VALID HOST_FOURCC('V', 'A', 'L', 'D')

/* Subcodes of notify-edits operations. */
#define HOST_SUBCODE_PLUGIN_CHANGED HOST_FOURCC('P', 'L', 'U', 'G')
#define HOST_SUBCODE_INSERT_AT_POINT HOST_FOURCC('P', 'I', 'N', 'T')
#define HOST_SUBCODE_PLACE_BELOW HOST_FOURCC('P', 'B', 'E', 'L')
#define HOST_SUBCODE_PLACE_ABOVE HOST_FOURCC('P', 'A', 'B', 'V')
#define HOST_SUBCODE_MOVE_INTO HOST_FOURCC('M', 'V', 'I', 'N')

#endif /* HOST_ERRORS_H */
