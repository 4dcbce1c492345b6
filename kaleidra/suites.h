// The host suites the stand-in sibling uses, acquired for the length of one message.
#pragma once

#include "ai_art.h"
#include "ai_dictionary.h"
#include "ai_notifier.h"
#include "ai_paint_style.h"
#include "ai_path.h"
#include "ai_plugin_group.h"
#include "ai_preference.h"
#include "sp_basic.h"

namespace kaleidra {

struct Suites {
  const ArtSuite* art = nullptr;
  const PluginGroupSuite* pluginGroup = nullptr;
  const DictionarySuite* dictionary = nullptr;
  const PreferenceSuite* preference = nullptr;
  const NotifierSuite* notifier = nullptr;
  const PathSuite* path = nullptr;
  const PathStyleSuite* pathStyle = nullptr;
};

}  // namespace kaleidra
