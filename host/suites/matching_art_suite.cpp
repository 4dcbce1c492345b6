// "AI Matching Art Suite".
#include <algorithm>
#include <vector>

#include "ai_matching_art.h"
#include "host/suites/art_handles.h"
#include "host/suites/md_memory.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kGetMatchingArt{MATCHING_ART_SUITE_NAME, "getMatchingArt"};
const CallSite kGetSelectedArt{MATCHING_ART_SUITE_NAME, "getSelectedArt"};

// Hands the art found to the caller as a list in host memory (null when there is none).
void handOut(Host& host, const std::vector<ArtHandle>& found, ArtHandle** matches,
             int32_t* matchCount) {
  // Both outputs are bound through resultSlot before anything is written, so list and count refer
  // straight into the caller's variables.
  ArtHandle*& list = resultSlot(matches);
  int32_t& count = resultSlot(matchCount);
  // The list starts as null, so an empty result hands back a null list with a count of 0 and
  // allocates nothing.
  list = nullptr;
  count = static_cast<int32_t>(found.size());
  if (found.empty()) return;
  // The block is zeroed and booked to the calling plug-in, which gives it back through the
  // MdMemory suite; three handles, for example, take 3 * sizeof(ArtHandle) bytes.
  list = static_cast<ArtHandle*>(handOutMemory(host, found.size() * sizeof(ArtHandle), "art list"));
  std::copy(found.begin(), found.end(), list);
}

// Whether only selected art (or art that reads as selected) can answer the request.
bool asksForSelected(const MatchingArtSpec& spec) {
  // True only when the spec both looks at the kArtSelected bit (whichAttributes) and wants it set
  // (attributes); a spec that looks at the bit but wants it clear asks for unselected art and
  // gives false.
  return (static_cast<uint32_t>(spec.whichAttributes) & static_cast<uint32_t>(spec.attributes) &
          kArtSelected) != 0;
}

// Visits every art of the current document through forEachInDocument and keeps, in visiting order,
// the handle of each art for which match returns true.
template <typename Match>
std::vector<ArtHandle> artOfDocument(Host& host, Match&& match) {
  std::vector<ArtHandle> found;
  Documents& documents = host.documents();
  documents.forEachInDocument(documents.requireCurrent(), [&](Art& art) {
    if (match(art)) found.push_back(art.handle);
  });
  return found;
}

HostErr HOST_API getMatchingArt(const MatchingArtSpec* specs, int16_t count, ArtHandle** matches,
                                int32_t* matchCount) {
  // The outputs are cleared before guardedCall, so the caller sees a null list and a count of 0
  // even when the call fails.
  if (matches != nullptr) *matches = nullptr;
  if (matchCount != nullptr) *matchCount = 0;
  return guardedCall(kGetMatchingArt, [&](Host& host) {
    // resultSlot is called on both outputs first, so a problem with them surfaces before any spec
    // or art is read.
    resultSlot(matches);
    resultSlot(matchCount);
    // A count of 0 with null specs is allowed and matches nothing; a negative count, or a positive
    // one with no specs, is a misuse.
    if (count < 0 || (count > 0 && specs == nullptr)) throw misuse("no kinds of art asked for");
    const std::vector<MatchingArtSpec> wanted(specs, specs + count);
    Documents& documents = host.documents();
    Document& document = documents.requireCurrent();
    // An art matches when any spec has its type and agrees on the bits in whichAttributes; other
    // bits are ignored, so a spec with whichAttributes 0 matches every art of that type.
    auto matching = [&](const Art& art) {
      // The user attributes are read once per art, not once per spec.
      const uint32_t attributes = documents.userAttributes(art);
      return std::any_of(wanted.begin(), wanted.end(), [&](const MatchingArtSpec& spec) {
        const auto which = static_cast<uint32_t>(spec.whichAttributes);
        return static_cast<int16_t>(art.type) == spec.type &&
               (attributes & which) == (static_cast<uint32_t>(spec.attributes) & which);
      });
    };
    std::vector<ArtHandle> found;
    // The selection shortcut holds only when every spec asks for selected art; one spec that does
    // not forces a walk of the whole document. The empty check is needed because all_of is true on
    // an empty list.
    if (!wanted.empty() && std::all_of(wanted.begin(), wanted.end(), asksForSelected)) {
      // Only selected art can match: the selection, not the document, is looked through.
      for (const Art* art : documents.selectionAsRead(document)) {
        if (matching(*art)) found.push_back(art->handle);
      }
    } else {
      // The walk applies the same matching rule to every art of the current document.
      found = artOfDocument(host, matching);
    }
    handOut(host, found, matches, matchCount);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getSelectedArt(ArtHandle** matches, int32_t* matchCount) {
  if (matches != nullptr) *matches = nullptr;
  if (matchCount != nullptr) *matchCount = 0;
  return guardedCall(kGetSelectedArt, [&](Host& host) {
    resultSlot(matches);
    resultSlot(matchCount);
    Documents& documents = host.documents();
    std::vector<ArtHandle> found;
    // Every art the selection reads as holding is handed out, with no filter.
    for (const Art* art : documents.selectionAsRead(documents.requireCurrent())) {
      found.push_back(art->handle);
    }
    handOut(host, found, matches, matchCount);
    return HOST_NO_ERR;
  });
}

// Positional initialisation: the two calls must stay in the order of the MatchingArtSuite fields.
const MatchingArtSuite kMatchingArtSuite{getMatchingArt, getSelectedArt};

}  // namespace

void registerMatchingArtSuite(SuiteRegistry& registry) {
  registry.add(MATCHING_ART_SUITE_NAME, MATCHING_ART_SUITE_VERSION, &kMatchingArtSuite);
}

}  // namespace refhost
