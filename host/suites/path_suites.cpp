// "AI Path Suite" and "AI Path Style Suite".
#include <algorithm>

#include "ai_paint_style.h"
#include "ai_path.h"
#include "host/document/paint.h"
#include "host/suites/art_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kGetSegmentCount{PATH_SUITE_NAME, "getPathSegmentCount"};
const CallSite kSetSegmentCount{PATH_SUITE_NAME, "setPathSegmentCount"};
const CallSite kGetSegments{PATH_SUITE_NAME, "getPathSegments"};
const CallSite kSetSegments{PATH_SUITE_NAME, "setPathSegments"};
const CallSite kGetClosed{PATH_SUITE_NAME, "getPathClosed"};
const CallSite kSetClosed{PATH_SUITE_NAME, "setPathClosed"};

// Resolves the handle through artOfType and asks for ArtType::Path.
Art& pathOf(Host& host, ArtHandle handle) {
  return artOfType(host, handle, ArtType::Path, "a path");
}

// The segments [index, index + count) of the path; a run outside them is a misuse.
const HostPathSegment* segmentRun(const Art& path, int16_t index, int16_t count,
                                  const void* buffer) {
  if (index < 0 || count < 0 ||
      static_cast<size_t>(index) + static_cast<size_t>(count) > path.segments.size()) {
    throw misuse("the run of segments lies outside the path");
  }
  if (count > 0 && buffer == nullptr) throw misuse("no place for the segments");
  return path.segments.data() + index;
}

HostErr HOST_API getPathSegmentCount(ArtHandle path, int16_t* count) {
  return guardedCall(kGetSegmentCount, [&](Host& host) {
    // The size is cast to int16_t; setPathSegmentCount caps the count at PATH_SEGMENT_MAX.
    resultSlot(count) = static_cast<int16_t>(pathOf(host, path).segments.size());
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setPathSegmentCount(ArtHandle path, int16_t count) {
  return guardedCall(kSetSegmentCount, [&](Host& host) {
    // A negative count throws a misuse, but a count above PATH_SEGMENT_MAX only returns
    // HOST_ERR_BAD_PARAMETER.
    if (count < 0) throw misuse("a negative segment count");
    if (count > PATH_SEGMENT_MAX) return HOST_ERR_BAD_PARAMETER;
    host.documents().setSegmentCount(pathOf(host, path), static_cast<size_t>(count));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getPathSegments(ArtHandle path, int16_t index, int16_t count,
                                 HostPathSegment* segments) {
  return guardedCall(kGetSegments, [&](Host& host) {
    const HostPathSegment* run = segmentRun(pathOf(host, path), index, count, segments);
    // Copies count segments starting at index into the caller's buffer.
    std::copy(run, run + count, segments);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setPathSegments(ArtHandle path, int16_t index, int16_t count,
                                 const HostPathSegment* segments) {
  return guardedCall(kSetSegments, [&](Host& host) {
    Art& target = pathOf(host, path);
    // Called only for its checks: the run must lie inside the existing segments, so
    // setPathSegments never grows a path; setPathSegmentCount has to grow it first.
    segmentRun(target, index, count, segments);
    // The caller's segments are copied into a vector, which is handed to setSegments along with
    // the start index.
    host.documents().setSegments(target, static_cast<size_t>(index),
                                 std::vector<HostPathSegment>(segments, segments + count));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getPathClosed(ArtHandle path, HostBool* closed) {
  return guardedCall(kGetClosed, [&](Host& host) {
    resultSlot(closed) = pathOf(host, path).closed ? 1 : 0;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setPathClosed(ArtHandle path, HostBool closed) {
  return guardedCall(kSetClosed, [&](Host& host) {
    host.documents().setClosed(pathOf(host, path), closed != 0);
    return HOST_NO_ERR;
  });
}

const PathSuite kPathSuite{getPathSegmentCount, setPathSegmentCount, getPathSegments,
                           setPathSegments,     getPathClosed,       setPathClosed};

const CallSite kGetPathStyle{PATH_STYLE_SUITE_NAME, "getPathStyle"};
const CallSite kSetPathStyle{PATH_STYLE_SUITE_NAME, "setPathStyle"};

// Accepts a Path or a CompoundPath; other art fails with HOST_ERR_BAD_PARAMETER rather than a
// misuse.
Art& styledOf(Host& host, ArtHandle handle) {
  Art& art = artOf(host, handle);
  if (art.type != ArtType::Path && art.type != ArtType::CompoundPath) {
    throw HostError(HOST_ERR_BAD_PARAMETER, "only paths have a path style");
  }
  return art;
}

HostErr HOST_API getPathStyle(ArtHandle art, HostPathStyle* style) {
  return guardedCall(kGetPathStyle, [&](Host& host) {
    HostPathStyle& result = resultSlot(style);
    result = host.documents().styleOf(styledOf(host, art));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setPathStyle(ArtHandle art, const HostPathStyle* style) {
  return guardedCall(kSetPathStyle, [&](Host& host) {
    // A null style is a misuse, but a bad color or width below returns HOST_ERR_BAD_PARAMETER and
    // changes nothing.
    if (style == nullptr) throw misuse("no style");
    Art& target = styledOf(host, art);
    const Documents& documents = host.documents();
    // Writing the width test as !(width >= 0) also rejects a NaN width.
    if (!documents.isAcceptableColor(style->fill.color) ||
        !documents.isAcceptableColor(style->stroke.color) || !(style->stroke.width >= 0)) {
      return HOST_ERR_BAD_PARAMETER;
    }
    host.documents().setStyle(target, *style);
    return HOST_NO_ERR;
  });
}

const PathStyleSuite kPathStyleSuite{getPathStyle, setPathStyle};

}  // namespace

void registerPathSuites(SuiteRegistry& registry) {
  // One call registers both the path suite and the path style suite.
  registry.add(PATH_SUITE_NAME, PATH_SUITE_VERSION, &kPathSuite);
  registry.add(PATH_STYLE_SUITE_NAME, PATH_STYLE_SUITE_VERSION, &kPathStyleSuite);
}

}  // namespace refhost
