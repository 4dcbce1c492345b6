#include "livecopy/center_on_view.h"

#include "ai_document.h"
#include "art/select_tree.h"
#include "host_errors.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

// What the move takes along: the objects, their pattern fills and strokes, plug-in results, and
// the host's further bits for a plain move; line widths are scaled by 1, so kept.
constexpr int32_t kMoveOptions = 0x16F;

}  // namespace

HostErr centerOnView(ArtHandle art, bool selectContents) {
  if (selectContents) {
    if (HostErr err = selectTree(art, true, false)) return err;
  }
  HostPoint center{};
  if (HostErr err = suite::documentView->getDocumentViewCenter(&center)) return err;
  HostRect bounds{};
  if (HostErr err = suite::art->getArtBounds(art, &bounds)) return err;
  const HostMatrix move{1,
                        0,
                        0,
                        1,
                        center.h - (bounds.left + bounds.right) / 2,
                        center.v - (bounds.top + bounds.bottom) / 2};
  return suite::transformArt->transformArt(art, &move, 1.0f, kMoveOptions);
}

}  // namespace morvellan
