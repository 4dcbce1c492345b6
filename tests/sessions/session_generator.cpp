/*
 * Generates random session actions as shell command lines, based on what the current document
 * offers now. next calls look, which walks the current layer into a Scene of nameable objects,
 * containers, live copies, sources, pattern swatches, listed symbols and palette item states. It
 * then picks one chooser by a weighted roll. Each chooser refers to objects by the refs the walk
 * built: a label, "@top" for the layer's unlabelled first child, or a parent's ref plus a child
 * index. Unlabelled objects without such a ref cannot be named. The counters labels_ and files_
 * persist across calls, so names and saved files stay distinct within a session.
 */
#include "session_generator.h"

#include <map>

#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_classes.h"
#include "host/ui/palette_actions.h"
#include "host/ui/palette_roles.h"
#include "session_art.h"

namespace refhost::sessions {

// A word is left bare when it is non-empty and has no space, tab, quote, semicolon, backslash or
// '#'. Otherwise it is quoted, with quotes and backslashes escaped: Kept 3 becomes "Kept 3" in
// quotes, and the empty word becomes "".
std::string shellWord(const std::string& word) {
  if (!word.empty() && word.find_first_of(" \t\";\\#") == std::string::npos) return word;
  std::string quoted = "\"";
  for (char c : word) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// What the document offers the user now.
struct SessionGenerator::Scene {
  std::vector<Target> objects;     // every object a script can name, outside result art
  std::vector<Target> containers;  // groups and edit arts: where art can go
  std::vector<Target> liveCopies;
  std::vector<Target> sources;  // objects painted with a pattern, symbol instances
  std::vector<std::string> swatches;
  std::vector<std::string> symbols;
  std::map<std::string, bool> paletteItems;  // role: enabled and visible
  // Set when the layer's first child has no label; next may then label it so that it can be named.
  bool topUnlabelled = false;
  // Set when new art would land in edit art, so draw keeps its coordinates near the view's centre.
  bool insertionInEditArt = false;

  // A role the palette does not show counts as disabled.
  bool enabled(const std::string& role) const {
    const auto found = paletteItems.find(role);
    return found != paletteItems.end() && found->second;
  }
};

namespace {

class SceneWalk {
 public:
  SceneWalk(std::vector<SessionGenerator::Target>& objects,
            std::vector<SessionGenerator::Target>& containers)
      : objects_(objects), containers_(containers) {}

  // The ref comes from the label first. At layer level, only an unlabelled child at index 0 gets
  // "@top", and other unlabelled children get no ref. Deeper, a child gets ref + "/" + index only
  // when its container has a ref: the unlabelled second child of group g is "g/1". The index
  // counts labelled children too.
  void children(Art& container, const std::string& ref, bool inEditArt, bool inGroup,
                bool layerLevel) {
    int index = 0;
    for (Art* child = container.firstChild; child != nullptr; child = child->next, ++index) {
      std::string childRef;
      if (!child->label.empty()) {
        childRef = child->label;
      } else if (layerLevel && index == 0) {
        childRef = "@top";
      } else if (!ref.empty() && !layerLevel) {
        childRef = ref + "/" + std::to_string(index);
      }
      visit(*child, childRef, inEditArt, inGroup);
    }
  }

 private:
  // Art without a ref is still descended into but not listed. Group children are marked inGroup.
  // Edit art is listed as "<ref>/edit", and its children are marked both inEditArt and inGroup.
  // Result art is never walked.
  void visit(Art& art, const std::string& ref, bool inEditArt, bool inGroup) {
    if (!ref.empty()) objects_.push_back({&art, ref, inEditArt, inGroup});
    if (art.type == ArtType::Group) {
      if (!ref.empty()) containers_.push_back({&art, ref, inEditArt, inGroup});
      children(art, ref, inEditArt, true, false);
    } else if (art.type == ArtType::PluginArt && art.editArt) {
      const std::string editRef = ref.empty() ? std::string() : ref + "/edit";
      if (!editRef.empty()) containers_.push_back({art.editArt.get(), editRef, true, true});
      children(*art.editArt, editRef, true, true, false);
    }
  }

  std::vector<SessionGenerator::Target>& objects_;
  std::vector<SessionGenerator::Target>& containers_;
};

const std::vector<std::string> kColours = {"#d02020", "#20a040", "#2040d0",
                                           "#f0c020", "#000000", "#ffffff"};

}  // namespace

SessionGenerator::Scene SessionGenerator::look(Host& host) const {
  Scene scene;
  Documents& documents = host.documents();
  Document* document = documents.current();
  if (document == nullptr) return scene;
  Art& layerGroup = *document->currentLayer->group;
  // Only the current layer is walked, so objects on other layers are never named.
  SceneWalk(scene.objects, scene.containers).children(layerGroup, "", false, false, true);
  scene.topUnlabelled = layerGroup.firstChild != nullptr && layerGroup.firstChild->label.empty();
  const PluginClassHandle liveCopyClass = liveCopyClassOf(host);
  for (const Target& target : scene.objects) {
    const Art& art = *target.art;
    if (art.type == ArtType::PluginArt && liveCopyClass != 0 && art.pluginClass == liveCopyClass) {
      scene.liveCopies.push_back(target);
    }
    // Sources are paths and compound paths filled with a pattern, plus symbol instances; make
    // picks from these to select before it runs.
    const bool patterned = (art.type == ArtType::Path || art.type == ArtType::CompoundPath) &&
                           art.style.fillPaint && art.style.fill.color.kind == HOST_COLOR_PATTERN;
    if (patterned || art.type == ArtType::SymbolInstance) scene.sources.push_back(target);
  }
  for (const auto& swatch : document->swatches) {
    // Only pattern swatches whose pattern can still be found are offered.
    if (swatch->color.kind == HOST_COLOR_PATTERN &&
        documents.findPattern(swatch->color.pattern) != nullptr) {
      scene.swatches.push_back(documents.swatchName(*swatch));
    }
  }
  for (const auto& pattern : document->patterns) {
    if (pattern->symbol && pattern->listed) scene.symbols.push_back(pattern->name);
  }
  if (Dialog* palette = findPalette(host, kOptionsPaletteName)) {
    for (const auto& item : palette->items) {
      const std::string_view role = roleOfItem(*item);
      if (!role.empty()) {
        // An item counts as enabled only when it is enabled, it is visible and the palette is
        // visible.
        scene.paletteItems[std::string(role)] = item->enabled && item->visible && palette->visible;
      }
    }
  }
  const InsertionPoint insertion = documents.insertionPoint(*document);
  // If the insertion art cannot be found, insertionInEditArt stays false.
  if (Art* at = documents.findArt(insertion.art)) {
    scene.insertionInEditArt = at->role == ArtRole::EditArt || isInsideEditArt(*at);
  }
  return scene;
}

Action SessionGenerator::next(Host& host) {
  const Scene scene = look(host);
  // 60% of the time, the unlabelled top object is labelled first so that later actions can name
  // it.
  if (scene.topUnlabelled && chance(0.6))
    return {ActionKind::Edit, {"label " + label("u") + " @top"}};
  struct Choice {
    int weight;
    Action (SessionGenerator::*choose)(const Scene&);
  };
  static const Choice choices[] = {
      {14, &SessionGenerator::draw},   {4, &SessionGenerator::isolate},
      {10, &SessionGenerator::select}, {5, &SessionGenerator::directSelect},
      {8, &SessionGenerator::move},    {2, &SessionGenerator::transform},
      {3, &SessionGenerator::paint},   {4, &SessionGenerator::remove},
      {6, &SessionGenerator::arrange}, {3, &SessionGenerator::group},
      {1, &SessionGenerator::ungroup}, {2, &SessionGenerator::sibling},
      {9, &SessionGenerator::make},    {3, &SessionGenerator::release},
  };
  // The chooser weights add up to 74, and these add 27, so the roll is 0–100. Roll 20 passes draw
  // (14) and isolate (4), leaving 2, which is less than 10, so select is chosen. Roll 74 leaves 0
  // after all choosers and goes to palette. Only roll 100 reaches reopen.
  constexpr int kPalette = 12, kWait = 6, kUndo = 5, kRedo = 3, kReopen = 1;
  int total = kPalette + kWait + kUndo + kRedo + kReopen;
  for (const Choice& choice : choices) total += choice.weight;
  int roll = between(0, total - 1);
  for (const Choice& choice : choices) {
    if (roll < choice.weight) return (this->*choice.choose)(scene);
    roll -= choice.weight;
  }
  if ((roll -= kPalette) < 0) return palette(scene);
  if ((roll -= kWait) < 0) return wait();
  if ((roll -= kUndo) < 0) return {ActionKind::History, {"undo"}};
  if ((roll -= kRedo) < 0) return {ActionKind::History, {"redo"}};
  return reopen();
}

// Offered only when the current document has something to undo, and then 40% of the time.
bool SessionGenerator::wantsUndoRedoCheck(Host& host) {
  Document* document = host.documents().current();
  if (document == nullptr) return false;
  const UndoHistory* steps = host.documents().journal().history(*document);
  if (steps == nullptr || steps->undoable().empty()) return false;
  return chance(0.4);
}

// Out of 10 rolls, 1 gives no paint, 5 give a plain colour and 4 give a pattern swatch; with no
// swatches, a colour is used instead.
std::string SessionGenerator::paintWord(const Scene& scene) {
  const int roll = between(0, 9);
  if (roll == 0) return "none";
  if (roll < 6 || scene.swatches.empty()) return pick(kColours);
  return shellWord("pattern:" + pick(scene.swatches));
}

Action SessionGenerator::draw(const Scene& scene) {
  Action action;
  bool inEditArt = scene.insertionInEditArt;
  // A quarter of the time the drawing goes into a container, which is isolated first, and the
  // container's inEditArt flag decides the coordinate ranges.
  if (!scene.containers.empty() && chance(0.25)) {
    const Target& into = pick(scene.containers);
    action.lines.push_back("isolate " + into.ref);
    inEditArt = into.inEditArt;
  }
  // Live copies sit at the view's centre; the rest of the page is the user's.
  const int cx = inEditArt ? between(180, 220) : between(10, 390);
  const int cy = inEditArt ? between(130, 170) : between(10, 290);
  const int size = inEditArt ? between(2, 20) : between(5, 60);
  const std::string as = " as " + label("o");
  const int shape = between(0, 9);
  // Rolls 0–3 draw a rect, 4–5 an ellipse, 6–7 a path, and 8–9 a symbol instance, or a 5 by 5 rect
  // when no symbol is listed.
  if (shape < 4) {
    std::string line = "rect " + std::to_string(cx) + " " + std::to_string(cy) + " " +
                       std::to_string(size) + " " + std::to_string(between(2, size + 2)) +
                       " fill " + paintWord(scene);
    line += chance(0.7) ? " stroke none" : " stroke " + pick(kColours);
    action.lines.push_back(line + as);
  } else if (shape < 6) {
    action.lines.push_back("ellipse " + std::to_string(cx) + " " + std::to_string(cy) + " " +
                           std::to_string(size) + " " + std::to_string(between(1, size)) +
                           " fill " + paintWord(scene) + as);
  } else if (shape < 8) {
    std::string line = "path";
    // The path has 2 to 5 points, each within ±size of the centre, and is closed 60% of the time.
    const int points = between(2, 5);
    for (int i = 0; i < points; ++i) {
      line += " " + std::to_string(cx + between(-size, size)) + "," +
              std::to_string(cy + between(-size, size));
    }
    if (chance(0.6)) line += " closed";
    line += " fill " + paintWord(scene);
    action.lines.push_back(line + as);
  } else if (!scene.symbols.empty()) {
    action.lines.push_back("instance " + shellWord(pick(scene.symbols)) + " " + std::to_string(cx) +
                           " " + std::to_string(cy) + as);
  } else {
    action.lines.push_back("rect " + std::to_string(cx) + " " + std::to_string(cy) + " 5 5" + as);
  }
  return action;
}

Action SessionGenerator::isolate(const Scene& scene) {
  // With no containers, or 30% of the time otherwise, isolation is left.
  if (scene.containers.empty() || chance(0.3)) return {ActionKind::Edit, {"isolate none"}};
  return {ActionKind::Edit, {"isolate " + pick(scene.containers).ref}};
}

Action SessionGenerator::select(const Scene& scene) {
  const int roll = between(0, 9);
  // Roll 0 clears the selection, roll 1 selects all, rolls 2–7 use "select" and rolls 8–9 use
  // "select+".
  if (scene.objects.empty() || roll == 0) return {ActionKind::Edit, {"select none"}};
  if (roll == 1) return {ActionKind::Edit, {"select all"}};
  // Whole objects at the top level mostly, as the selection tool picks them.
  std::vector<Target> top;
  for (const Target& target : scene.objects) {
    if (!target.inGroup) top.push_back(target);
  }
  // Objects outside groups are preferred; 20% of the time, or when none exist, any object may be
  // chosen.
  const std::vector<Target>& from = top.empty() || chance(0.2) ? scene.objects : top;
  std::string line = roll < 8 ? "select " : "select+ ";
  line += pick(from).ref;
  if (chance(0.2)) line += " " + pick(from).ref;
  return {ActionKind::Edit, {line}};
}

Action SessionGenerator::directSelect(const Scene& scene) {
  std::vector<Target> inside;
  for (const Target& target : scene.objects) {
    if (target.inGroup) inside.push_back(target);
  }
  // With no object inside a group, this falls back to an ordinary select.
  if (inside.empty()) return select(scene);
  return {ActionKind::Edit, {"direct " + pick(inside).ref}};
}

Action SessionGenerator::move(const Scene& scene) {
  const std::string dx = std::to_string(between(-30, 30)), dy = std::to_string(between(-30, 30));
  // 30% of the time, or when nothing can be named, the move applies to "@sel".
  if (scene.objects.empty() || chance(0.3))
    return {ActionKind::Edit, {"move @sel " + dx + " " + dy}};
  return {ActionKind::Edit, {"move " + pick(scene.objects).ref + " " + dx + " " + dy}};
}

Action SessionGenerator::transform(const Scene& scene) {
  // With no nameable object, the action applies to "@sel".
  const std::string ref = scene.objects.empty() ? "@sel" : pick(scene.objects).ref;
  if (chance(0.5))
    return {ActionKind::Edit, {"rotate " + ref + " " + std::to_string(between(-90, 90))}};
  return {ActionKind::Edit,
          {"scale " + ref + " " + pick(std::vector<std::string>{"0.5", "1.5", "2"})}};
}

Action SessionGenerator::paint(const Scene& scene) {
  const std::string ref = scene.objects.empty() ? "@sel" : pick(scene.objects).ref;
  // The fill is painted 80% of the time and the stroke otherwise.
  return {ActionKind::Edit,
          {"paint " + ref + (chance(0.8) ? " fill " : " stroke ") + paintWord(scene)}};
}

Action SessionGenerator::remove(const Scene& scene) {
  if (scene.objects.empty() || chance(0.3)) return {ActionKind::Edit, {"delete @sel"}};
  // Live copies and what lies in them are what the plug-in must watch.
  std::vector<Target> interesting = scene.liveCopies;
  for (const Target& target : scene.objects) {
    if (target.inEditArt) interesting.push_back(target);
  }
  const std::vector<Target>& from =
      interesting.empty() || chance(0.5) ? scene.objects : interesting;
  return {ActionKind::Edit, {"delete " + pick(from).ref}};
}

Action SessionGenerator::arrange(const Scene& scene) {
  if (scene.objects.empty()) return draw(scene);
  const Target& what = pick(scene.objects);
  const int roll = between(0, 3);
  // Rolls 0 and 1 move the object to the top or bottom of a container when one exists; roll 2
  // moves it above another object, and otherwise it goes below. So roll 0 with no containers also
  // goes below.
  if (roll < 2 && !scene.containers.empty()) {
    // Into a live copy's edit art more often than anywhere else.
    std::vector<Target> edits;
    for (const Target& container : scene.containers) {
      // Containers whose role is EditArt are the edit arts of plug-in art; one of them is chosen
      // 60% of the time.
      if (container.art->role == ArtRole::EditArt) edits.push_back(container);
    }
    const Target& into = !edits.empty() && chance(0.6) ? pick(edits) : pick(scene.containers);
    return {ActionKind::Edit,
            {"arrange " + what.ref + (roll == 0 ? " into-top " : " into-bottom ") + into.ref}};
  }
  return {ActionKind::Edit,
          {"arrange " + what.ref + (roll == 2 ? " above " : " below ") + pick(scene.objects).ref}};
}

Action SessionGenerator::group(const Scene& scene) {
  if (scene.objects.empty()) return draw(scene);
  // Groups one object or, 70% of the time, two, and the second pick may repeat the first.
  std::string line = "group " + pick(scene.objects).ref;
  if (chance(0.7)) line += " " + pick(scene.objects).ref;
  return {ActionKind::Edit, {line + " as " + label("g")}};
}

Action SessionGenerator::ungroup(const Scene& scene) {
  // Containers include edit arts, so "ungroup" may name one; with no containers, this falls back
  // to select.
  if (scene.containers.empty()) return select(scene);
  return {ActionKind::Edit, {"ungroup " + pick(scene.containers).ref}};
}

Action SessionGenerator::sibling(const Scene& scene) {
  if (scene.objects.empty()) return draw(scene);
  std::vector<Target> inside;
  for (const Target& target : scene.objects) {
    if (target.inEditArt) inside.push_back(target);
  }
  // An object in edit art is preferred 70% of the time when there is one.
  const Target& what = !inside.empty() && chance(0.7) ? pick(inside) : pick(scene.objects);
  return {ActionKind::Edit, {"sibling " + what.ref + " as " + label("k")}};
}

Action SessionGenerator::make(const Scene& scene) {
  Action action;
  // 85% of the time a source is selected first, and a grouped source is direct-selected half of
  // those times; otherwise make acts on whatever is already selected.
  if (!scene.sources.empty() && chance(0.85)) {
    const Target& source = pick(scene.sources);
    action.lines.push_back((source.inGroup && chance(0.5) ? "direct " : "select ") + source.ref);
  }
  // The menu is used 70% of the time, and otherwise the palette's make button, optionally with alt
  // and shift.
  if (chance(0.7)) {
    action.lines.push_back("menu Object/Morvellan/Make");
  } else {
    std::string line = "click make";
    if (chance(0.3)) line += " alt";
    if (chance(0.2)) line += " shift";
    action.lines.push_back(line);
  }
  return action;
}

Action SessionGenerator::release(const Scene& scene) {
  Action action;
  // 80% of the time a live copy is selected first; otherwise release acts on the current
  // selection.
  if (!scene.liveCopies.empty() && chance(0.8)) {
    action.lines.push_back("select " + pick(scene.liveCopies).ref);
  }
  action.lines.push_back("menu Object/Morvellan/Release");
  return action;
}

// Out of 10 rolls: one gives an empty name, one a run of 60–80 'n's, one an existing swatch name
// and one an existing symbol name (when these exist); the rest give "Kept N", with labels_
// incremented each time.
std::string SessionGenerator::newName(const Scene& scene) {
  const int roll = between(0, 9);
  if (roll == 0) return "";
  if (roll == 1) return std::string(between(60, 80), 'n');
  if (roll == 2 && !scene.swatches.empty()) return pick(scene.swatches);
  if (roll == 3 && !scene.symbols.empty()) return pick(scene.symbols);
  return "Kept " + std::to_string(++labels_);
}

Action SessionGenerator::palette(const Scene& scene) {
  Action action;
  if (!scene.liveCopies.empty() && chance(0.7)) {
    const Target& liveCopy = pick(scene.liveCopies);
    // 20% of the time, when the live copy's edit art has a child, that first child is
    // direct-selected through its ref "<ref>/edit/0".
    if (chance(0.2) && liveCopy.art->editArt->firstChild != nullptr) {
      action.lines.push_back("direct " + liveCopy.ref + "/edit/0");
    } else {
      action.lines.push_back("select " + liveCopy.ref);
    }
  }
  // Rolls 0–11, where 10 and 11 fall to the default case.
  const int roll = between(0, 11);
  switch (roll) {
    case 0:
    case 1:
      action.lines.push_back(std::string("click ") + (roll == 0 ? "initial" : "current"));
      // A wait of 200–400 follows the click 70% of the time.
      if (chance(0.7)) action.lines.push_back("wait " + std::to_string(between(200, 400)));
      break;
    case 2:
      action.lines.push_back(std::string("double-click ") + (chance(0.5) ? "initial" : "current"));
      break;
    case 3:
      action.lines.push_back("click link");
      break;
    case 4:
      action.lines.push_back("click target");
      break;
    case 5:
      action.lines.push_back(std::string("click box") + (chance(0.4) ? " shift" : ""));
      break;
    case 6:
    case 7: {
      // The name dialog shows only for an enabled New button clicked without Alt; an answer
      // queued for a dialog that never shows would wait for the next one.
      if (chance(0.2)) {
        action.lines.push_back("click new alt");
        break;
      }
      // 30% of the time two answers are queued for one click.
      const int answers = chance(0.3) ? 2 : 1;
      for (int i = 0; i < answers; ++i) {
        // 15% of answers dismiss the dialog instead of typing a name.
        action.lines.push_back(chance(0.15) ? "answer dismiss"
                                            : "answer type 4 " + shellWord(newName(scene)));
      }
      action.lines.push_back("click new");
      break;
    }
    case 8:
      action.lines.push_back("palette-menu \"Show Clipped\"");
      break;
    case 9:
      action.lines.push_back("click make");
      break;
    default:
      action.lines.push_back(std::string("click ") + (chance(0.5) ? "initial" : "current"));
      break;
  }
  return action;
}

Action SessionGenerator::wait() {
  return {ActionKind::Edit, {"wait " + std::to_string(between(0, 400))}};
}

Action SessionGenerator::reopen() {
  // files_ rises on each call, so successive reopens save to saved1.mvd, saved2.mvd and so on,
  // inside the scratch folder placeholder.
  const std::string file =
      std::string(kScratchFolder) + "saved" + std::to_string(++files_) + ".mvd";
  // The Reopen kind makes the runner check that the opened document reads back as it was saved.
  return {ActionKind::Reopen, {"save " + file, "close", "open " + file}};
}

}  // namespace refhost::sessions
