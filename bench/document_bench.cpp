// The cost of art changes against the size of the document. Placing, deleting and reordering
// one object must cost the same at 10^3 and at 10^6 objects; copying and deleting a subtree
// must cost the same per object at every size.
#include <benchmark/benchmark.h>

#include "ai_art.h"
#include "host/core/host.h"
#include "host/document/art_tree.h"
#include "host/document/documents.h"

namespace refhost {
namespace {

// A document whose one layer holds `count` paths in groups of 100.
struct FilledDocument {
  explicit FilledDocument(int64_t count) : host({}) {
    Documents& documents = host.documents();
    document = &documents.create("Benchmark");
    top = document->layers[0]->group.get();
    for (int64_t made = 0; made < count; made += 100) {
      Art& group = documents.newArt(ArtType::Group, Placement::InsideOnBottom, *top);
      for (int i = 0; i < 100; ++i) {
        Art& path = documents.newArt(ArtType::Path, Placement::InsideOnTop, group);
        if (made + i == count / 2) middle = &path;
      }
    }
  }
  Host host;
  Document* document = nullptr;
  Art* top = nullptr;
  Art* middle = nullptr;
};

void documentSizes(benchmark::internal::Benchmark* bench) {
  for (int64_t size = 1000; size <= 1000000; size *= 10) bench->Arg(size);
}

void BM_NewAndDeleteOneObject(benchmark::State& state) {
  FilledDocument filled(state.range(0));
  Documents& documents = filled.host.documents();
  for (auto _ : state) {
    Art& art = documents.newArt(ArtType::Path, Placement::Above, *filled.middle);
    documents.deleteArt(art);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NewAndDeleteOneObject)->Apply(documentSizes);

void BM_ReorderOneObject(benchmark::State& state) {
  FilledDocument filled(state.range(0));
  Documents& documents = filled.host.documents();
  Art* first = filled.top->firstChild;
  Art* last = filled.top->lastChild;
  for (auto _ : state) {
    documents.reorderArt(*filled.middle, Placement::InsideOnTop, *last);
    documents.reorderArt(*filled.middle, Placement::InsideOnBottom, *first);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ReorderOneObject)->Apply(documentSizes);

// The same change through the suite a plug-in calls: handle checks and fault hooks included.
void BM_NewAndDisposeThroughTheSuite(benchmark::State& state) {
  FilledDocument filled(state.range(0));
  const void* table = nullptr;
  filled.host.suites().acquire(ART_SUITE_NAME, ART_SUITE_VERSION, 0, &table);
  const auto* art = static_cast<const ArtSuite*>(table);
  for (auto _ : state) {
    ArtHandle made = 0;
    art->newArt(ART_TYPE_PATH, PLACE_ABOVE, filled.middle->handle, &made);
    art->disposeArt(made);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NewAndDisposeThroughTheSuite)->Apply(documentSizes);

// Items are objects copied plus objects deleted: the time per item must stay flat.
void BM_DuplicateAndDeleteSubtree(benchmark::State& state) {
  const int64_t size = state.range(0);
  FilledDocument filled(size);
  Documents& documents = filled.host.documents();
  // The whole content of the layer moves into one group: a subtree of `size` objects.
  Art& subtree = documents.newArt(ArtType::Group, Placement::InsideOnTop, *filled.top);
  while (filled.top->lastChild != &subtree) {
    documents.reorderArt(*filled.top->lastChild, Placement::InsideOnTop, subtree);
  }
  for (auto _ : state) {
    Art& copy = documents.duplicateArt(subtree, Placement::Above, subtree);
    documents.deleteArt(copy);
  }
  state.SetItemsProcessed(state.iterations() * size * 2);
}
BENCHMARK(BM_DuplicateAndDeleteSubtree)
    ->Apply(documentSizes)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
}  // namespace refhost

BENCHMARK_MAIN();
