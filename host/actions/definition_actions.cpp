/*
 * Carries out the pattern, symbol and instance commands on the current document, each inside one
 * named Host::Operation. A name is checked before anything is built, so a refused name leaves the
 * document unchanged. The objects are then copied into a detached group in stacking order, with
 * their selection flags cleared. A pattern takes that group flipped into tile space and gets a
 * swatch, while a symbol takes it as it stands. Placing an instance checks the insertion point,
 * announces the insertion, inserts it and selects it alone.
 */
#include "host/actions/definition_actions.h"

#include "host/core/host.h"
#include "host/core/host_error.h"
#include "host/document/documents.h"
#include "host/document/paint.h"
#include "host/document/selection_tracking.h"
#include "host/document/stacking_order.h"
#include "host/plugins/edit_announcements.h"

namespace refhost {
namespace {

// A detached group holding copies of the objects in their stacking order, whatever order they
// were named in, as copies of a selection keep it: the backmost stays at the back, where the
// tile's rectangle is looked for.
ArtPtr copiesOf(Documents& documents, const std::vector<Art*>& objects) {
  // An empty list is refused before any group is created.
  if (objects.empty()) throw HostError(HOST_ERR_BAD_PARAMETER, "no objects");
  ArtPtr group = documents.store().create(ArtType::Group);
  for (const Art* object : inStackingOrder(objects)) {
    ArtPtr copy = documents.store().duplicate(*object);
    // Without this, the copies would carry the originals' selection flags into the definition.
    writeAttributes(*copy, copy->attributes & ~(kArtSelected | kArtFullySelected));
    appendChild(*group, std::move(copy));
  }
  return group;
}

// Refuses a name that cannot be given, before anything is made.
void checkName(Documents& documents, const Document& document, const std::string& name,
               bool symbol) {
  if (!Documents::isValidPatternName(name)) {
    throw HostError(HOST_ERR_BAD_PARAMETER, "a name has 1 to 63 characters");
  }
  if (documents.findPatternNamed(document, name, symbol) != nullptr) {
    throw HostError(symbol ? HOST_ERR_SYMBOL_NAME_IN_USE : HOST_ERR_NAME_IN_USE,
                    "the name is in use");
  }
}

}  // namespace

Pattern& definePattern(Host& host, const std::string& name, const std::vector<Art*>& objects) {
  Host::Operation operation(host, "New Pattern");
  Documents& documents = host.documents();
  Document& document = documents.requireCurrent();
  checkName(documents, document, name, false);
  ArtPtr art = copiesOf(documents, objects);
  const HostReal bottom = documents.bounds(*art).bottom;
  // The matrix maps v to 2·bottom − v, which mirrors about the bottom edge. With bottom 10, a
  // point at v 30 goes to -10, while the bottom edge stays at 10.
  transformArt(*art, HostMatrix{1, 0, 0, -1, 0, 2 * bottom});
  Pattern& pattern = documents.newPattern(document);
  // If the art cannot be set, the new pattern is deleted before the error is rethrown, so no
  // unnamed pattern is left behind.
  try {
    documents.setPatternArt(pattern, *art);
  } catch (...) {
    documents.deletePattern(pattern);
    throw;
  }
  // The name is given only once the art is in place. checkName found it free at the start.
  documents.renamePattern(pattern, name);
  Swatch& swatch = documents.insertSwatch(document, -1);
  // The swatch paints with the pattern, which it refers to by handle.
  documents.setSwatchColor(swatch, patternColor(pattern.handle));
  return pattern;
}

Pattern& defineSymbol(Host& host, const std::string& name, const std::vector<Art*>& objects) {
  Host::Operation operation(host, "New Symbol");
  Documents& documents = host.documents();
  Document& document = documents.requireCurrent();
  checkName(documents, document, name, true);
  ArtPtr art = copiesOf(documents, objects);
  Pattern& symbol = documents.newSymbol(document, art.get(), true);
  documents.renamePattern(symbol, name);
  return symbol;
}

Art& placeInstance(Host& host, Pattern& symbol, HostPoint centre) {
  Host::Operation operation(host, "Place Symbol");
  Documents& documents = host.documents();
  Document& document = documents.requireCurrent();
  const InsertionPoint point = documents.insertionPoint(document);
  Art& reference = documents.art(point.art);
  // The art at the insertion point must lie in the symbol's document, so an instance never goes
  // into a document other than its symbol's.
  if (documents.documentOf(reference) != symbol.document) {
    throw HostError(HOST_ERR_BAD_PARAMETER, "the symbol belongs to another document");
  }
  // This throws before the instance is built when the placement cannot hold one.
  documents.checkInsertion(ArtType::SymbolInstance, reference, point.placement);
  ArtPtr placed = documents.detachedInstance(symbol, centre);
  // The insertion is announced while the instance is still detached, and finish comes only after
  // it is inserted.
  EditAnnouncements announcements(host);
  announcements.insertion(*placed, point.placement, reference, true);
  Art& instance = documents.insertDetached(std::move(placed), point.placement, reference);
  announcements.finish();
  // Deselecting everything first makes the new instance the only selection.
  documents.deselectAll(document);
  documents.selectWhole(instance);
  return instance;
}

}  // namespace refhost
