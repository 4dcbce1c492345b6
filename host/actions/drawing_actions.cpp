/*
 * Builds path outlines as lists of host segments and draws them as one operation. The style starts
 * from the host default and takes the chosen paint. The style and the segment count are checked
 * before any art exists, so a refusal changes nothing. The path is then built detached with its
 * segments, closedness and style, announced, inserted at the insertion point and selected alone.
 */
#include "host/actions/drawing_actions.h"

#include "host/core/host.h"
#include "host/core/host_error.h"
#include "host/document/documents.h"
#include "host/document/paint.h"
#include "host/plugins/edit_announcements.h"

namespace refhost {
namespace {

// How far the handles of a quarter ellipse reach, as a share of its radius.
constexpr HostReal kQuarterArc = 0.5522847498f;

// Both handles sit on the anchor and the corner flag is 1, so the edges on either side of it are
// straight.
HostPathSegment cornerAt(HostReal h, HostReal v) {
  return HostPathSegment{{h, v}, {h, v}, {h, v}, 1};
}

}  // namespace

std::vector<HostPathSegment> rectangleOutline(HostReal left, HostReal bottom, HostReal width,
                                              HostReal height) {
  // The corners run counter-clockwise from the bottom left with the vertical axis up. A negative
  // width or height mirrors the corners and so reverses the winding.
  return {cornerAt(left, bottom), cornerAt(left + width, bottom),
          cornerAt(left + width, bottom + height), cornerAt(left, bottom + height)};
}

std::vector<HostPathSegment> ellipseOutline(HostReal centerH, HostReal centerV, HostReal radiusH,
                                            HostReal radiusV) {
  // This is the handle reach along each axis. A radius of 100 gives handles 55.23 from each
  // anchor.
  const HostReal h = radiusH * kQuarterArc;
  const HostReal v = radiusV * kQuarterArc;
  // Counter-clockwise from the right, each anchor smooth with its handles along the tangent.
  return {
      {{centerH + radiusH, centerV},
       {centerH + radiusH, centerV - v},
       {centerH + radiusH, centerV + v},
       0},
      {{centerH, centerV + radiusV},
       {centerH + h, centerV + radiusV},
       {centerH - h, centerV + radiusV},
       0},
      {{centerH - radiusH, centerV},
       {centerH - radiusH, centerV + v},
       {centerH - radiusH, centerV - v},
       0},
      {{centerH, centerV - radiusV},
       {centerH - h, centerV - radiusV},
       {centerH + h, centerV - radiusV},
       0},
  };
}

std::vector<HostPathSegment> polylineOutline(const std::vector<HostPoint>& points) {
  std::vector<HostPathSegment> segments;
  // Each point becomes a straight corner; an empty list gives no segments.
  for (const HostPoint& point : points) segments.push_back(cornerAt(point.h, point.v));
  return segments;
}

void applyPaint(HostPathStyle& style, const PaintChoice& paint) {
  // A fill of kind HOST_COLOR_NONE is still stored but turns fill painting off. An unset fill
  // leaves both the colour and the flag as they were.
  if (paint.fill) {
    style.fill.color = *paint.fill;
    style.fillPaint = paint.fill->kind != HOST_COLOR_NONE;
  }
  if (paint.stroke) {
    style.stroke.color = *paint.stroke;
    style.strokePaint = paint.stroke->kind != HOST_COLOR_NONE;
  }
  // The width is taken as given here; drawPath checks it afterwards.
  if (paint.strokeWidth) style.stroke.width = *paint.strokeWidth;
}

Art& drawPath(Host& host, std::vector<HostPathSegment> segments, bool closed,
              const PaintChoice& paint) {
  Host::Operation operation(host, "Draw");
  Documents& documents = host.documents();
  Document& document = documents.requireCurrent();
  HostPathStyle style = defaultPathStyle();
  applyPaint(style, paint);
  // Writing !(width >= 0) also refuses NaN, which a plain width < 0 test would let through.
  if (!documents.isAcceptableColor(style.fill.color) ||
      !documents.isAcceptableColor(style.stroke.color) || !(style.stroke.width >= 0)) {
    throw HostError(HOST_ERR_BAD_PARAMETER, "the paint cannot be used");
  }
  // Too many segments are refused before the document is touched.
  if (segments.size() > PATH_SEGMENT_MAX) {
    throw HostError(HOST_ERR_BAD_PARAMETER, "a path has at most 32000 points");
  }
  const InsertionPoint point = documents.insertionPoint(document);
  Art& reference = documents.art(point.art);
  // This throws when a path cannot go at this placement, again before anything is made.
  documents.checkInsertion(ArtType::Path, reference, point.placement);
  // Built first, so that an edit art it goes into hears of the path as it is.
  ArtPtr drawn = documents.detachedArt(ArtType::Path);
  // The count is set before the segments are written from index 0 onward.
  documents.setSegmentCount(*drawn, segments.size());
  documents.setSegments(*drawn, 0, segments);
  documents.setClosed(*drawn, closed);
  documents.setStyle(*drawn, style);
  EditAnnouncements announcements(host);
  // The insertion is announced before the path goes into the document, and finish follows the
  // insertion.
  announcements.insertion(*drawn, point.placement, reference, true);
  Art& path = documents.insertDetached(std::move(drawn), point.placement, reference);
  announcements.finish();
  // Deselecting everything and then selecting the path as a whole leaves it as the only selection.
  documents.deselectAll(document);
  documents.selectWhole(path);
  return path;
}

}  // namespace refhost
