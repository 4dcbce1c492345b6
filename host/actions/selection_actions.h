// The selection tools as a person uses them. Each call is one operation of the application, so
// plug-ins hear of the changed selection once it is done.
#pragma once

#include <vector>

namespace refhost {

class Host;
struct Art;

// The selection tool: the objects, each whole (everything inside it, the edit art of plug-in
// art included). Without add, everything else is deselected first (a click); with add, they
// join the selection (a shift-click).
void selectObjects(Host& host, const std::vector<Art*>& objects, bool add);
// The direct selection tool: one object inside a group or an edit art, alone.
void directSelect(Host& host, Art& object);
void selectNone(Host& host);
// Every object of the current document's visible, unlocked layers.
void selectAll(Host& host);
// Isolation: drawing goes inside the container (a group, or the edit art of plug-in art), on
// top; leaving it (null) sends drawing back to the top of the current layer.
void isolate(Host& host, Art* container);

}  // namespace refhost
