#include "swatches/new_pattern_swatch.h"

#include "host_errors.h"
#include "plugin/error_report.h"
#include "plugin/globals.h"
#include "plugin/host_codes.h"
#include "plugin/suite_table.h"
#include "swatches/pattern_basics.h"
#include "swatches/pattern_name_text.h"

namespace morvellan {
namespace {

constexpr const char* kDefaultPatternName = "New Pattern";
constexpr DocumentHandle kCurrentDocument = 0;  // the swatch list of the current document
constexpr HostReal kFullScale = 100.0f;

// The placement of a new pattern swatch that has no swatch to take it from: unshifted, at full
// scale, unrotated, unreflected and unsheared.
HostColor defaultPatternColor() {
  HostColor color{};
  color.kind = HOST_COLOR_PATTERN;
  color.scale = HostPoint{kFullScale, kFullScale};
  suite::realMath->matrixSetIdentity(&color.transform);
  return color;
}

// The colour of the swatch that goes by the base name, or none; found tells whether it exists.
HostErr readBaseSwatchColor(const char* baseName, HostColor* color, bool* found) {
  *found = false;
  if (baseName == nullptr || baseName[0] == '\0') return HOST_NO_ERR;
  SwatchHandle swatch = 0;
  if (HostErr err = suite::swatchList->findSwatch(kCurrentDocument, baseName, &swatch)) return err;
  if (swatch == 0) return HOST_NO_ERR;
  *found = true;
  return suite::swatchList->getSwatchColor(swatch, color);
}

HostErr nameNewPattern(PatternHandle pattern, char* name) {
  const HostErr refusal = setPatternName(pattern, name);
  if (refusal == HOST_NO_ERR) return HOST_NO_ERR;
  showAlert(refusal == HOST_ERR_NAME_IN_USE ? kNameInUseAlert : kInvalidNameAlert);
  return kNameRefused;
}

// A swatch for the new pattern at the end of the list, with the placement of color when that is
// a pattern colour. A list that gives no swatch is no failure: the named pattern is there to be
// used. A list that fails to insert one is, as every other host failure. A colour that cannot be
// set takes the swatch away again.
HostErr addSwatchFor(PatternHandle pattern, HostColor color) {
  SwatchHandle swatch = 0;
  if (HostErr err = suite::swatchList->insertNthSwatch(kCurrentDocument, -1, &swatch)) return err;
  if (swatch == 0) return HOST_NO_ERR;
  if (color.kind != HOST_COLOR_PATTERN) color = defaultPatternColor();
  color.pattern = pattern;
  const HostErr result = suite::swatchList->setSwatchColor(swatch, &color);
  if (result != HOST_NO_ERR) suite::swatchList->removeSwatch(kCurrentDocument, swatch);
  return result;
}

}  // namespace

HostErr newPatternSwatch(PatternHandle source, const char* name, const char* baseName,
                         bool useBaseSwatch) {
  // A longer name is cut to what a name can hold, as the name dialog's field cuts what is typed
  // into it, rather than refused.
  char workingName[kNameLength];
  copyNameText(workingName, name);
  HostColor color{};
  color.kind = HOST_COLOR_NONE;
  bool baseFound = false;
  if (useBaseSwatch) {
    if (HostErr err = readBaseSwatchColor(baseName, &color, &baseFound)) return err;
  }
  if (workingName[0] == '\0') {
    copyNameText(workingName, baseFound ? baseName : kDefaultPatternName);
    if (HostErr err = makeUniquePatternName(workingName)) return err;
  }

  PatternHandle pattern = 0;
  if (HostErr err = suite::pattern->newPattern(&pattern)) return err;
  HostErr result = copyPatternArt(source, pattern);
  if (result == HOST_NO_ERR) result = nameNewPattern(pattern, workingName);
  if (result == HOST_NO_ERR) result = addSwatchFor(pattern, color);
  if (result != HOST_NO_ERR) suite::pattern->deletePattern(pattern);
  return result;
}

}  // namespace morvellan
