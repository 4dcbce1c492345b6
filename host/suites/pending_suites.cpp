// Suites whose calls the plug-in does not use yet: they can be acquired, and their one
// placeholder call answers that it is not served.
#include "adm_dialog_group.h"
#include "adm_drawer.h"
#include "adm_icon.h"
#include "adm_list.h"
#include "adm_tracker.h"
#include "ai_draw_art.h"
#include "ai_paint_style.h"
#include "ai_url.h"
#include "as_lib.h"
#include "host/suites/not_served.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

HostErr HOST_API notServed() {
  return HOST_ERR_NOT_IMPLEMENTED;
}

template <typename Suite>
void offer(SuiteRegistry& registry, const char* name, int32_t version) {
  static const Suite table{notServed};
  registry.add(name, version, &table);
}

template <typename Suite, typename... Stubs>
void offerDeclared(SuiteRegistry& registry, const char* name, int32_t version, Stubs... stubs) {
  static const Suite table{stubs...};
  registry.add(name, version, &table);
}

constexpr const NotServed& x = kNotServed;

}  // namespace

void registerPendingSuites(SuiteRegistry& registry) {
  offerDeclared<AdmDialogGroupSuite>(registry, ADM_DIALOG_GROUP_SUITE_NAME,
                                     ADM_DIALOG_GROUP_SUITE_VERSION, x, x);
  offerDeclared<AdmDrawerSuite>(registry, ADM_DRAWER_SUITE_NAME, ADM_DRAWER_SUITE_VERSION, x, x, x,
                                x, x, x, x, x);
  offerDeclared<AdmIconSuite>(registry, ADM_ICON_SUITE_NAME, ADM_ICON_SUITE_VERSION, x, x, x);
  offerDeclared<AdmListSuite>(registry, ADM_LIST_SUITE_NAME, ADM_LIST_SUITE_VERSION, x, x, x, x);
  offerDeclared<AdmEntrySuite>(registry, ADM_ENTRY_SUITE_NAME, ADM_ENTRY_SUITE_VERSION, x, x, x, x,
                               x);
  offerDeclared<AdmTrackerSuite>(registry, ADM_TRACKER_SUITE_NAME, ADM_TRACKER_SUITE_VERSION, x);
  offerDeclared<DrawArtSuite>(registry, DRAW_ART_SUITE_NAME, DRAW_ART_SUITE_VERSION, x);
  offer<PaintStyleSuite>(registry, PAINT_STYLE_SUITE_NAME, PAINT_STYLE_SUITE_VERSION);
  offer<UrlSuite>(registry, URL_SUITE_NAME, URL_SUITE_VERSION);
  offer<AsLibSuite>(registry, AS_LIB_SUITE_NAME, AS_LIB_SUITE_VERSION);
}

}  // namespace refhost
