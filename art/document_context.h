// Where new art goes: the document's insertion point, which the plug-in aims into a live copy's
// edit art and brings back to the current layer, and the operations on the current layer that
// the live copy engine uses to place, move and (de)select art.
#pragma once

#include "host_types.h"

namespace morvellan {

// Target with Drawing Tools: aims the insertion point into the live copy's edit art and
// remembers it (writing the document key). A failure is reported here and returned.
HostErr doIsolationGroup(PluginRef plugin, ArtHandle liveCopy);

// Remembers art (and the current document) as where the insertion point was put; with
// writeKey also records it in the document's dictionary (failures of that are dropped).
HostErr setInsertionArt(ArtHandle art, bool writeKey);
// Replaces the document key with art's handle (or just removes it for null art).
HostErr writeInsertionKey(ArtHandle art);

// Whether the insertion point is art (or, with artIsPluginArt, art's edit art). Failed queries
// count as false, a failed insertion-point query as no insertion point.
bool insertionPointIs(ArtHandle art, bool artIsPluginArt);
bool insertionPointIsInsertionArt();
bool isInsertionDocument();
// The insertion point and, when it lies directly in plug-in art's edit art, that plug-in art and
// its class. False when a query fails or the parent is not plug-in art.
bool insertionPointOwner(ArtHandle* insertionPoint, ArtHandle* owner,
                         PluginClassHandle* ownerClass);
// Puts the insertion point on top of the current layer's top-level group.
HostErr insertionPointToLayerTop();

HostErr deselectCurrentLayer();
// Moves art into the current layer's top-level group, on top.
HostErr moveToLayerTop(ArtHandle art);
// A new art object of that type inside the current layer's top-level group, on top.
HostErr newArtOnLayerTop(int16_t type, ArtHandle* art);
// Sets the user attribute mask to value; a non-zero value first unlocks and shows the art.
HostErr setArtAttribute(ArtHandle art, int32_t attribute, int32_t value);

// The document key that records where the drawing tools were last aimed.
inline constexpr const char* kInsertionKey = "-QuorvantaDInP";

}  // namespace morvellan
