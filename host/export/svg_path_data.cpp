#include "host/export/svg_path_data.h"

#include <algorithm>

#include "host/document/art.h"
#include "host/export/svg_numbers.h"

namespace refhost::svg {
namespace {

bool samePoint(HostPoint a, HostPoint b) {
  return a.h == b.h && a.v == b.v;
}

void appendPoint(std::string& out, HostPoint point) {
  appendNumber(out, point.h);
  out += ' ';
  appendNumber(out, point.v);
}

// A cubic whose handles lie on its anchors is the straight line between them; writing it as
// one keeps the data short and readable.
void appendCurve(std::string& out, const HostPathSegment& from, const HostPathSegment& to) {
  if (samePoint(from.out, from.p) && samePoint(to.in, to.p)) {
    out += " L";
    appendPoint(out, to.p);
    return;
  }
  out += " C";
  appendPoint(out, from.out);
  out += ' ';
  appendPoint(out, to.in);
  out += ' ';
  appendPoint(out, to.p);
}

bool isDrawable(const HostPathSegment& segment) {
  return isFinite(segment.p) && isFinite(segment.in) && isFinite(segment.out);
}

// Appends one sub-path to the data gathered so far.
void appendSubPath(std::string& out, const Art& path) {
  const auto& segments = path.segments;
  if (segments.empty() ||
      !std::all_of(segments.begin(), segments.end(),
                   [](const HostPathSegment& segment) { return isDrawable(segment); })) {
    return;
  }
  if (!out.empty()) out += ' ';
  out += 'M';
  appendPoint(out, segments.front().p);
  for (size_t i = 1; i < segments.size(); ++i) appendCurve(out, segments[i - 1], segments[i]);
  if (path.closed) {
    // The closing line needs no command of its own; a closing curve does.
    const HostPathSegment& last = segments.back();
    const HostPathSegment& first = segments.front();
    if (!(samePoint(last.out, last.p) && samePoint(first.in, first.p)))
      appendCurve(out, last, first);
    out += " Z";
  }
}

}  // namespace

std::string pathData(const Art& path) {
  std::string out;
  appendSubPath(out, path);
  return out;
}

std::string compoundPathData(const Art& compoundPath) {
  std::string out;
  for (const Art* child = compoundPath.firstChild; child != nullptr; child = child->next) {
    if (child->type == ArtType::Path && (child->attributes & kArtHidden) == 0) {
      appendSubPath(out, *child);
    }
  }
  return out;
}

}  // namespace refhost::svg
