/*
 * Carries out the editing commands on chosen objects, each as one named Host::Operation. Each
 * command that takes objects first runs them through editable. That refuses a list in which any
 * object is not a child in an editable layer of the current document, or lies inside another given
 * object, and it hands the objects back in stacking order. Every edit but renaming tells
 * EditAnnouncements what will change before changing the document, and calls finish afterwards.
 * Grouping, clipping and plug-in wrapping share gather, which puts a new container above the
 * front-most object and moves the objects into it. Move, rotate and scale share transformObjects;
 * rotate and scale work about the centre of the objects' bounds.
 */
#include "host/actions/editing_actions.h"

#include <cmath>

#include "ai_plugin_group.h"
#include "host/core/host.h"
#include "host/core/host_error.h"
#include "host/document/documents.h"
#include "host/document/geometry.h"
#include "host/document/stacking_order.h"
#include "host/plugins/edit_announcements.h"

namespace refhost {
namespace {

// Being noreturn, it can stand wherever a throw would, and no return path is needed after it.
[[noreturn]] void refuse(HostErr code, const std::string& why) {
  throw HostError(code, why);
}

// Checks that the objects can be edited together: distinct, each a child in an editable layer
// of the current document, none inside another. Answers them in document order, front first.
std::vector<Art*> editable(Host& host, const std::vector<Art*>& objects) {
  if (objects.empty()) refuse(HOST_ERR_BAD_PARAMETER, "no objects");
  Documents& documents = host.documents();
  Document& document = documents.requireCurrent();
  for (Art* object : objects) {
    // Only art with a parent and the Child role passes this test. A layer, or the edit or result
    // art of plug-in art, fails it.
    if (object->parent == nullptr || object->role != ArtRole::Child) {
      refuse(HOST_ERR_BAD_PARAMETER, "a layer or the edit or result art of plug-in art");
    }
    Layer* layer = documents.layerOf(*object);
    // The layer must belong to the document that is current now, not merely to an open one.
    if (layer == nullptr || layer->document != &document) {
      refuse(HOST_ERR_BAD_PARAMETER, "an object outside the current document");
    }
    // This check gives a distinct error code, HOST_ERR_LAYER_LOCKED, rather than a bad parameter.
    if (!layer->editable()) refuse(HOST_ERR_LAYER_LOCKED, "the layer is locked or hidden");
    // Each ordered pair is tested, so n objects cost n·(n−1) isWithin calls.
    for (Art* other : objects) {
      if (other != object && isWithin(*object, *other)) {
        refuse(HOST_ERR_BAD_PARAMETER, "an object lies inside another one given");
      }
    }
  }
  return inStackingOrder(objects);
}

// A new container of the type in place of the front-most object, holding the objects.
Art& gather(Host& host, const std::vector<Art*>& objects, ArtType type,
            EditAnnouncements& announcements) {
  const std::vector<Art*> ordered = editable(host, objects);
  Documents& documents = host.documents();
  Art& front = *ordered.front();
  // This is checked before the container is made, so a container that cannot sit above the front
  // object throws with nothing changed.
  documents.checkInsertion(type, front, Placement::Above);
  ArtPtr made = documents.detachedArt(type);
  // The insertion is announced, then each object's move to just above the front one, before either
  // happens in the document.
  announcements.insertion(*made, Placement::Above, front, false);
  // The objects end beside the front-most one, inside the new container.
  for (Art* object : ordered) announcements.move(*object, Placement::Above, front);
  Art& container = documents.insertDetached(std::move(made), Placement::Above, front);
  // Plug-in art holds its objects in its edit art, so they are moved there rather than into the
  // plug-in art itself.
  Art& holder = type == ArtType::PluginArt ? *container.editArt : container;
  // Each object goes in at the bottom, below those moved before it, so the order of ordered is
  // kept with its first object on top.
  for (Art* object : ordered) documents.reorderArt(*object, Placement::InsideOnBottom, holder);
  return container;
}

HostPoint centreOf(Host& host, const std::vector<Art*>& objects) {
  geometry::BoundsBuilder bounds;
  for (const Art* object : objects) {
    const HostRect rect = host.documents().bounds(*object);
    // Only a rectangle that is zero on every side is left out, so an object with such bounds does
    // not pull the centre towards the origin.
    if (rect.left != rect.right || rect.top != rect.bottom || rect.left != 0 || rect.top != 0) {
      bounds.add(rect);
    }
  }
  const HostRect all = bounds.result();
  // Bounds spanning left 0 to right 40 and bottom 10 to top 30 give the centre (20, 20).
  return HostPoint{(all.left + all.right) / 2, (all.top + all.bottom) / 2};
}

void transformObjects(Host& host, const std::vector<Art*>& objects, const HostMatrix& matrix,
                      const char* name) {
  Host::Operation operation(host, name);
  const std::vector<Art*> ordered = editable(host, objects);
  TransformOptions options;
  // Both pattern options are turned on for every transform done here.
  options.fillPatterns = options.strokePatterns = true;
  EditAnnouncements announcements(host);
  // All changes are announced before any object is transformed, and finish comes after the last
  // one.
  for (Art* object : ordered) announcements.change(*object, PLUGIN_GROUP_CODE_TRANSFORM);
  for (Art* object : ordered) host.documents().transform(*object, matrix, options);
  announcements.finish();
}

// The matrix that applies `about` around a centre.
HostMatrix aroundCentre(const HostMatrix& about, HostPoint centre) {
  // The matrix is composed of a translation by minus the centre, then about, then a translation
  // back by the centre.
  HostMatrix m = geometry::translation(-centre.h, -centre.v);
  m = geometry::concat(m, about);
  return geometry::concat(m, geometry::translation(centre.h, centre.v));
}

}  // namespace

Art& groupObjects(Host& host, const std::vector<Art*>& objects) {
  Host::Operation operation(host, "Group");
  EditAnnouncements announcements(host);
  Art& group = gather(host, objects, ArtType::Group, announcements);
  announcements.finish();
  return group;
}

void ungroup(Host& host, Art& group) {
  Host::Operation operation(host, "Ungroup");
  if (group.type != ArtType::Group) refuse(HOST_ERR_BAD_PARAMETER, "not a group");
  // This only checks that the group can be edited; the list it returns is not needed.
  editable(host, {&group});
  Documents& documents = host.documents();
  EditAnnouncements announcements(host);
  // Every child's move to above the group is announced before any child actually moves.
  for (Art* child = group.firstChild; child != nullptr; child = child->next) {
    announcements.move(*child, Placement::Above, group);
  }
  // Its contents stay in the document: plug-in art among them is moved, not deleted.
  announcements.deletion(group, EditAnnouncements::Contents::Stay);
  // Children leave one at a time, always the current first child, until the group is empty and can
  // be deleted.
  while (group.firstChild != nullptr) {
    Art& child = *group.firstChild;
    documents.setAttributes(child, kArtClipMask, 0);  // a mask means nothing outside its clip group
    documents.reorderArt(child, Placement::Above, group);
  }
  documents.deleteArt(group);
  announcements.finish();
}

Art& clipObjects(Host& host, const std::vector<Art*>& objects) {
  Host::Operation operation(host, "Clip");
  EditAnnouncements announcements(host);
  Art& group = gather(host, objects, ArtType::Group, announcements);
  // These run after gather, so firstChild is the first object of the stacking order.
  host.documents().setClipped(group, true);
  host.documents().setAttributes(*group.firstChild, kArtClipMask, kArtClipMask);
  announcements.finish();
  return group;
}

void paintObjects(Host& host, const std::vector<Art*>& objects, bool fill, const HostColor& color) {
  Host::Operation operation(host, "Paint");
  Documents& documents = host.documents();
  // The colour is checked before editable, so an unknown colour is refused whatever the objects
  // are.
  if (!documents.isAcceptableColor(color)) refuse(HOST_ERR_BAD_PARAMETER, "an unknown colour");
  PaintChoice paint;
  (fill ? paint.fill : paint.stroke) = color;
  const std::vector<Art*> ordered = editable(host, objects);
  EditAnnouncements announcements(host);
  for (Art* object : ordered) announcements.change(*object, PLUGIN_GROUP_CODE_STYLE);
  for (Art* object : ordered) {
    // The whole tree under each object is walked. Only paths and compound paths are restyled, each
    // from a copy of its own style.
    forEachInTree(*object, [&](Art& art) {
      if (art.type != ArtType::Path && art.type != ArtType::CompoundPath) return;
      HostPathStyle style = art.style;
      applyPaint(style, paint);
      documents.setStyle(art, style);
    });
  }
  announcements.finish();
}

void moveObjects(Host& host, const std::vector<Art*>& objects, HostReal dh, HostReal dv) {
  transformObjects(host, objects, geometry::translation(dh, dv), "Move");
}

void rotateObjects(Host& host, const std::vector<Art*>& objects, HostReal degrees) {
  // Here 90 degrees gives about 1.5708 radians. The centre is taken before anything moves.
  const HostReal radians = degrees * 3.14159265358979323846f / 180;
  transformObjects(host, objects,
                   aroundCentre(geometry::rotation(radians), centreOf(host, objects)), "Rotate");
}

void scaleObjects(Host& host, const std::vector<Art*>& objects, HostReal factor) {
  // !(factor > 0) refuses 0, negatives and NaN, and isfinite refuses infinity.
  if (!(factor > 0) || !std::isfinite(factor)) {
    refuse(HOST_ERR_BAD_PARAMETER, "a scale factor must be above 0");
  }
  const HostMatrix scale{factor, 0, 0, factor, 0, 0};
  transformObjects(host, objects, aroundCentre(scale, centreOf(host, objects)), "Scale");
}

void deleteObjects(Host& host, const std::vector<Art*>& objects) {
  Host::Operation operation(host, "Delete");
  const std::vector<Art*> ordered = editable(host, objects);
  EditAnnouncements announcements(host);
  std::vector<ArtHandle> doomed;
  for (Art* object : ordered) {
    // Each deletion is announced, all of them before any art is deleted. Only handles are kept for
    // the second pass.
    announcements.deletion(*object);
    doomed.push_back(object->handle);
  }
  // What the owners heard of may have moved meanwhile; what is gone needs no deleting.
  for (ArtHandle handle : doomed) {
    if (Art* object = host.documents().findArt(handle)) host.documents().deleteArt(*object);
  }
  announcements.finish();
}

void arrange(Host& host, Art& object, Placement placement, Art& reference) {
  Host::Operation operation(host, "Arrange");
  editable(host, {&object});
  // The checks run in order: the object against itself, then the placement, then whether the
  // reference lies inside the object.
  if (&object == &reference) refuse(HOST_ERR_BAD_PARAMETER, "art cannot move relative to itself");
  host.documents().checkInsertion(object.type, reference, placement);
  // A reference within the object would place the object inside its own subtree.
  if (isWithin(reference, object)) refuse(HOST_ERR_BAD_PARAMETER, "art cannot go into itself");
  EditAnnouncements announcements(host);
  announcements.move(object, placement, reference);
  host.documents().reorderArt(object, placement, reference);
  announcements.finish();
}

Art& duplicateObject(Host& host, Art& object) {
  Host::Operation operation(host, "Duplicate");
  editable(host, {&object});
  Documents& documents = host.documents();
  // The copy must be able to sit just above its original; that is checked before copying.
  documents.checkInsertion(object.type, object, Placement::Above);
  ArtPtr copy = documents.detachedCopy(object);
  EditAnnouncements announcements(host);
  announcements.insertion(*copy, Placement::Above, object, false);
  Art& made = documents.insertDetached(std::move(copy), Placement::Above, object);
  announcements.finish();
  return made;
}

void reshapePath(Host& host, Art& path, size_t index, HostPoint to) {
  Host::Operation operation(host, "Reshape");
  if (path.type != ArtType::Path) refuse(HOST_ERR_BAD_PARAMETER, "not a path");
  // Both the type and the index are checked before editable runs; the index must be below the
  // segment count.
  if (index >= path.segments.size()) refuse(HOST_ERR_BAD_PARAMETER, "the path has no such point");
  editable(host, {&path});
  // The anchor moves with its handles, as dragging it with the direct selection does.
  HostPathSegment segment = path.segments[index];
  // An anchor at (10,10) with handles (5,10) and (15,10), dragged to (20,30), shifts by (10,20),
  // which puts the handles at (15,30) and (25,30).
  const HostReal dh = to.h - segment.p.h;
  const HostReal dv = to.v - segment.p.v;
  for (HostPoint* point : {&segment.p, &segment.in, &segment.out}) {
    point->h += dh;
    point->v += dv;
  }
  EditAnnouncements announcements(host);
  announcements.change(path, PLUGIN_GROUP_CODE_GEOMETRY);
  // Only that one segment is rewritten, at its own index.
  host.documents().setSegments(path, index, {segment});
  announcements.finish();
}

void renameObject(Host& host, Art& object, const std::string& name) {
  Host::Operation operation(host, "Name");
  // This goes straight to setName, with no editable check and no announcements.
  host.documents().setName(object, name);
}

Art& wrapInPluginArt(Host& host, const std::vector<Art*>& objects, PluginClassHandle pluginClass) {
  Host::Operation operation(host, "Sibling");
  EditAnnouncements announcements(host);
  Art& wrapper = gather(host, objects, ArtType::PluginArt, announcements);
  Documents& documents = host.documents();
  // The class is set after the wrapper is inserted and before finish.
  documents.setPluginClass(wrapper, pluginClass);
  announcements.finish();
  // The objects now sit inside the wrapper, and the wrapper alone is selected.
  documents.deselectAll(documents.requireCurrent());
  documents.selectWhole(wrapper);
  // Its owner draws it at the end of the operation, as it does every new object.
  return wrapper;
}

}  // namespace refhost
