/*
 * Deletes a swatch within one named operation, then decides whether the pattern it painted with
 * goes too.
 */
#include "host/actions/swatch_actions.h"

#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/document/paint_usage.h"

namespace refhost {

void deleteSwatch(Host& host, Swatch& swatch) {
  Host::Operation operation(host, "Delete Swatch");
  Documents& documents = host.documents();
  Document& document = *swatch.document;
  // The pattern is found from the swatch's colour before removeSwatch, while the swatch can still
  // be read.
  const HostColor color = documents.colorAsShown(swatch.color);
  Pattern* pattern =
      color.kind == HOST_COLOR_PATTERN ? documents.findPattern(color.pattern) : nullptr;
  documents.removeSwatch(document, swatch);
  // Only a non-symbol pattern can go further. Other colours and symbols stop here.
  if (pattern == nullptr || pattern->symbol) return;
  // What still shows the pattern keeps it.
  if (documents.swatchShowing(document, pattern->handle) != nullptr) return;
  if (isPaintedWith(document, pattern->handle)) return;
  documents.deletePattern(*pattern);
}

}  // namespace refhost
