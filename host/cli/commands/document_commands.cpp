// Documents, layers and the view.
#include <ostream>

#include "host/cli/commands.h"
#include "host/cli/shell.h"
#include "host/cli/shell_words.h"
#include "host/core/host.h"
#include "host/document/documents.h"

namespace refhost {
namespace {

// Exact name match over the document's layers. The first match wins, and no match is a
// CommandError.
Layer& layerNamed(Document& document, const std::string& name) {
  for (const auto& layer : document.layers) {
    if (layer->name == name) return *layer;
  }
  throw CommandError("no layer named '" + name + "'");
}

void newDocument(Shell& shell, const Shell::Words& words) {
  // Accepts either no size, which gives 612 by 792, or both width and height.
  if (words.size() != 1 && words.size() != 3) shell.usage("new");
  HostReal width = 612;
  HostReal height = 792;
  if (words.size() == 3) {
    width = parseReal(words[1]);
    height = parseReal(words[2]);
    // The negated comparisons refuse NaN as well as zero and negative sizes.
    if (!(width > 0) || !(height > 0)) throw CommandError("a page needs a width and a height");
  }
  Documents& documents = shell.host().documents();
  // The plug-ins hear of the new current document's selection at its end.
  Host::Operation operation(shell.host(), "New");
  // Numbered from the count of documents before this one is added. With two open, the new one is
  // "Untitled-3".
  Document& document = documents.create("Untitled-" + std::to_string(documents.all().size() + 1));
  document.width = width;
  document.height = height;
  // The view starts centred on the page. For 612 by 792 that is 306, 396.
  document.viewCenter = HostPoint{width / 2, height / 2};
}

// The subcommand and the word count must match. For example, add takes 3 words and lock takes 4.
// Anything else prints the usage.
void layerCommand(Shell& shell, const Shell::Words& words) {
  if (words.size() < 3) shell.usage("layer");
  Documents& documents = shell.host().documents();
  Document& document = shell.currentDocument();
  const std::string& what = words[1];
  Host::Operation operation(shell.host(), "Layers");
  if (what == "add" && words.size() == 3) {
    // The new layer is made current at once.
    documents.setCurrentLayer(documents.addLayer(document, words[2]));
  } else if (what == "use" && words.size() == 3) {
    documents.setCurrentLayer(layerNamed(document, words[2]));
  } else if (what == "lock" && words.size() == 4) {
    documents.setLayerLocked(layerNamed(document, words[2]), parseSwitch(words[3]));
  } else if (what == "hide" && words.size() == 4) {
    // "hide on" means not visible, so the switch is inverted.
    documents.setLayerVisible(layerNamed(document, words[2]), !parseSwitch(words[3]));
  } else {
    shell.usage("layer");
  }
}

}  // namespace

void addDocumentCommands(Shell& shell) {
  using Words = Shell::Words;
  shell.add("new", "new [<width> <height>]", "open a new document (a letter page by default)",
            [&shell](const Words& words) { newDocument(shell, words); });
  shell.add("close", "close", "close the current document", [&shell](const Words&) {
    Document& document = shell.currentDocument();
    Host::Operation operation(shell.host(), "Close");
    shell.host().documents().close(document);
  });
  shell.add("layer",
            "layer add <name> | layer use <name> | layer lock <name> on|off | "
            "layer hide <name> on|off",
            "add a layer in front (it becomes current), choose, lock or hide one",
            [&shell](const Words& words) { layerCommand(shell, words); });
  shell.add("view", "view <x> <y>", "centre the view on a point", [&shell](const Words& words) {
    if (words.size() != 3) shell.usage("view");
    // Sets the view centre directly, outside any operation.
    shell.currentDocument().viewCenter = HostPoint{parseReal(words[1]), parseReal(words[2])};
  });
}

}  // namespace refhost
