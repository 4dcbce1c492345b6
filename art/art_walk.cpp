#include "art/art_walk.h"

#include "host_errors.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

void throwIfFailed(HostErr code) {
  if (code != HOST_NO_ERR) throw AIErr_error{code};
}

// The next sibling is read before a child is walked, so that a visit may delete or move the art
// it visits without breaking the loop.
void walkChildren(WalkPolicy& policy, ArtHandle container, ArtPredicate predicate) {
  ArtHandle child = 0;
  throwIfFailed(suite::art->getArtFirstChild(container, &child));
  while (child != 0) {
    ArtHandle sibling = 0;
    throwIfFailed(suite::art->getArtSibling(child, &sibling));
    throwIfFailed(walkArt(policy, child, predicate, false));
    child = sibling;
  }
}

void walkSymbolDefinition(WalkPolicy& policy, ArtHandle instance, ArtPredicate predicate) {
  PatternHandle symbol = 0;
  throwIfFailed(suite::symbol->getSymbolPattern(instance, &symbol));
  ArtHandle definition = 0;
  throwIfFailed(suite::symbol->getSymbolPatternArt(symbol, &definition));
  throwIfFailed(walkArt(policy, definition, predicate, false));
}

void walkEditArt(WalkPolicy& policy, ArtHandle pluginArt, ArtPredicate predicate) {
  ArtHandle editArt = 0;
  throwIfFailed(suite::pluginGroup->getEditArt(pluginArt, &editArt));
  throwIfFailed(walkArt(policy, editArt, predicate, false));
}

void walkResultArt(WalkPolicy& policy, ArtHandle pluginArt, ArtPredicate predicate) {
  ArtHandle resultArt = 0;
  throwIfFailed(suite::pluginGroup->getResultArt(pluginArt, &resultArt));
  throwIfFailed(walkArt(policy, resultArt, predicate, false));
}

void walkPluginArt(WalkPolicy& policy, ArtHandle pluginArt, ArtPredicate predicate) {
  switch (policy.pluginArtParts()) {
    case kWalkEditArt:
      walkEditArt(policy, pluginArt, predicate);
      break;
    case kWalkResultArt:
      walkResultArt(policy, pluginArt, predicate);
      break;
    case kWalkEditThenResultArt:
      walkEditArt(policy, pluginArt, predicate);
      walkResultArt(policy, pluginArt, predicate);
      break;
    default:
      break;
  }
}

}  // namespace

bool everyArt(ArtHandle) {
  return true;
}

HostErr walkArt(WalkPolicy& policy, ArtHandle art, ArtPredicate predicate, bool skipRoot) {
  // Every level catches the stop signals itself, and a parent turns a child's non-zero result
  // back into a failure of its own: a failure anywhere ends the whole walk, a MatchFinished
  // with 0 only the level that caught it.
  HostErr result = HOST_NO_ERR;
  try {
    if (!skipRoot && predicate(art)) {
      throwIfFailed(policy.visit(art));
      if (!policy.descendAfterVisit()) return HOST_NO_ERR;
    }
    int16_t type = 0;
    throwIfFailed(suite::art->getArtType(art, &type));
    switch (type) {
      case ART_TYPE_GROUP:
      case ART_TYPE_COMPOUND_PATH:
        walkChildren(policy, art, predicate);
        break;
      case ART_TYPE_SYMBOL:
        if (policy.enterSymbolDefinition(art)) walkSymbolDefinition(policy, art, predicate);
        break;
      case ART_TYPE_PLUGIN:
        if (policy.enterPluginArt(art)) walkPluginArt(policy, art, predicate);
        break;
      default:
        break;
    }
  } catch (const MatchFinished& signal) {
    result = signal.code;
  } catch (const AIErr_error& signal) {
    result = signal.code;
  }
  return result;
}

HostErr findInCurrentLayer(WalkPolicy& policy, ArtPredicate predicate) {
  LayerHandle layer = 0;
  if (suite::layer->getCurrentLayer(&layer) != HOST_NO_ERR) return HOST_NO_ERR;
  ArtHandle layerGroup = 0;
  if (HostErr err = suite::layer->getFirstArtOfLayer(layer, &layerGroup)) return err;
  return walkArt(policy, layerGroup, predicate, true);
}

}  // namespace morvellan
