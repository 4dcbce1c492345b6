// The kinds of object a handle can name. The kind is kept beside the handle in the host's table,
// never in the handle's bits, so that every bit of the 32 counts towards the values.
#pragma once

#include <cstdint>

namespace refhost {

enum class HandleKind : uint8_t {
  Plugin = 1,
  Access,
  Document,
  Layer,
  Art,
  Dictionary,
  Pattern,
  Swatch,
  MenuItem,
  MenuGroup,
  Notifier,
  PluginClass,
  Dialog,
  Item,
  Timer,
  AdmNotifier,
  Entry,
  DictionaryIterator,
  ArtStyle,
  AppContext,
  AdmList,
  ListEntry,
  Icon,
  Drawer,
  Tracker,
  Port,
};

}  // namespace refhost
