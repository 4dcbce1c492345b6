// The plug-in's art walk and the host's bounds against the size of the tree: both must cost the
// same per object at every size.
#include <benchmark/benchmark.h>

#include <cstring>

#include "ai_art.h"
#include "art/select_tree.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace refhost {
namespace {

// A host with one document whose layer holds `count` four-point paths in groups of 100, and the
// plug-in's suite table acquired in this process.
struct WalkedDocument {
  explicit WalkedDocument(int64_t count) : host({}) {
    Documents& documents = host.documents();
    Document& document = documents.create("Benchmark");
    Art& top = *document.layers[0]->group;
    root = &documents.newArt(ArtType::Group, Placement::InsideOnTop, top);
    for (int64_t made = 0; made < count; made += 100) {
      Art& group = documents.newArt(ArtType::Group, Placement::InsideOnBottom, *root);
      for (int i = 0; i < 100; ++i) {
        Art& path = documents.newArt(ArtType::Path, Placement::InsideOnTop, group);
        const auto h = static_cast<HostReal>(made + i);
        path.segments = {{{h, 0}, {h, 0}, {h, 0}, 1},
                         {{h + 1, 0}, {h + 1, 0}, {h + 1, 0}, 1},
                         {{h + 1, 1}, {h + 1, 1}, {h + 1, 1}, 1},
                         {{h, 1}, {h, 1}, {h, 1}, 1}};
      }
    }
    std::memset(&globals, 0, sizeof globals);
    morvellan::gGlobals = &globals;
    morvellan::acquireSuites(host.basicSuite());
  }
  ~WalkedDocument() {
    morvellan::releaseSuites(host.basicSuite());
    morvellan::gGlobals = nullptr;
  }

  Host host;
  Art* root = nullptr;
  morvellan::Globals globals{};
};

void treeSizes(benchmark::internal::Benchmark* bench) {
  for (int64_t size = 1000; size <= 100000; size *= 10) bench->Arg(size);
}

// Items are objects visited: selecting, then deselecting, a whole tree.
void BM_SelectTree(benchmark::State& state) {
  WalkedDocument walked(state.range(0));
  for (auto _ : state) {
    morvellan::selectTree(walked.root->handle, true, true);
    morvellan::selectTree(walked.root->handle, false, true);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_SelectTree)->Apply(treeSizes)->Unit(benchmark::kMillisecond);

// Items are paths measured.
void BM_BoundsOfATree(benchmark::State& state) {
  WalkedDocument walked(state.range(0));
  for (auto _ : state) {
    HostRect bounds{};
    morvellan::suite::art->getArtBounds(walked.root->handle, &bounds);
    benchmark::DoNotOptimize(bounds);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BoundsOfATree)->Apply(treeSizes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace refhost

BENCHMARK_MAIN();
