// Editing as a person does it, on objects chosen in the document: grouping, clipping, painting,
// moving, deleting, arranging, copying, naming. Each call is one operation of the application;
// a refused edit (a locked layer, a placement that does not suit) changes nothing.
#pragma once

#include <string>
#include <vector>

#include "host/actions/drawing_actions.h"
#include "host/document/art.h"

namespace refhost {

class Host;

// A new group in place of the front-most object, holding the objects in their stacking order.
Art& groupObjects(Host& host, const std::vector<Art*>& objects);
// The group's children take its place; the group goes.
void ungroup(Host& host, Art& group);
// A clip group of the objects; the front-most becomes the clipping mask.
Art& clipObjects(Host& host, const std::vector<Art*>& objects);
// Paints the fill or stroke of paths and compound paths (inside groups too).
void paintObjects(Host& host, const std::vector<Art*>& objects, bool fill, const HostColor& color);
// Moves, turns (degrees, counter-clockwise) or scales the objects together, about the centre of
// their common bounds.
void moveObjects(Host& host, const std::vector<Art*>& objects, HostReal dh, HostReal dv);
void rotateObjects(Host& host, const std::vector<Art*>& objects, HostReal degrees);
void scaleObjects(Host& host, const std::vector<Art*>& objects, HostReal factor);
void deleteObjects(Host& host, const std::vector<Art*>& objects);
void arrange(Host& host, Art& object, Placement placement, Art& reference);
// A copy just in front of the object.
Art& duplicateObject(Host& host, Art& object);
void renameObject(Host& host, Art& object, const std::string& name);
// Drags a path's anchor point (numbered from 0) to a place, its handles with it.
void reshapePath(Host& host, Art& path, size_t index, HostPoint to);
// Plug-in art of the class in place of the front-most object, the objects moved into its edit
// art in their order; then its owner draws it.
Art& wrapInPluginArt(Host& host, const std::vector<Art*>& objects, PluginClassHandle pluginClass);

}  // namespace refhost
