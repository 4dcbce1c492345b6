/*
 * Builds the JSON the page draws from the host's current model, plus the two pictures that travel
 * apart from it. pageState gathers the document part (size, isolation, selection, layers,
 * swatches, symbols, undo and redo texts), the palette, the menus, the waiting dialog, the shown
 * dialogs and the transcript's tail into one object; each helper gives null or an empty array when
 * its source is absent. Bounds are flipped into the page's downward axis by the document's height.
 * artboardPage exports the current document as SVG with objects marked, and palettePicture redraws
 * the palette PNG only when a signature of its size and items changes, counting each redraw in the
 * cache's revision.
 */
#include "host/serve/page_state.h"

#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/document/undo_history.h"
#include "host/export/svg_export.h"
#include "host/render/palette_renderer.h"
#include "host/report/document_dump.h"
#include "host/serve/transcript.h"
#include "host/ui/dialog_manager.h"
#include "host/ui/palette_actions.h"
#include "host/ui/palette_roles.h"

namespace refhost::serve {
namespace {

using Json = nlohmann::json;

// How many of the last transcript lines and shown dialogs the page gets; the whole script is
// downloaded on its own.
constexpr size_t kTranscriptLines = 200;
constexpr size_t kShownDialogs = 50;
// Palette pictures are drawn at twice the palette's size, for sharp text on fine screens.
constexpr double kPaletteScale = 2;

// Item rectangles are in the dialog's pixels, in the order left, top, right, bottom.
Json rectJson(const HostPixelRect& rect) {
  return Json::array({rect.left, rect.top, rect.right, rect.bottom});
}

// Bounds on the page as the page draws them: left, top, right, bottom with the vertical axis
// down (SVG's), from the document's upward axis.
Json pageBounds(const HostRect& bounds, HostReal pageHeight) {
  // Example: a page 792 high with bounds top 700 and bottom 600 gives page top 92 and bottom 192,
  // so top stays the smaller number as SVG needs.
  return Json::array(
      {bounds.left, pageHeight - bounds.top, bounds.right, pageHeight - bounds.bottom});
}

// Whether anything that holds the art (up to the layer) is itself selected: then the art is
// part of a selected whole and the page outlines only the whole.
bool insideSelected(const Art& art) {
  // Walks the parent chain until a null parent; the first selected holder found is enough.
  for (const Art* up = art.parent; up != nullptr; up = up->parent) {
    if ((up->attributes & kArtSelected) != 0) return true;
  }
  return false;
}

// A selected group and its selected children give one entry, the group's, with its handle and its
// bounds on the page.
Json selectionJson(Documents& documents, Document& document) {
  Json selection = Json::array();
  for (Art* art : documents.selectedArt(document)) {
    if (insideSelected(*art)) continue;
    selection.push_back(
        {{"h", art->handle}, {"bounds", pageBounds(documents.bounds(*art), document.height)}});
  }
  return selection;
}

// The container drawing goes into when it is not a layer: a group, or the edit art of plug-in
// art. Null when drawing goes into a layer.
const Art* isolatedContainer(Documents& documents, Document& document) {
  // A handle that finds no art, a found art whose layer field is set, or any placement other than
  // InsideOnTop all mean no isolation.
  const Art* container = documents.findArt(document.insertion.art);
  if (container == nullptr || container->layer != nullptr ||
      document.insertion.placement != Placement::InsideOnTop) {
    return nullptr;
  }
  return container;
}

// Edit art counts only when it has a parent, because isolationJson and artboardPage name and use
// that parent.
bool isEditArt(const Art& container) {
  return container.role == ArtRole::EditArt && container.parent != nullptr;
}

// The isolation, named by its object: the group, or the plug-in art whose edit art it is.
Json isolationJson(Documents& documents, Document& document) {
  const Art* container = isolatedContainer(documents, document);
  if (container == nullptr) return nullptr;
  if (isEditArt(*container)) {
    // "h" names the plug-in art that holds the edit art, while "container" still gives the edit
    // art's own handle; for a group both are the same handle.
    return {{"h", container->parent->handle}, {"kind", "edit"}, {"container", container->handle}};
  }
  return {{"h", container->handle}, {"kind", "group"}, {"container", container->handle}};
}

Json historyJson(Host& host, Document& document) {
  // No history for the document leaves both texts null.
  const UndoHistory* steps = host.documents().journal().history(document);
  Json history = {{"undo", nullptr}, {"redo", nullptr}};
  if (steps == nullptr) return history;
  const auto undoable = steps->undoable();
  const auto redoable = steps->redoable();
  // Only the text of the front entry of each list is sent, not the whole list.
  if (!undoable.empty()) history["undo"] = undoable.front()->undoText;
  if (!redoable.empty()) history["redo"] = redoable.front()->redoText;
  return history;
}

Json swatchesJson(Documents& documents, Document& document) {
  Json swatches = Json::array();
  for (const auto& swatch : document.swatches) {
    swatches.push_back(
        {{"name", documents.swatchName(*swatch)}, {"color", colorJson(documents, swatch->color)}});
  }
  return swatches;
}

Json symbolsJson(Document& document) {
  Json symbols = Json::array();
  for (const auto& pattern : document.patterns) {
    // Patterns that are not symbols, or not listed, are left out.
    if (pattern->symbol && pattern->listed) symbols.push_back(pattern->name);
  }
  return symbols;
}

Json layersJson(Document& document) {
  Json layers = Json::array();
  for (const auto& layer : document.layers) {
    // "current" compares pointers, so with no current layer every entry says false.
    layers.push_back({{"name", layer->name},
                      {"visible", layer->visible},
                      {"locked", layer->locked},
                      {"current", layer.get() == document.currentLayer}});
  }
  return layers;
}

Json documentJson(Host& host) {
  Documents& documents = host.documents();
  Document* document = documents.current();
  // Without a current document the whole "document" field is null; the other parts of the state
  // are still sent.
  if (document == nullptr) return nullptr;
  return {{"width", document->width},
          {"height", document->height},
          {"isolation", isolationJson(documents, *document)},
          {"selection", selectionJson(documents, *document)},
          {"layers", layersJson(*document)},
          {"swatches", swatchesJson(documents, *document)},
          {"symbols", symbolsJson(*document)},
          {"history", historyJson(host, *document)}};
}

Json paletteJson(Host& host, const std::string& picture) {
  Dialog* palette = findPalette(host);
  // A hidden palette is reported as null, the same case in which palettePicture makes no picture.
  if (palette == nullptr || !palette->visible) return nullptr;
  Json items = Json::array();
  Json menu = Json::array();
  for (const auto& item : palette->items) {
    // Menu-type items never become items: their list entries go into "menu" in order, and one
    // without a list adds nothing.
    if (item->type == kDialogMenuItemType) {
      if (item->list) {
        for (const auto& entry : item->list->entries) {
          menu.push_back({{"text", entry->text}, {"checked", entry->checked}});
        }
      }
      continue;
    }
    items.push_back({{"id", item->id},
                     {"role", std::string(roleOfItem(*item))},
                     {"type", item->type},
                     {"rect", rectJson(item->rect)},
                     {"enabled", item->enabled},
                     {"visible", item->visible},
                     {"text", item->text},
                     {"tip", item->tipEnabled ? item->tip : std::string()}});
  }
  // The picture shows the window's title bar above the face; item rectangles are the face's.
  return {{"caption", palette->caption}, {"width", palette->width},
          {"height", palette->height},   {"titleBar", render::kTitleBarHeight},
          {"picture", picture},          {"items", std::move(items)},
          {"menu", std::move(menu)}};
}

Json menusJson(const std::vector<ShownMenuItem>* menus) {
  Json list = Json::array();
  // Null when no menus were opened yet: the page gets an empty list.
  if (menus == nullptr) return list;
  for (const ShownMenuItem& item : *menus) {
    list.push_back({{"path", item.path},
                    {"enabled", item.enabled},
                    {"checked", item.checked},
                    {"submenu", item.submenu}});
  }
  return list;
}

Json shownJson(Host& host) {
  const auto& shown = host.dialogs().shown();
  Json list = Json::array();
  // Example: with 120 dialogs shown, first is 70 and entries 70 to 119 are sent; "index" keeps
  // each one's place in the whole list.
  const size_t first = shown.size() > kShownDialogs ? shown.size() - kShownDialogs : 0;
  for (size_t i = first; i < shown.size(); ++i) {
    const ShownDialog& dialog = shown[i];
    Json texts = Json::array();
    for (const auto& item : dialog.items) {
      // Items without text are skipped, so "texts" holds only what the dialog showed in words.
      if (!item.text.empty()) texts.push_back(item.text);
    }
    list.push_back({{"index", i},
                    {"kind", dialog.kind == ShownDialog::Kind::Alert ? "alert" : "dialog"},
                    {"name", dialog.name},
                    {"caption", dialog.caption},
                    {"texts", std::move(texts)},
                    {"result", dialog.result}});
  }
  return list;
}

Json transcriptJson(const Transcript* transcript) {
  Json lines = Json::array();
  size_t count = 0;
  if (transcript != nullptr) {
    const auto& all = transcript->lines();
    count = all.size();
    const size_t first = count > kTranscriptLines ? count - kTranscriptLines : 0;
    for (size_t i = first; i < count; ++i) lines.push_back(all[i]);
  }
  return {{"count", count}, {"lines", std::move(lines)}};
}

}  // namespace

Json describeDialog(const Dialog& dialog) {
  Json items = Json::array();
  for (const auto& item : dialog.items) {
    // Items with id 0 are left out of the description.
    if (item->id == 0) continue;
    items.push_back({{"id", item->id},
                     {"type", item->type},
                     {"rect", rectJson(item->rect)},
                     {"text", item->text},
                     {"enabled", item->enabled},
                     {"visible", item->visible},
                     {"default", item->isDefault}});
  }
  return {{"id", dialog.ref},      {"name", dialog.name},     {"caption", dialog.caption},
          {"width", dialog.width}, {"height", dialog.height}, {"items", std::move(items)}};
}

Json pageState(Host& host, const PageStateInputs& inputs) {
  // The open dialog's JSON is put in as the caller built it; null when none waits.
  return {{"version", inputs.version},
          {"document", documentJson(host)},
          {"palette", paletteJson(host, inputs.palettePicture)},
          {"menus", menusJson(inputs.menus)},
          {"dialog", inputs.openDialog != nullptr ? *inputs.openDialog : Json(nullptr)},
          {"shown", shownJson(host)},
          {"transcript", transcriptJson(inputs.transcript)}};
}

std::optional<SvgPage> artboardPage(Host& host) {
  Documents& documents = host.documents();
  Document* document = documents.current();
  if (document == nullptr) return std::nullopt;
  // The edit art a person works in is drawn on top, as itself.
  const Art* container = isolatedContainer(documents, *document);
  SvgPageOptions options;
  options.markObjects = true;
  // A group isolation is drawn in place; only edit art is lifted on top.
  options.onTop = container != nullptr && isEditArt(*container) ? container : nullptr;
  return exportSvgPage(host, *document, options);
}

const std::string* palettePicture(Host& host, PalettePictureCache& cache) {
  Dialog* palette = findPalette(host);
  if (palette == nullptr || !palette->visible) return nullptr;
  // What the picture shows changes only with a painting or an item's state.
  std::string signature = std::to_string(palette->width) + "x" + std::to_string(palette->height);
  for (const auto& item : palette->items) {
    signature += ';' + std::to_string(item->paints) + (item->enabled ? "e" : "d") +
                 (item->visible ? "v" : "h");
  }
  // An empty PNG also forces a drawing, which covers the first call with a fresh cache.
  if (signature != cache.signature || cache.png.empty()) {
    cache.png = render::palettePng(*palette, kPaletteScale);
    cache.signature = std::move(signature);
    // The revision grows only when a picture is actually drawn, never on a cache hit.
    ++cache.revision;
  }
  // Points into the cache, so its bytes are replaced by the next redraw with the same cache.
  return &cache.png;
}

}  // namespace refhost::serve
