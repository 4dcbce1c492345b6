// Editing objects named by references: grouping, clipping, painting, moving, deleting,
// arranging, copying, naming, labelling, and wrapping them in a sibling object.
#include <ostream>

#include "host/actions/editing_actions.h"
#include "host/cli/commands.h"
#include "host/cli/references.h"
#include "host/cli/shell.h"
#include "host/cli/shell_words.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_classes.h"

namespace refhost {
namespace {

// Class name the sibling command looks up in the plug-in class registry.
constexpr const char* kSiblingClassName = "RavoDire class";

// Commands that label what they make open their operation first: the label joins the step.
void labelIf(Shell& shell, Art& art, const DrawingOptions& options) {
  // Without "as LABEL", nothing is set.
  if (options.label) shell.host().documents().setLabel(art, *options.label);
}

// The objects named by words [1, end) and the options after them.
std::vector<Art*> objectsBeforeOptions(Shell& shell, const Shell::Words& words,
                                       DrawingOptions& options, const char* command) {
  // The option parser runs without the drawing flag. firstOption below 2 means no reference
  // precedes the options, and the usage is printed.
  options = parseDrawingOptions(shell.host(), words, 1, false);
  if (options.firstOption < 2) shell.usage(command);
  return shell.references().resolveAll(words, 1, options.firstOption);
}

// Objects followed by trailing numbers: "move REF... DX DY".
std::vector<Art*> objectsBeforeNumbers(Shell& shell, const Shell::Words& words, size_t numbers,
                                       const char* command) {
  // At least one reference must precede the numbers, so move needs 4 words or more, and rotate and
  // scale need 3. For example, "move a b 5 0" resolves words 1 and 2.
  if (words.size() < 2 + numbers) shell.usage(command);
  return shell.references().resolveAll(words, 1, words.size() - numbers);
}

void arrangeCommand(Shell& shell, const Shell::Words& words) {
  // The middle word picks the placement from the table below. An unknown word falls through to the
  // usage.
  if (words.size() != 4) shell.usage("arrange");
  static const std::pair<const char*, Placement> kPlacements[] = {
      {"above", Placement::Above},
      {"below", Placement::Below},
      {"into-top", Placement::InsideOnTop},
      {"into-bottom", Placement::InsideOnBottom},
  };
  for (const auto& [word, placement] : kPlacements) {
    if (words[2] == word) {
      References& references = shell.references();
      arrange(shell.host(), references.resolve(words[1]), placement, references.resolve(words[3]));
      return;
    }
  }
  shell.usage("arrange");
}

void siblingCommand(Shell& shell, const Shell::Words& words) {
  // The operation opens first, so the wrap and the label form one step. A missing class throws
  // before anything is wrapped.
  Host::Operation operation(shell.host(), "Sibling");
  DrawingOptions options;
  const std::vector<Art*> objects = objectsBeforeOptions(shell, words, options, "sibling");
  // The class is found by name, so it exists only once its plug-in has registered it, normally at
  // start-up.
  const PluginClass* sibling = shell.host().pluginClasses().findByName(kSiblingClassName);
  if (sibling == nullptr) {
    throw CommandError("no sibling plug-in has registered its class (is it installed? 'start'?)");
  }
  // The new plug-in art wraps the objects with the class's handle, then takes the label if one was
  // given.
  labelIf(shell, wrapInPluginArt(shell.host(), objects, sibling->handle), options);
}

}  // namespace

void addEditingCommands(Shell& shell) {
  using Words = Shell::Words;
  shell.add("group", "group REF... [as LABEL]", "group objects in place of the front-most",
            [&shell](const Words& words) {
              Host::Operation operation(shell.host(), "Group");
              DrawingOptions options;
              const auto objects = objectsBeforeOptions(shell, words, options, "group");
              // groupObjects answers the new group, which then takes the label.
              labelIf(shell, groupObjects(shell.host(), objects), options);
            });
  shell.add("ungroup", "ungroup REF", "put a group's objects in its place",
            [&shell](const Words& words) {
              if (words.size() != 2) shell.usage("ungroup");
              ungroup(shell.host(), shell.references().resolve(words[1]));
            });
  shell.add("clip", "clip REF... [as LABEL]",
            "make a clip group of the objects; the front-most is the mask",
            [&shell](const Words& words) {
              Host::Operation operation(shell.host(), "Clip");
              DrawingOptions options;
              const auto objects = objectsBeforeOptions(shell, words, options, "clip");
              // The front-most object becomes the mask, so at least one more object is needed for
              // it to clip.
              if (objects.size() < 2) throw CommandError("a clip group needs a mask and art");
              labelIf(shell, clipObjects(shell.host(), objects), options);
            });
  shell.add("paint", "paint REF fill|stroke PAINT", "paint the fill or stroke of an object",
            [&shell](const Words& words) {
              // The second word must be fill or stroke. The choice is passed as a bool, true for
              // fill.
              if (words.size() != 4 || (words[2] != "fill" && words[2] != "stroke")) {
                shell.usage("paint");
              }
              paintObjects(shell.host(), {&shell.references().resolve(words[1])},
                           words[2] == "fill", parsePaint(shell.host(), words[3]));
            });
  shell.add("move", "move REF... DX DY", "move objects", [&shell](const Words& words) {
    const auto objects = objectsBeforeNumbers(shell, words, 2, "move");
    // The last two words are the offsets. Every word before them names an object.
    moveObjects(shell.host(), objects, parseReal(words[words.size() - 2]), parseReal(words.back()));
  });
  shell.add("rotate", "rotate REF... DEG",
            "turn objects counter-clockwise about the centre of their bounds",
            [&shell](const Words& words) {
              const auto objects = objectsBeforeNumbers(shell, words, 1, "rotate");
              // The angle is the final word, in degrees.
              rotateObjects(shell.host(), objects, parseReal(words.back()));
            });
  shell.add("scale", "scale REF... F", "scale objects about the centre of their bounds",
            [&shell](const Words& words) {
              const auto objects = objectsBeforeNumbers(shell, words, 1, "scale");
              scaleObjects(shell.host(), objects, parseReal(words.back()));
            });
  shell.add("delete", "delete REF...", "delete objects", [&shell](const Words& words) {
    if (words.size() < 2) shell.usage("delete");
    // Every word after the command is a reference.
    deleteObjects(shell.host(), shell.references().resolveAll(words, 1, words.size()));
  });
  shell.add("arrange", "arrange REF above|below|into-top|into-bottom REF2",
            "move an object in the stacking order",
            [&shell](const Words& words) { arrangeCommand(shell, words); });
  shell.add("duplicate", "duplicate REF [as LABEL]", "copy an object just in front of it",
            [&shell](const Words& words) {
              Host::Operation operation(shell.host(), "Duplicate");
              DrawingOptions options;
              const auto objects = objectsBeforeOptions(shell, words, options, "duplicate");
              // The option parser lets "as LABEL" follow, but exactly one reference is allowed.
              if (objects.size() != 1) shell.usage("duplicate");
              labelIf(shell, duplicateObject(shell.host(), *objects.front()), options);
            });
  shell.add("name", "name REF TEXT", "name an object", [&shell](const Words& words) {
    if (words.size() != 3) shell.usage("name");
    renameObject(shell.host(), shell.references().resolve(words[1]), words[2]);
  });
  shell.add("reshape", "reshape REF N X Y",
            "drag anchor point N of a path (0 is the first) to X Y, its handles with it",
            [&shell](const Words& words) {
              if (words.size() != 5) shell.usage("reshape");
              // The point number is parsed signed and checked before the conversion to size_t.
              // That way -1 is refused instead of becoming a huge index.
              const int32_t point = parseInteger(words[2]);
              if (point < 0) throw std::invalid_argument("a point number is 0 or more");
              reshapePath(shell.host(), shell.references().resolve(words[1]),
                          static_cast<size_t>(point),
                          HostPoint{parseReal(words[3]), parseReal(words[4])});
            });
  shell.add("label", "label LABEL REF", "give an object a label for the rest of the session",
            [&shell](const Words& words) {
              if (words.size() != 3) shell.usage("label");
              // Labels an existing object outside any operation, after checkLabel has checked the
              // label word.
              shell.host().documents().setLabel(shell.references().resolve(words[2]),
                                                checkLabel(words[1]));
            });
  shell.add("sibling", "sibling REF... [as LABEL]",
            "make a sibling plug-in object whose edit art holds the objects",
            [&shell](const Words& words) { siblingCommand(shell, words); });
}

}  // namespace refhost
