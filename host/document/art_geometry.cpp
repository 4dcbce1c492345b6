/*
 * Walks art trees with explicit stacks, both to measure their bounds on the page and to apply a
 * matrix to them. Bounds follow groups, the result art of plug-in art and symbol definitions,
 * carrying the combined instance matrix and a symbol depth capped by kMaxSymbolNesting.
 * Transformation visits children, edit art and, when asked, result art, and changes segments,
 * instance matrices, pattern placements and stroke widths.
 */
#include "host/document/art_geometry.h"

#include <vector>

#include "host/document/art.h"
#include "host/document/documents.h"
#include "host/document/geometry.h"

namespace refhost {
namespace {

struct Frame {
  const Art* art;
  HostMatrix matrix;  // from the art's coordinates to the page
  // How many symbol instances were entered to reach this art; checked against kMaxSymbolNesting.
  int symbolDepth;
};

// True when any direct child carries the clip mask bit.
bool hasClipMasks(const Art& group) {
  for (const Art* child = group.firstChild; child != nullptr; child = child->next) {
    if ((child->attributes & kArtClipMask) != 0) return true;
  }
  return false;
}

}  // namespace

HostRect artBounds(const Art& root, const Documents& documents) {
  geometry::BoundsBuilder bounds;
  // Iterative: trees may be deeper than the stack.
  std::vector<Frame> pending{{&root, geometry::identity(), 0}};
  while (!pending.empty()) {
    const Frame frame = pending.back();
    pending.pop_back();
    const Art& art = *frame.art;
    switch (art.type) {
      case ArtType::Path:
        for (const HostPathSegment& segment : art.segments) {
          // Handles count as well as anchors, so a curve's box may reach beyond the curve itself.
          bounds.add(geometry::apply(frame.matrix, segment.p));
          bounds.add(geometry::apply(frame.matrix, segment.in));
          bounds.add(geometry::apply(frame.matrix, segment.out));
        }
        break;
      case ArtType::Group:
      case ArtType::CompoundPath: {
        // A clipped group that has no clip mask child falls back to counting all of its children.
        const bool masksOnly = art.clipped && hasClipMasks(art);
        for (const Art* child = art.firstChild; child != nullptr; child = child->next) {
          if (!masksOnly || (child->attributes & kArtClipMask) != 0) {
            pending.push_back({child, frame.matrix, frame.symbolDepth});
          }
        }
        break;
      }
      case ArtType::PluginArt:
        if (art.resultArt)
          pending.push_back({art.resultArt.get(), frame.matrix, frame.symbolDepth});
        break;
      case ArtType::SymbolInstance: {
        const Pattern* symbol = documents.findPattern(art.symbol);
        if (symbol != nullptr && symbol->art && frame.symbolDepth < kMaxSymbolNesting) {
          // The instance matrix is combined with the outer one so that the definition's points
          // land on the page; entering adds one level of depth.
          pending.push_back({symbol->art.get(), geometry::concat(art.matrix, frame.matrix),
                             frame.symbolDepth + 1});
        }
        break;
      }
      default:
        break;
    }
  }
  return bounds.result();
}

void transformArt(Art& root, const HostMatrix& matrix, const TransformOptions& options) {
  auto movePattern = [&](HostBool painted, HostColor& color, bool wanted) {
    // Only a painted pattern colour moves, and only when the option for that paint is set.
    if (wanted && painted != 0 && color.kind == HOST_COLOR_PATTERN) {
      color.transform = geometry::concat(color.transform, matrix);
    }
  };
  std::vector<Art*> pending{&root};
  while (!pending.empty()) {
    Art& art = *pending.back();
    pending.pop_back();
    if (options.objects) {
      for (HostPathSegment& segment : art.segments) {
        segment.p = geometry::apply(matrix, segment.p);
        segment.in = geometry::apply(matrix, segment.in);
        segment.out = geometry::apply(matrix, segment.out);
      }
      // The instance matrix moves with the geometry; the symbol definition itself is left as it
      // is.
      if (art.type == ArtType::SymbolInstance) art.matrix = geometry::concat(art.matrix, matrix);
    }
    movePattern(art.style.fillPaint, art.style.fill.color, options.fillPatterns);
    movePattern(art.style.strokePaint, art.style.stroke.color, options.strokePatterns);
    // Stroke widths scale on every visited object, even when objects is false.
    art.style.stroke.width *= options.lineScale;
    // Edit art is always visited; result art only when options.resultArt is set.
    if (art.editArt) pending.push_back(art.editArt.get());
    if (art.resultArt && options.resultArt) pending.push_back(art.resultArt.get());
    for (Art* child = art.firstChild; child != nullptr; child = child->next) {
      pending.push_back(child);
    }
  }
}

}  // namespace refhost
