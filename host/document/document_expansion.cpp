// Turning art that shows something else (plug-in art, symbol instances) into plain art, and
// transforming art.
#include "host/core/host_error.h"
#include "host/document/art_changes.h"
#include "host/document/art_tree.h"
#include "host/document/documents.h"

namespace refhost {

void Documents::transform(Art& art, const HostMatrix& matrix, const TransformOptions& options) {
  const Layer* layer = layerOf(art);
  // Art in no layer, such as a dictionary entry's art, skips the lock check.
  if (layer != nullptr && !layer->editable()) {
    throw HostError(HOST_ERR_LAYER_LOCKED, "the layer is locked or hidden");
  }
  // The objects transformArt reaches keep their content for undo first.
  std::vector<Art*> pending{&art};
  // Edit art and children are always touched; result art only when options.resultArt is set.
  while (!pending.empty()) {
    Art& node = *pending.back();
    pending.pop_back();
    touch(node);
    if (node.editArt) pending.push_back(node.editArt.get());
    if (node.resultArt && options.resultArt) pending.push_back(node.resultArt.get());
    for (Art* child = node.firstChild; child != nullptr; child = child->next) {
      pending.push_back(child);
    }
  }
  transformArt(art, matrix, options);
  noteEdited(art);
  // Plug-in art that moved with it has its edit art changed.
  forEachInTree(
      art,
      [&](Art& node) {
        // Every plug-in art in the subtree that has edit art, the top object included, is marked
        // edited and queued for update.
        if (node.type == ArtType::PluginArt && node.editArt) markEditedPluginArt(node);
      },
      true);
}

void Documents::expandPluginArt(Art& art) {
  if (art.type != ArtType::PluginArt) throw HostError(HOST_ERR_BAD_PARAMETER, "not plug-in art");
  const Layer* layer = layerOf(art);
  if (layer != nullptr && !layer->editable()) {
    throw HostError(HOST_ERR_LAYER_LOCKED, "the layer is locked or hidden");
  }
  noteEdited(art);
  Document* document = owningDocument(art);
  // The result art's contents come out first: the edit and result groups go with the
  // conversion.
  Art& result = *art.resultArt;
  // Each ArtMove takes the current first child to the back of art, so the children keep their
  // order and the loop ends when the result art is empty.
  while (result.firstChild != nullptr) {
    perform(document, std::make_unique<ArtMove>(*result.firstChild, ArtPosition{&art, nullptr}));
  }
  perform(document, std::make_unique<PluginGroupSlot>(art, ArtRole::EditArt, nullptr));
  perform(document, std::make_unique<PluginGroupSlot>(art, ArtRole::ResultArt, nullptr));
  // The object is touched before its type and plug-in fields change, so the kept content is the
  // plug-in art's.
  touch(art);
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
  // Touched before the matrix is set, so the old matrix is the one kept.
  touch(instance);
  noteEdited(instance);
  instance.matrix = matrix;
}

Art& Documents::expandInstance(const Art& instance, Placement placement, Art& reference) {
  if (instance.type != ArtType::SymbolInstance) {
    throw HostError(HOST_ERR_BAD_PARAMETER, "not a symbol instance");
  }
  const Pattern* symbol = findPattern(instance.symbol);
  if (symbol == nullptr) throw HostError(HOST_ERR_BAD_PARAMETER, "the symbol is gone");
  // The placement is checked for a Group before anything is copied, so a refusal makes no copy.
  checkPlacement(nullptr, ArtType::Group, reference, placement);
  // Only the copy is transformed by the instance matrix; the symbol's own art is untouched.
  ArtPtr copy = store_.duplicate(*symbol->art);
  transformArt(*copy, instance.matrix);
  return insertDetached(std::move(copy), placement, reference);
}

}  // namespace refhost
