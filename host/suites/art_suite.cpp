// "AI Art Suite".
#include "ai_art.h"
#include "host/plugins/edit_announcements.h"
#include "host/suites/art_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kNewArt{ART_SUITE_NAME, "newArt"};
const CallSite kDisposeArt{ART_SUITE_NAME, "disposeArt"};
const CallSite kReorderArt{ART_SUITE_NAME, "reorderArt"};
const CallSite kDuplicateArt{ART_SUITE_NAME, "duplicateArt"};
const CallSite kGetParent{ART_SUITE_NAME, "getArtParent"};
const CallSite kGetFirstChild{ART_SUITE_NAME, "getArtFirstChild"};
const CallSite kGetLastChild{ART_SUITE_NAME, "getArtLastChild"};
const CallSite kGetSibling{ART_SUITE_NAME, "getArtSibling"};
const CallSite kGetPriorSibling{ART_SUITE_NAME, "getArtPriorSibling"};
const CallSite kGetType{ART_SUITE_NAME, "getArtType"};
const CallSite kGetUserAttr{ART_SUITE_NAME, "getArtUserAttr"};
const CallSite kSetUserAttr{ART_SUITE_NAME, "setArtUserAttr"};
const CallSite kGetName{ART_SUITE_NAME, "getArtName"};
const CallSite kSetName{ART_SUITE_NAME, "setArtName"};
const CallSite kGetDictionary{ART_SUITE_NAME, "getDictionary"};
const CallSite kHasDictionary{ART_SUITE_NAME, "hasDictionary"};
const CallSite kGetInsertionPoint{ART_SUITE_NAME, "getInsertionPoint"};
const CallSite kSetInsertionPoint{ART_SUITE_NAME, "setInsertionPoint"};
const CallSite kGetBounds{ART_SUITE_NAME, "getArtBounds"};
const CallSite kHasFill{ART_SUITE_NAME, "artHasFill"};
const CallSite kHasStroke{ART_SUITE_NAME, "artHasStroke"};

ArtHandle handleOf(const Art* art) {
  return art != nullptr ? art->handle : 0;
}

HostErr HOST_API newArt(int16_t type, int16_t placement, ArtHandle prep, ArtHandle* art) {
  if (art != nullptr) *art = 0;
  return guardedCall(kNewArt, [&](Host& host) {
    // The out slot is bound before the type checks, so its own checks run before anything in the
    // document is created.
    ArtHandle& result = resultSlot(art);
    // An out-of-range type is thrown as a misuse, while a symbol, which is a valid type, is
    // refused below with a plain error code that the caller can handle.
    if (!isArtType(type)) throw misuse("unknown art type");
    // Instances come from the symbol suite, which knows their symbol.
    if (type == ART_TYPE_SYMBOL) return HOST_ERR_BAD_PARAMETER;
    // The reference art comes from prep and placement together, and it is resolved before creation
    // so that a bad prep fails with no new art left behind.
    Art& reference = referenceFor(host, prep, placement);
    // The result is assigned only after newArt returns, so on any failure the caller keeps the 0
    // written before the guarded body ran.
    result = host.documents()
                 .newArt(static_cast<ArtType>(type), placementOf(placement), reference)
                 .handle;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API disposeArt(ArtHandle art) {
  return guardedCall(kDisposeArt, [&](Host& host) {
    // This is the first lookup, used only to decide whether the owning plug-in must be told before
    // the art goes.
    Art& doomed = artOf(host, art);
    // Plug-in art going tells its owner first; then it goes, whatever the owner did meanwhile.
    if (doomed.parent != nullptr && doomed.role == ArtRole::Child) announceDeparture(host, doomed);
    // The handle is resolved again instead of reusing doomed, because the owner's handling of the
    // announcement may have changed the document; deletion then goes by that later state.
    host.documents().deleteArt(artOf(host, art));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API reorderArt(ArtHandle art, int16_t placement, ArtHandle prep) {
  return guardedCall(kReorderArt, [&](Host& host) {
    Art& moved = artOf(host, art);
    // There is no out value here. The moved art is resolved before the reference, so an unknown
    // art handle is reported ahead of any problem with prep or placement.
    Art& reference = referenceFor(host, prep, placement);
    host.documents().reorderArt(moved, placementOf(placement), reference);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API duplicateArt(ArtHandle art, int16_t placement, ArtHandle prep, ArtHandle* copy) {
  // This is the same pattern as newArt: the copy handle reads 0 unless duplicateArt completes and
  // its handle is assigned.
  if (copy != nullptr) *copy = 0;
  return guardedCall(kDuplicateArt, [&](Host& host) {
    ArtHandle& result = resultSlot(copy);
    const Art& original = artOf(host, art);
    Art& reference = referenceFor(host, prep, placement);
    result = host.documents().duplicateArt(original, placementOf(placement), reference).handle;
    return HOST_NO_ERR;
  });
}

// This is shared by the five tree getters, where Step picks one link of the art (a parent, child
// or sibling pointer). Because handleOf turns a null link into 0, a missing neighbour is a success
// with handle 0, not an error. For example, getArtSibling on the last child returns HOST_NO_ERR
// with 0.
template <typename Step>
HostErr neighbour(const CallSite& site, ArtHandle art, ArtHandle* out, Step step) {
  if (out != nullptr) *out = 0;
  return guardedCall(site, [&](Host& host) {
    ArtHandle& result = resultSlot(out);
    result = handleOf(step(artOf(host, art)));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getArtParent(ArtHandle art, ArtHandle* parent) {
  return neighbour(kGetParent, art, parent, [](Art& a) { return a.parent; });
}
HostErr HOST_API getArtFirstChild(ArtHandle art, ArtHandle* child) {
  return neighbour(kGetFirstChild, art, child, [](Art& a) { return a.firstChild; });
}
HostErr HOST_API getArtLastChild(ArtHandle art, ArtHandle* child) {
  return neighbour(kGetLastChild, art, child, [](Art& a) { return a.lastChild; });
}
HostErr HOST_API getArtSibling(ArtHandle art, ArtHandle* sibling) {
  return neighbour(kGetSibling, art, sibling, [](Art& a) { return a.next; });
}
HostErr HOST_API getArtPriorSibling(ArtHandle art, ArtHandle* sibling) {
  return neighbour(kGetPriorSibling, art, sibling, [](Art& a) { return a.previous; });
}

HostErr HOST_API getArtType(ArtHandle art, int16_t* type) {
  return guardedCall(kGetType, [&](Host& host) {
    // Unlike the handle getters, this one does not clear the out value first. The enum is narrowed
    // to int16_t for the caller.
    resultSlot(type) = static_cast<int16_t>(artOf(host, art).type);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getArtUserAttr(ArtHandle art, int32_t mask, int32_t* attributes) {
  return guardedCall(kGetUserAttr, [&](Host& host) {
    // Only bits present in mask are reported. With a mask of just kArtSelected, the answer is
    // either 0 or kArtSelected, whatever other attributes the art has.
    resultSlot(attributes) =
        static_cast<int32_t>(host.documents().userAttributes(artOf(host, art)) & mask);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setArtUserAttr(ArtHandle art, int32_t mask, int32_t value) {
  return guardedCall(kSetUserAttr, [&](Host& host) {
    // bits names the attributes being changed, and set gives their new values. Both are widened to
    // unsigned so the bit operations below have no sign effects.
    auto bits = static_cast<uint32_t>(mask);
    auto set = static_cast<uint32_t>(value);
    // Making an object fully selected selects it; a deselected object is not fully selected.
    if ((bits & set & kArtFullySelected) != 0) {
      bits |= kArtSelected;
      set |= kArtSelected;
    }
    // Example: mask = kArtSelected with value 0 adds kArtFullySelected to bits and clears it in
    // set, so deselecting also drops full selection. This runs after the first rule, so when both
    // flags are masked and only full selection is set, the first rule has already added
    // kArtSelected and this one does not fire.
    if ((bits & kArtSelected) != 0 && (set & kArtSelected) == 0) {
      bits |= kArtFullySelected;
      set &= ~kArtFullySelected;
    }
    host.documents().setAttributes(artOf(host, art), bits, set);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getArtName(ArtHandle art, char* buffer, int32_t size) {
  return guardedCall(kGetName, [&](Host& host) {
    // copyOut writes the name into the caller's buffer of the given size.
    copyOut(artOf(host, art).name, buffer, size);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setArtName(ArtHandle art, const char* name) {
  return guardedCall(kSetName, [&](Host& host) {
    // requiredText rejects a missing name before the document is touched.
    host.documents().setName(artOf(host, art), requiredText(name, "name"));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getDictionary(ArtHandle art, DictionaryRef* dictionary) {
  if (dictionary != nullptr) *dictionary = 0;
  return guardedCall(kGetDictionary, [&](Host& host) {
    DictionaryRef& result = resultSlot(dictionary);
    ArtStore& store = host.documents().store();
    // The reference is recorded against the calling plug-in. The dictionary suite's release later
    // refuses a plug-in that does not hold it.
    result = store.refer(store.dictionaryOf(artOf(host, art)), host.callingPlugin());
    return HOST_NO_ERR;
  });
}

HostBool HOST_API hasDictionary(ArtHandle art) {
  return guardedQuestion(kHasDictionary, [&](Host& host) {
    const Art& found = artOf(host, art);
    // An art with no dictionary and an art whose dictionary has no entries both answer false.
    return found.dictionary && !found.dictionary->entries.empty();
  });
}

HostErr HOST_API getInsertionPoint(ArtHandle* art, int16_t* placement) {
  if (art != nullptr) *art = 0;
  return guardedCall(kGetInsertionPoint, [&](Host& host) {
    ArtHandle& result = resultSlot(art);
    // This needs a current document. The art out is required, but the placement out is optional
    // and is skipped when null.
    const InsertionPoint point = host.documents().insertionPoint(host.documents().requireCurrent());
    result = point.art;
    if (placement != nullptr) *placement = static_cast<int16_t>(point.placement);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setInsertionPoint(ArtHandle art, int16_t placement) {
  return guardedCall(kSetInsertionPoint, [&](Host& host) {
    // The art and placement are both resolved before the current document's insertion point
    // changes.
    host.documents().setInsertionPoint(host.documents().requireCurrent(), artOf(host, art),
                                       placementOf(placement));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getArtBounds(ArtHandle art, HostRect* bounds) {
  return guardedCall(kGetBounds, [&](Host& host) {
    HostRect& result = resultSlot(bounds);
    result = host.documents().bounds(artOf(host, art));
    return HOST_NO_ERR;
  });
}

// Paths and compound paths paint what their style paints; other art paints nothing itself.
bool paints(const Art& art, HostBool HostPathStyle::*painted) {
  // The pointer-to-member picks fillPaint or strokePaint, so one check serves both questions. For
  // example, a group answers false even if its style's fillPaint is nonzero.
  return (art.type == ArtType::Path || art.type == ArtType::CompoundPath) &&
         art.style.*painted != 0;
}

HostBool HOST_API artHasFill(ArtHandle art) {
  return guardedQuestion(
      kHasFill, [&](Host& host) { return paints(artOf(host, art), &HostPathStyle::fillPaint); });
}

HostBool HOST_API artHasStroke(ArtHandle art) {
  return guardedQuestion(kHasStroke, [&](Host& host) {
    return paints(artOf(host, art), &HostPathStyle::strokePaint);
  });
}

// The initialiser is positional, so this order must match the member order of ArtSuite.
const ArtSuite kArtSuite{
    newArt,           disposeArt,        reorderArt,        duplicateArt,       getArtParent,
    getArtFirstChild, getArtLastChild,   getArtSibling,     getArtPriorSibling, getArtType,
    getArtUserAttr,   setArtUserAttr,    getArtName,        setArtName,         getDictionary,
    hasDictionary,    getInsertionPoint, setInsertionPoint, getArtBounds,       artHasFill,
    artHasStroke};

}  // namespace

void registerArtSuite(SuiteRegistry& registry) {
  registry.add(ART_SUITE_NAME, ART_SUITE_VERSION, &kArtSuite);
}

}  // namespace refhost
