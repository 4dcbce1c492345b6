/*
 * Records where new art goes: doIsolationGroup aims the host's insertion point inside a live
 * copy's edit art, and setInsertionArt keeps that art and the current document in the globals, and
 * optionally in the document's dictionary too. The query functions compare the host's current
 * state with that record. The layer helpers take the current layer's first art as its top-level
 * group and work on top inside it.
 */
#include "art/document_context.h"

#include "plugin/error_report.h"
#include "plugin/globals.h"
#include "plugin/host_codes.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

constexpr const char* kIsolationModeAlert = "The feature is not available in isolation mode.";

// No suite the plug-in holds tells whether the document is in isolation mode, so this answers
// no and a failed Target with Drawing Tools is always reported as the error it is.
bool inIsolationMode() {
  return false;
}

// Unlike findInCurrentLayer, a missing current layer is passed on as an error here.
HostErr currentLayerGroup(ArtHandle* group) {
  LayerHandle layer = 0;
  if (HostErr err = suite::layer->getCurrentLayer(&layer)) return err;
  return suite::layer->getFirstArtOfLayer(layer, group);
}

ArtHandle insertionPointOrNull() {
  ArtHandle point = 0;
  if (suite::art->getInsertionPoint(&point, nullptr) != HOST_NO_ERR) return 0;
  return point;
}

}  // namespace

HostErr doIsolationGroup(PluginRef plugin, ArtHandle liveCopy) {
  ArtHandle editArt = 0;
  // The edit art, not the live copy, is what gets recorded and later compared by
  // insertionPointIsInsertionArt.
  HostErr result = suite::pluginGroup->getEditArt(liveCopy, &editArt);
  if (result == HOST_NO_ERR) result = suite::art->setInsertionPoint(editArt, PLACE_INSIDE_ON_TOP);
  if (result == HOST_NO_ERR) {
    setInsertionArt(editArt, true);
    return HOST_NO_ERR;
  }
  if (inIsolationMode()) {
    showAlert(kIsolationModeAlert);
    return kAlertShown;
  }
  reportError(plugin, result);
  return result;
}

HostErr setInsertionArt(ArtHandle art, bool writeKey) {
  // This must come first: writeInsertionKey stores gGlobals->insertionArt, not its own argument.
  gGlobals->insertionArt = art;
  if (writeKey) writeInsertionKey(art);
  if (art == 0) {
    gGlobals->insertionDocument = 0;
    return HOST_NO_ERR;
  }
  // The global takes whatever the query left, and a failed query is the result.
  DocumentHandle document = 0;
  const HostErr result = suite::document->getDocument(&document);
  gGlobals->insertionDocument = document;
  return result;
}

HostErr writeInsertionKey(ArtHandle art) {
  DictionaryRef dictionary = 0;
  if (HostErr err = suite::document->getDictionary(&dictionary)) return err;
  // The old entry is removed even for null art, which is how null art clears the key.
  if (suite::dictionary->isKnown(dictionary, kInsertionKey)) {
    suite::dictionary->deleteEntry(dictionary, kInsertionKey);
  }
  HostErr result = HOST_NO_ERR;
  if (art != 0) {
    const ArtHandle value = gGlobals->insertionArt;
    result = suite::dictionary->setBinaryEntry(dictionary, kInsertionKey, &value, sizeof value);
  }
  suite::dictionary->release(dictionary);
  return result;
}

bool insertionPointIs(ArtHandle art, bool artIsPluginArt) {
  // art is replaced by its own edit art; a failed lookup answers false.
  if (artIsPluginArt && suite::pluginGroup->getEditArt(art, &art) != HOST_NO_ERR) return false;
  return insertionPointOrNull() == art;
}

bool insertionPointIsInsertionArt() {
  // With nothing recorded, a failed query answers true, since both sides are then 0.
  return insertionPointOrNull() == gGlobals->insertionArt;
}

bool isInsertionDocument() {
  DocumentHandle document = 0;
  // The && keeps a failed query false even when no insertion document is recorded.
  return suite::document->getDocument(&document) == HOST_NO_ERR &&
         document == gGlobals->insertionDocument;
}

bool insertionPointOwner(ArtHandle* insertionPoint, ArtHandle* owner,
                         PluginClassHandle* ownerClass) {
  *owner = 0;
  *ownerClass = 0;
  ArtHandle parent = 0;
  int16_t type = 0;
  // Each query runs only if the one before succeeded; when the parent is plug-in art but its class
  // query fails, the answer is false with *owner already set.
  if (suite::art->getInsertionPoint(insertionPoint, nullptr) != HOST_NO_ERR ||
      suite::art->getArtParent(*insertionPoint, &parent) != HOST_NO_ERR || parent == 0 ||
      suite::art->getArtType(parent, &type) != HOST_NO_ERR || type != ART_TYPE_PLUGIN) {
    return false;
  }
  *owner = parent;
  return suite::pluginGroup->getPluginArtClass(parent, ownerClass) == HOST_NO_ERR;
}

HostErr insertionPointToLayerTop() {
  ArtHandle group = 0;
  if (HostErr err = currentLayerGroup(&group)) return err;
  return suite::art->setInsertionPoint(group, PLACE_INSIDE_ON_TOP);
}

HostErr deselectCurrentLayer() {
  LayerHandle layer = 0;
  if (HostErr err = suite::layer->getCurrentLayer(&layer)) return err;
  return suite::layer->deselectArtOnLayer(layer);
}

HostErr moveToLayerTop(ArtHandle art) {
  ArtHandle group = 0;
  if (HostErr err = currentLayerGroup(&group)) return err;
  return suite::art->reorderArt(art, PLACE_INSIDE_ON_TOP, group);
}

HostErr newArtOnLayerTop(int16_t type, ArtHandle* art) {
  ArtHandle group = 0;
  if (HostErr err = currentLayerGroup(&group)) return err;
  return suite::art->newArt(type, PLACE_INSIDE_ON_TOP, group, art);
}

HostErr setArtAttribute(ArtHandle art, int32_t attribute, int32_t value) {
  // For example, value ART_SELECTED unlocks, shows, then selects, while value 0 only clears the
  // attribute's bits.
  if (value != 0) {
    if (HostErr err = suite::art->setArtUserAttr(art, ART_LOCKED | ART_HIDDEN, 0)) return err;
  }
  return suite::art->setArtUserAttr(art, attribute, value);
}

}  // namespace morvellan
