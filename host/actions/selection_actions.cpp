/*
 * Implements the selection tools. Each function opens a Host::Operation named for the step, then
 * changes the current document's selection or insertion point through Documents. The operation
 * lives until the function returns, so the whole change ends as one operation.
 */
#include "host/actions/selection_actions.h"

#include "host/core/host.h"
#include "host/document/documents.h"

namespace refhost {

void selectObjects(Host& host, const std::vector<Art*>& objects, bool add) {
  Host::Operation operation(host, "Select");
  Documents& documents = host.documents();
  // Without add, the current document is cleared first, so only the given objects end up selected.
  if (!add) documents.deselectAll(documents.requireCurrent());
  for (Art* object : objects) documents.selectWhole(*object);
}

void directSelect(Host& host, Art& object) {
  Host::Operation operation(host, "Select");
  Documents& documents = host.documents();
  // Unlike selectObjects, this always clears first, and selectSingle picks just this object rather
  // than it whole.
  documents.deselectAll(documents.requireCurrent());
  documents.selectSingle(object);
}

void selectNone(Host& host) {
  Host::Operation operation(host, "Deselect");
  host.documents().deselectAll(host.documents().requireCurrent());
}

void selectAll(Host& host) {
  Host::Operation operation(host, "Select All");
  Documents& documents = host.documents();
  documents.deselectAll(documents.requireCurrent());
  documents.selectAll(documents.requireCurrent());
}

void isolate(Host& host, Art* container) {
  Host::Operation operation(host, "Isolate");
  Documents& documents = host.documents();
  Document& document = documents.requireCurrent();
  // Null leaves isolation. The current layer is dereferenced unchecked, so the current document is
  // assumed to have one.
  if (container == nullptr) {
    Layer& layer = *document.currentLayer;
    documents.setInsertionPoint(document, *layer.group, Placement::InsideOnTop);
    return;
  }
  documents.setInsertionPoint(document, *container, Placement::InsideOnTop);
}

}  // namespace refhost
