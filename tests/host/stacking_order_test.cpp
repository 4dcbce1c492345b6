// The stacking order of objects named in any order: what grouping, clipping and definitions made
// from named objects keep, whatever order a script names them in.
#include "host/document/stacking_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/core/host.h"
#include "host/document/documents.h"
#include "tests/fixtures/document_consistency.h"

namespace refhost::testing {
namespace {

TEST(StackingOrderTest, ObjectsComeFrontToBackAcrossLayersTreesAndPluginArt) {
  Host host{{}};
  Documents& documents = host.documents();
  Document& document = documents.create("Untitled-1");
  Art& back = *document.layers[0]->group;
  documents.addLayer(document, "Front");
  Art& front = *document.layers[0]->group;

  // Each new object goes behind those made before it in its container.
  auto make = [&](ArtType type, Art& container) -> Art& {
    return documents.newArt(type, Placement::InsideOnBottom, container);
  };
  Art& onTop = make(ArtType::Path, front);
  Art& group = make(ArtType::Group, back);
  Art& inGroup = make(ArtType::Path, group);
  Art& behindInGroup = make(ArtType::Path, group);
  Art& plugin = make(ArtType::PluginArt, back);
  Art& edited = make(ArtType::Path, *plugin.editArt);
  Art& drawn = make(ArtType::Path, *plugin.resultArt);
  Art& atTheBack = make(ArtType::Path, back);
  Art& kept = make(ArtType::Path, back);
  documents.moveArtToEntry(documents.documentDictionary(document), "kept", kept);

  const std::vector<Art*> expected{&onTop,  &group, &inGroup,   &behindInGroup, &plugin,
                                   &edited, &drawn, &atTheBack, &kept};
  // The selection's document order agrees wherever it looks.
  std::vector<Art*> visited;
  documents.forEachInDocument(document, [&](Art& art) {
    if (std::find(expected.begin(), expected.end(), &art) != expected.end()) {
      visited.push_back(&art);
    }
  });
  std::vector<Art*> inLayers = expected;
  std::erase(inLayers, &drawn);
  std::erase(inLayers, &kept);
  EXPECT_EQ(visited, inLayers);

  const std::vector<std::vector<Art*>> orders{
      expected,
      {&kept, &atTheBack, &drawn, &edited, &plugin, &behindInGroup, &inGroup, &group, &onTop},
      {&inGroup, &kept, &onTop, &drawn, &group, &atTheBack, &behindInGroup, &edited, &plugin},
  };
  for (const auto& order : orders) EXPECT_EQ(inStackingOrder(order), expected);
  EXPECT_EQ(inStackingOrder({&atTheBack, &onTop, &atTheBack}),
            (std::vector<Art*>{&onTop, &atTheBack}))
      << "each object once";
  expectConsistentDocuments(host);
}

}  // namespace
}  // namespace refhost::testing
