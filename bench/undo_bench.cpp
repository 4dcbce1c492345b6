// The cost of an undo step against the size of the document: moving or deleting one object and
// undoing it must cost the same at 10^2 and at 10^5 objects, since a step records what it
// changed and never the document.
#include <benchmark/benchmark.h>

#include "host/actions/editing_actions.h"
#include "host/core/host.h"
#include "host/document/documents.h"

namespace refhost {
namespace {

// A document whose one layer holds `count` four-point paths in groups of 100.
struct FilledDocument {
  explicit FilledDocument(int64_t count) : host({}) {
    Documents& documents = host.documents();
    Document& document = documents.create("Benchmark");
    Art& top = *document.layers[0]->group;
    for (int64_t made = 0; made < count; made += 100) {
      Art& group = documents.newArt(ArtType::Group, Placement::InsideOnBottom, top);
      for (int i = 0; i < 100 && made + i < count; ++i) {
        Art& path = documents.newArt(ArtType::Path, Placement::InsideOnTop, group);
        documents.setSegmentCount(path, 4);
        if (made + i == count / 2) middle = &path;
      }
    }
  }
  Host host;
  Art* middle = nullptr;
};

void documentSizes(benchmark::internal::Benchmark* bench) {
  for (int64_t size = 100; size <= 100000; size *= 10) bench->Arg(size);
}

void BM_MoveOneObjectAndUndo(benchmark::State& state) {
  FilledDocument filled(state.range(0));
  for (auto _ : state) {
    moveObjects(filled.host, {filled.middle}, 1, 1);
    filled.host.undo();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveOneObjectAndUndo)->Apply(documentSizes);

void BM_DeleteOneObjectUndoAndRedo(benchmark::State& state) {
  FilledDocument filled(state.range(0));
  for (auto _ : state) {
    deleteObjects(filled.host, {filled.middle});
    filled.host.undo();
    filled.host.redo();
    filled.host.undo();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DeleteOneObjectUndoAndRedo)->Apply(documentSizes);

}  // namespace
}  // namespace refhost

BENCHMARK_MAIN();
