/* "ADM Drawer Suite". */
#ifndef ADM_DRAWER_H
#define ADM_DRAWER_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ADM_DRAWER_SUITE_NAME "ADM Drawer Suite"
#define ADM_DRAWER_SUITE_VERSION 3

/* Rectangles are those of the item being drawn, in its local pixels (see the item suite's
 * getLocalRect); drawing is clipped to the item. */
typedef struct AdmDrawerSuite {
  /* The surface the drawer paints on, for the host's art drawing (AI Draw Art Suite). */
  HostErr(HOST_API* getPortRef)(DrawerRef drawer, PortRef* port);
  /* Fills the rectangle with the palette's background. */
  HostErr(HOST_API* clearRect)(DrawerRef drawer, const HostPixelRect* rect);
  /* ADM_DRAW_MODE_NORMAL; other modes: 'PARM'. */
  HostErr(HOST_API* setDrawMode)(DrawerRef drawer, int32_t mode);
  /* An ADM_COLOR_... colour for the lines and texts that follow. */
  HostErr(HOST_API* setColor)(DrawerRef drawer, int32_t color);
  /* An ADM_FONT_... font for the texts that follow. */
  HostErr(HOST_API* setFont)(DrawerRef drawer, int32_t font);
  /* Writes the text left-aligned and vertically centred in the rectangle, cut at its edge. */
  HostErr(HOST_API* drawTextLeft)(DrawerRef drawer, const char* text, const HostPixelRect* rect);
  /* A sunken frame one pixel wide just inside the rectangle. */
  HostErr(HOST_API* drawRecessedRect)(DrawerRef drawer, const HostPixelRect* rect);
  /* Draws the icon centred in the rectangle. */
  HostErr(HOST_API* drawIconCentered)(DrawerRef drawer, IconRef icon, const HostPixelRect* rect);
} AdmDrawerSuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_DRAWER_H */
