// Turning art that shows something else (plug-in art, symbol instances) into plain art, and
// transforming art.
#include "host/core/host_error.h"
#include "host/document/documents.h"

namespace refhost {

void Documents::transform(Art& art, const HostMatrix& matrix, const TransformOptions& options) {
  const Layer* layer = layerOf(art);
  if (layer != nullptr && !layer->editable()) {
    throw HostError(HOST_ERR_LAYER_LOCKED, "the layer is locked or hidden");
  }
  transformArt(art, matrix, options);
}

void Documents::expandPluginArt(Art& art) {
  if (art.type != ArtType::PluginArt) throw HostError(HOST_ERR_BAD_PARAMETER, "not plug-in art");
  const Layer* layer = layerOf(art);
  if (layer != nullptr && !layer->editable()) {
    throw HostError(HOST_ERR_LAYER_LOCKED, "the layer is locked or hidden");
  }
  // Take the result art's contents first: the edit and result groups go with the conversion.
  ArtPtr result = std::move(art.resultArt);
  while (result->firstChild != nullptr) appendChild(art, unlink(*result->firstChild));
  art.editArt.reset();
  art.type = ArtType::Group;
  art.pluginClass = 0;
  art.pluginData.clear();
  art.dirty = false;
}

void Documents::setInstanceMatrix(Art& instance, const HostMatrix& matrix) {
  const Layer* layer = layerOf(instance);
  if (layer != nullptr && !layer->editable()) {
    throw HostError(HOST_ERR_LAYER_LOCKED, "the layer is locked or hidden");
  }
  instance.matrix = matrix;
}

Art& Documents::expandInstance(const Art& instance, Placement placement, Art& reference) {
  if (instance.type != ArtType::SymbolInstance) {
    throw HostError(HOST_ERR_BAD_PARAMETER, "not a symbol instance");
  }
  const Pattern* symbol = findPattern(instance.symbol);
  if (symbol == nullptr) throw HostError(HOST_ERR_BAD_PARAMETER, "the symbol is gone");
  checkPlacement(nullptr, ArtType::Group, reference, placement);
  ArtPtr copy = store_.duplicate(*symbol->art);
  transformArt(*copy, instance.matrix);
  Art& placed = *copy;
  place(std::move(copy), reference, placement);
  noteCreated(placed);
  return placed;
}

}  // namespace refhost
