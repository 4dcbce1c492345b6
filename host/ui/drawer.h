// What a draw procedure draws with: valid during one call of the procedure, it appends to the
// display list of the item being painted. Its port is the same surface under another handle,
// for the art drawing suite.
#pragma once

#include "adm_types.h"
#include "host/ui/display_list.h"

namespace refhost {

struct Drawer {
  DrawerRef ref = 0;
  PortRef port = 0;
  ItemRef item = 0;
  DisplayList* list = nullptr;
  int32_t color = ADM_COLOR_BLACK;
  int32_t font = ADM_FONT_DIALOG;
};

}  // namespace refhost
