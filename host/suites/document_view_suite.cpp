// "AI Document View Suite".
#include <cmath>

#include "ai_document.h"
#include "host/document/documents.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kGetViewCenter{DOCUMENT_VIEW_SUITE_NAME, "getDocumentViewCenter"};
const CallSite kSetViewCenter{DOCUMENT_VIEW_SUITE_NAME, "setDocumentViewCenter"};

HostErr HOST_API getDocumentViewCenter(HostPoint* center) {
  return guardedCall(kGetViewCenter, [&](Host& host) {
    HostPoint& result = resultSlot(center);
    // This needs a current document. The stored centre is copied out as it is.
    result = host.documents().requireCurrent().viewCenter;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setDocumentViewCenter(const HostPoint* center) {
  return guardedCall(kSetViewCenter, [&](Host& host) {
    // A null point is a misuse and is checked before the current document. Non-finite values come
    // afterwards, as a plain BAD_PARAMETER.
    if (center == nullptr) throw misuse("no point");
    Document& document = host.documents().requireCurrent();
    // A NaN or infinite value in either coordinate is refused, and the view centre keeps its old
    // value.
    if (!std::isfinite(center->h) || !std::isfinite(center->v)) return HOST_ERR_BAD_PARAMETER;
    document.viewCenter = *center;
    return HOST_NO_ERR;
  });
}

const DocumentViewSuite kDocumentViewSuite{getDocumentViewCenter, setDocumentViewCenter};

}  // namespace

void registerDocumentViewSuite(SuiteRegistry& registry) {
  registry.add(DOCUMENT_VIEW_SUITE_NAME, DOCUMENT_VIEW_SUITE_VERSION, &kDocumentViewSuite);
}

}  // namespace refhost
