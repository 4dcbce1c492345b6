// "AI Swatch List Suite".
#include "ai_pattern.h"
#include "host/suites/art_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kCountSwatches{SWATCH_LIST_SUITE_NAME, "countSwatches"};
const CallSite kGetNthSwatch{SWATCH_LIST_SUITE_NAME, "getNthSwatch"};
const CallSite kFindSwatch{SWATCH_LIST_SUITE_NAME, "findSwatch"};
const CallSite kInsertNthSwatch{SWATCH_LIST_SUITE_NAME, "insertNthSwatch"};
const CallSite kRemoveSwatch{SWATCH_LIST_SUITE_NAME, "removeSwatch"};
const CallSite kGetSwatchColor{SWATCH_LIST_SUITE_NAME, "getSwatchColor"};
const CallSite kSetSwatchColor{SWATCH_LIST_SUITE_NAME, "setSwatchColor"};
const CallSite kGetSwatchName{SWATCH_LIST_SUITE_NAME, "getSwatchName"};
const CallSite kSetSwatchName{SWATCH_LIST_SUITE_NAME, "setSwatchName"};

// The document whose list is meant: a null handle is the current document.
Document& listOwner(Host& host, DocumentHandle document) {
  // A handle of 0 is shorthand for the current document, which every list call here accepts. Any
  // other handle is resolved by document().
  Documents& documents = host.documents();
  return document == 0 ? documents.requireCurrent() : documents.document(document);
}

HostErr HOST_API countSwatches(DocumentHandle document, int32_t* count) {
  return guardedCall(kCountSwatches, [&](Host& host) {
    int32_t& result = resultSlot(count);
    // The list size is narrowed to int32_t for the C interface.
    result = static_cast<int32_t>(listOwner(host, document).swatches.size());
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getNthSwatch(DocumentHandle document, int32_t index, SwatchHandle* swatch) {
  // The pointer is cleared before the guard, so any failure leaves it 0.
  if (swatch != nullptr) *swatch = 0;
  return guardedCall(kGetNthSwatch, [&](Host& host) {
    SwatchHandle& result = resultSlot(swatch);
    const auto& swatches = listOwner(host, document).swatches;
    // An out-of-range index returns HOST_ERR_BAD_PARAMETER without a misuse record. With 3
    // swatches, index 2 is the last and index 3 is rejected.
    if (index < 0 || static_cast<size_t>(index) >= swatches.size()) return HOST_ERR_BAD_PARAMETER;
    result = swatches[static_cast<size_t>(index)]->handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API findSwatch(DocumentHandle document, const char* name, SwatchHandle* swatch) {
  if (swatch != nullptr) *swatch = 0;
  return guardedCall(kFindSwatch, [&](Host& host) {
    SwatchHandle& result = resultSlot(swatch);
    const Swatch* found =
        host.documents().findSwatch(listOwner(host, document), requiredText(name, "name"));
    // A name that is not found is a success with handle 0, not an error, so callers must test for
    // 0.
    result = found != nullptr ? found->handle : 0;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API insertNthSwatch(DocumentHandle document, int32_t position, SwatchHandle* swatch) {
  if (swatch != nullptr) *swatch = 0;
  return guardedCall(kInsertNthSwatch, [&](Host& host) {
    SwatchHandle& result = resultSlot(swatch);
    // The position goes to insertSwatch unchecked, and insertSwatch decides how an out-of-range
    // position is handled.
    result = host.documents().insertSwatch(listOwner(host, document), position).handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API removeSwatch(DocumentHandle document, SwatchHandle swatch) {
  return guardedCall(kRemoveSwatch, [&](Host& host) {
    Document& owner = listOwner(host, document);
    // The swatch handle is resolved on its own and passed to removeSwatch together with the owner
    // document.
    host.documents().removeSwatch(owner, host.documents().swatch(swatch));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getSwatchColor(SwatchHandle swatch, HostColor* color) {
  return guardedCall(kGetSwatchColor, [&](Host& host) {
    HostColor& result = resultSlot(color);
    // The stored colour is returned through colorAsShown, not as it is stored.
    result = host.documents().colorAsShown(host.documents().swatch(swatch).color);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setSwatchColor(SwatchHandle swatch, const HostColor* color) {
  return guardedCall(kSetSwatchColor, [&](Host& host) {
    // A null colour is a misuse caught before the swatch lookup. An unacceptable colour is only a
    // bad parameter, checked after the handle resolves.
    if (color == nullptr) throw misuse("no colour");
    Swatch& target = host.documents().swatch(swatch);
    if (!host.documents().isAcceptableColor(*color)) return HOST_ERR_BAD_PARAMETER;
    host.documents().setSwatchColor(target, *color);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getSwatchName(SwatchHandle swatch, char* buffer, int32_t size) {
  return guardedCall(kGetSwatchName, [&](Host& host) {
    // The handle is resolved before copyOut checks the buffer. The name comes from swatchName and
    // is cut at a character boundary to fit size - 1 bytes.
    copyOut(host.documents().swatchName(host.documents().swatch(swatch)), buffer, size);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setSwatchName(SwatchHandle swatch, const char* name) {
  return guardedCall(kSetSwatchName, [&](Host& host) {
    // The name is passed as given; any checks on it are left to setSwatchName.
    host.documents().setSwatchName(host.documents().swatch(swatch), requiredText(name, "name"));
    return HOST_NO_ERR;
  });
}

// Positional initializer: the order must match the fields of SwatchListSuite.
const SwatchListSuite kSwatchListSuite{countSwatches,   getNthSwatch,  findSwatch,
                                       insertNthSwatch, removeSwatch,  getSwatchColor,
                                       setSwatchColor,  getSwatchName, setSwatchName};

}  // namespace

void registerSwatchListSuite(SuiteRegistry& registry) {
  registry.add(SWATCH_LIST_SUITE_NAME, SWATCH_LIST_SUITE_VERSION, &kSwatchListSuite);
}

}  // namespace refhost
