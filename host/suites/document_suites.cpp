// "AI Document Suite" and "AI Layer Suite".
#include "ai_document.h"
#include "ai_layer.h"
#include "host/suites/art_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kGetDocument{DOCUMENT_SUITE_NAME, "getDocument"};
const CallSite kGetDocumentDictionary{DOCUMENT_SUITE_NAME, "getDictionary"};

HostErr HOST_API getDocument(DocumentHandle* document) {
  if (document != nullptr) *document = 0;
  return guardedCall(kGetDocument, [&](Host& host) {
    DocumentHandle& result = resultSlot(document);
    // requireCurrent fails when no document is current, and the caller then keeps the 0 written
    // above.
    result = host.documents().requireCurrent().handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getDocumentDictionary(DictionaryRef* dictionary) {
  if (dictionary != nullptr) *dictionary = 0;
  return guardedCall(kGetDocumentDictionary, [&](Host& host) {
    DictionaryRef& result = resultSlot(dictionary);
    Documents& documents = host.documents();
    // As with art dictionaries, the reference is recorded for the calling plug-in, which must
    // release it through the dictionary suite.
    result = documents.store().refer(documents.documentDictionary(documents.requireCurrent()),
                                     host.callingPlugin());
    return HOST_NO_ERR;
  });
}

const DocumentSuite kDocumentSuite{getDocument, getDocumentDictionary};

const CallSite kGetCurrentLayer{LAYER_SUITE_NAME, "getCurrentLayer"};
const CallSite kSetCurrentLayer{LAYER_SUITE_NAME, "setCurrentLayer"};
const CallSite kCountLayers{LAYER_SUITE_NAME, "countLayers"};
const CallSite kGetNthLayer{LAYER_SUITE_NAME, "getNthLayer"};
const CallSite kGetFirstArtOfLayer{LAYER_SUITE_NAME, "getFirstArtOfLayer"};
const CallSite kDeselectArtOnLayer{LAYER_SUITE_NAME, "deselectArtOnLayer"};

HostErr HOST_API getCurrentLayer(LayerHandle* layer) {
  if (layer != nullptr) *layer = 0;
  return guardedCall(kGetCurrentLayer, [&](Host& host) {
    LayerHandle& result = resultSlot(layer);
    // The result is the current layer of the current document, read through its currentLayer
    // pointer.
    result = host.documents().requireCurrent().currentLayer->handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setCurrentLayer(LayerHandle layer) {
  return guardedCall(kSetCurrentLayer, [&](Host& host) {
    Layer& target = host.documents().layer(layer);
    // A handle that resolves to a layer of some other document is refused with BAD_PARAMETER, and
    // the current layer is unchanged.
    if (target.document != host.documents().current()) return HOST_ERR_BAD_PARAMETER;
    host.documents().setCurrentLayer(target);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API countLayers(int32_t* count) {
  return guardedCall(kCountLayers, [&](Host& host) {
    // The layer count is narrowed to int32_t for the caller.
    resultSlot(count) = static_cast<int32_t>(host.documents().requireCurrent().layers.size());
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getNthLayer(int32_t index, LayerHandle* layer) {
  if (layer != nullptr) *layer = 0;
  return guardedCall(kGetNthLayer, [&](Host& host) {
    LayerHandle& result = resultSlot(layer);
    const auto& layers = host.documents().requireCurrent().layers;
    // Indices are zero-based. The negative test comes before the cast, so -1 cannot wrap to a huge
    // size_t; with 3 layers, index 3 is BAD_PARAMETER.
    if (index < 0 || static_cast<size_t>(index) >= layers.size()) return HOST_ERR_BAD_PARAMETER;
    result = layers[static_cast<size_t>(index)]->handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getFirstArtOfLayer(LayerHandle layer, ArtHandle* art) {
  if (art != nullptr) *art = 0;
  return guardedCall(kGetFirstArtOfLayer, [&](Host& host) {
    ArtHandle& result = resultSlot(art);
    // The handle returned is the layer's own group art, not the first child inside that group.
    result = host.documents().layer(layer).group->handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API deselectArtOnLayer(LayerHandle layer) {
  return guardedCall(kDeselectArtOnLayer, [&](Host& host) {
    // The layer handle is resolved before deselection, and any layer can be used, not only the
    // current one.
    host.documents().deselectLayer(host.documents().layer(layer));
    return HOST_NO_ERR;
  });
}

// The initialiser is positional, so this order must match the member order of LayerSuite.
const LayerSuite kLayerSuite{getCurrentLayer, setCurrentLayer,    countLayers,
                             getNthLayer,     getFirstArtOfLayer, deselectArtOnLayer};

}  // namespace

void registerDocumentSuites(SuiteRegistry& registry) {
  registry.add(DOCUMENT_SUITE_NAME, DOCUMENT_SUITE_VERSION, &kDocumentSuite);
  registry.add(LAYER_SUITE_NAME, LAYER_SUITE_VERSION, &kLayerSuite);
}

}  // namespace refhost
