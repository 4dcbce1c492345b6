// Patterns, symbols, instances and the swatch list.
#include <ostream>

#include "host/actions/definition_actions.h"
#include "host/actions/swatch_actions.h"
#include "host/cli/commands.h"
#include "host/cli/references.h"
#include "host/cli/shell.h"
#include "host/cli/shell_words.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/report/document_dump.h"

namespace refhost {
namespace {

// "pattern NAME from REF..." and "symbol NAME from REF...".
std::vector<Art*> sourceObjects(Shell& shell, const Shell::Words& words, const char* command) {
  // Implements the commands for patterns, symbols, symbol instances and swatches. pattern and
  // symbol resolve the REF words after "from" into objects and pass them, with NAME, to
  // definePattern or defineSymbol. instance looks up a symbol by name in the current document and
  // places it at a point, inside a "Place Symbol" host operation. The listing commands walk the
  // current document's patterns or swatches in stored order. Swatch deletion finds a swatch by its
  // shown name and hands it to deleteSwatch.
  if (words.size() < 4 || words[2] != "from") shell.usage(command);
  // References from the fourth word to the end are resolved; this check already guarantees at
  // least one.
  return shell.references().resolveAll(words, 3, words.size());
}

void instanceCommand(Shell& shell, const Shell::Words& words) {
  // The operation is opened first, so parsing, lookup, placement and labelling all happen while it
  // is open, and it lasts until the function returns.
  Host::Operation operation(shell.host(), "Place Symbol");
  const DrawingOptions options = parseDrawingOptions(shell.host(), words, 1, false);
  // firstOption is 2 when only SYMBOL comes before the options and 4 when X and Y do; "instance
  // Star 10 20" centres on (10, 20), and any other count goes to usage.
  if (options.firstOption != 2 && options.firstOption != 4) shell.usage("instance");
  Documents& documents = shell.host().documents();
  Document& document = shell.currentDocument();
  Pattern* symbol = documents.findPatternNamed(document, words[1], true);
  if (symbol == nullptr) throw CommandError("no symbol named '" + words[1] + "'");
  const HostPoint centre = options.firstOption == 4
                               ? HostPoint{parseReal(words[2]), parseReal(words[3])}
                               : document.viewCenter;
  Art& instance = placeInstance(shell.host(), *symbol, centre);
  // The label is set after placement, and only when "as LABEL" was given.
  if (options.label) documents.setLabel(instance, *options.label);
}

void listPatterns(Shell& shell, bool symbols) {
  Documents& documents = shell.host().documents();
  Document& document = shell.currentDocument();
  for (const auto& pattern : document.patterns) {
    if (pattern->symbol != symbols) continue;
    // Privacy is judged differently: a symbol by its listed flag, a pattern by whether any swatch
    // shows its handle.
    const bool private_ =
        symbols ? !pattern->listed : documents.swatchShowing(document, pattern->handle) == nullptr;
    shell.out() << "\"" << pattern->name << "\"" << (private_ ? " (private)" : "") << "\n";
  }
}

// "swatch delete NAME": the swatch of the list that goes by the name, as the panel shows it.
void swatchCommand(Shell& shell, const Shell::Words& words) {
  if (words.size() != 3 || words[1] != "delete") shell.usage("swatch");
  Documents& documents = shell.host().documents();
  // The swatch is found by name in the current document's list, as the panel names it.
  Swatch* swatch = documents.findSwatch(shell.currentDocument(), words[2]);
  if (swatch == nullptr) throw CommandError("no swatch named '" + words[2] + "'");
  deleteSwatch(shell.host(), *swatch);
}

void listSwatches(Shell& shell) {
  Documents& documents = shell.host().documents();
  for (const auto& swatch : shell.currentDocument().swatches) {
    // Names are bytes, not always UTF-8: what JSON cannot hold shows as U+FFFD.
    shell.out() << "\"" << documents.swatchName(*swatch) << "\" "
                << colorJson(documents, swatch->color)
                       .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                << "\n";
  }
}

}  // namespace

void addPatternCommands(Shell& shell) {
  using Words = Shell::Words;
  shell.add("pattern", "pattern NAME from REF...",
            "make a pattern and its swatch from copies of the objects",
            [&shell](const Words& words) {
              // With fewer than two words the name is empty, and sourceObjects sends the command
              // to usage anyway, because it needs at least four words.
              definePattern(shell.host(), words.size() > 1 ? words[1] : "",
                            sourceObjects(shell, words, "pattern"));
            });
  shell.add("symbol", "symbol NAME from REF...", "make a symbol from copies of the objects",
            [&shell](const Words& words) {
              defineSymbol(shell.host(), words.size() > 1 ? words[1] : "",
                           sourceObjects(shell, words, "symbol"));
            });
  shell.add("instance", "instance SYMBOL [X Y] [as LABEL]",
            "place an instance of a symbol, centred on the point (the view's centre by default)",
            [&shell](const Words& words) { instanceCommand(shell, words); });
  shell.add("swatch", "swatch delete NAME",
            "delete a swatch as the swatches panel does; its pattern goes with it unless "
            "another swatch or painted art still shows it",
            [&shell](const Words& words) { swatchCommand(shell, words); });
  shell.add("swatches", "swatches", "list the swatches with their colours",
            [&shell](const Words&) { listSwatches(shell); });
  shell.add("patterns", "patterns", "list the patterns; those without a swatch are private",
            [&shell](const Words&) { listPatterns(shell, false); });
  shell.add("symbols", "symbols", "list the symbols; unlisted ones are private",
            [&shell](const Words&) { listPatterns(shell, true); });
}

}  // namespace refhost
