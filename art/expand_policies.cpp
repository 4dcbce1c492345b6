#include "art/expand_policies.h"

#include "geometry/real_types.h"
#include "host_errors.h"
#include "plugin/suite_table.h"
#include "swatches/plugin_art_update.h"
#include "swatches/tile_flip.h"

namespace morvellan {
namespace {

constexpr int32_t kExpandSteps = 1;

bool isPureTranslation(const HostMatrix& m) {
  return m.a == 1.0f && m.d == 1.0f && m.b == 0.0f && m.c == 0.0f;
}

}  // namespace

HostErr ExpandSymbolsPolicy::visit(ArtHandle instance) {
  const RealMathSuite& math = *suite::realMath;
  HostMatrix matrix{};
  if (HostErr err = suite::symbol->getInstanceMatrix(instance, &matrix)) return err;
  // An untransformed instance is expanded through a half turn that is undone on its plain art,
  // so that every instance is expanded as a transformed one; the plain art still lands exactly
  // where the instance showed it.
  const bool turned = isPureTranslation(matrix);
  HostReal tx = 0;
  HostReal ty = 0;
  if (turned) {
    math.matrixGetTranslate(&matrix, &tx, &ty);
    HostMatrix halfTurn{};
    math.matrixSetRotate(&halfTurn, HOST_REAL_PI);
    if (HostErr err = suite::symbol->setInstanceMatrix(instance, &halfTurn)) return err;
  }
  ArtHandle plain = 0;
  if (HostErr err = suite::symbol->expandInstance(instance, PLACE_ABOVE, instance, &plain)) {
    return err;
  }
  if (HostErr err = suite::art->disposeArt(instance)) return err;
  if (turned) {
    HostMatrix back{};
    math.matrixSetRotate(&back, -HOST_REAL_PI);
    math.matrixConcatTranslate(&back, tx, ty);
    if (HostErr err = transformWhole(plain, fromHost(back))) return err;
  }
  expanded = true;
  return HOST_NO_ERR;
}

HostErr ExpandPluginArtPolicy::visit(ArtHandle pluginArt) {
  // The owner's answer does not matter: the art is expanded as it stands either way.
  updatePluginArtNow(pluginArt);
  const HostErr result = suite::expand->expandArt(pluginArt, expandFlags, kExpandSteps);
  if (result == HOST_NO_ERR) expanded = true;
  return result;
}

}  // namespace morvellan
