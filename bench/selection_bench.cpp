// The cost of selection queries against the size of the document. Reading the selection, asking
// which containers read as selected and refreshing the palettes after one object is selected must
// cost what is selected, the same at 10^3 and at 10^6 objects; drawing objects one after another,
// each becoming the selection, must cost the same per object at 10^4 and 10^5.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "ai_matching_art.h"
#include "ai_md_memory.h"
#include "host/actions/selection_actions.h"
#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/document/documents.h"

namespace refhost {
namespace {

// A document whose one layer holds `count` paths in groups of 100; `middle` is one of them.
struct FilledDocument {
  FilledDocument(int64_t count, const std::filesystem::path& pluginFolder) : host({pluginFolder}) {
    if (!pluginFolder.empty()) host.start();
    Documents& documents = host.documents();
    document = &documents.create("Benchmark");
    Art& top = *document->layers[0]->group;
    Host::Operation building(host, "Build");
    for (int64_t made = 0; made < count; made += 100) {
      Art& group = documents.newArt(ArtType::Group, Placement::InsideOnBottom, top);
      for (int i = 0; i < 100; ++i) {
        Art& path = documents.newArt(ArtType::Path, Placement::InsideOnTop, group);
        if (made + i == count / 2) middle = &path;
        if (made + i == count / 3) third = &path;
      }
    }
  }
  template <typename Suite>
  const Suite* acquire(const char* name, int32_t version) {
    const void* table = nullptr;
    host.suites().acquire(name, version, 0, &table);
    return static_cast<const Suite*>(table);
  }

  Host host;
  Document* document = nullptr;
  Art* middle = nullptr;
  Art* third = nullptr;
};

void documentSizes(benchmark::internal::Benchmark* bench) {
  for (int64_t size = 1000; size <= 1000000; size *= 10) bench->Arg(size);
}

// What a plug-in asks for after every change: the selected art, through its suite.
void BM_GetSelectedArt(benchmark::State& state) {
  FilledDocument filled(state.range(0), {});
  selectObjects(filled.host, {filled.middle}, false);
  const auto* matching =
      filled.acquire<MatchingArtSuite>(MATCHING_ART_SUITE_NAME, MATCHING_ART_SUITE_VERSION);
  const auto* memory = filled.acquire<MdMemorySuite>(MD_MEMORY_SUITE_NAME, MD_MEMORY_SUITE_VERSION);
  for (auto _ : state) {
    ArtHandle* list = nullptr;
    int32_t count = 0;
    matching->getSelectedArt(&list, &count);
    if (count != 2) state.SkipWithError("the object and its group should read as selected");
    memory->disposeMemory(list);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetSelectedArt)->Apply(documentSizes);

// Which containers read as selected, and how the object's group reads.
void BM_PartlySelected(benchmark::State& state) {
  FilledDocument filled(state.range(0), {});
  selectObjects(filled.host, {filled.middle}, false);
  Documents& documents = filled.host.documents();
  for (auto _ : state) {
    benchmark::DoNotOptimize(documents.partlySelected(*filled.document));
    benchmark::DoNotOptimize(documents.userAttributes(*filled.middle->parent));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PartlySelected)->Apply(documentSizes);

// Selecting one object instead of another with the plug-ins loaded and the palette shown: the
// selection tool's change, and every plug-in's answer to it.
void BM_SelectOneWithThePalette(benchmark::State& state) {
  FilledDocument filled(state.range(0), {MORVELLAN_PLUGIN_DIR});
  std::ostringstream out;
  Shell shell(filled.host, out, out);
  if (!shell.runLine("palette show", "bench")) state.SkipWithError(out.str().c_str());
  bool flip = false;
  for (auto _ : state) {
    selectObjects(filled.host, {flip ? filled.middle : filled.third}, false);
    flip = !flip;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SelectOneWithThePalette)->Apply(documentSizes);

// A script drawing rectangles one after another with the plug-ins loaded and the palette shown,
// each new rectangle becoming the selection. Items are rectangles: the time per item must stay
// flat from 10^3 to 10^5.
void BM_DrawRectanglesOneAfterAnother(benchmark::State& state) {
  const int64_t count = state.range(0);
  Host host({MORVELLAN_PLUGIN_DIR});
  std::ostringstream out;
  Shell shell(host, out, out);
  if (!shell.runLine("start", "bench") || !shell.runLine("new", "bench") ||
      !shell.runLine("palette show", "bench")) {
    state.SkipWithError(out.str().c_str());
    return;
  }
  for (auto _ : state) {  // once: the document grows as it is drawn in
    for (int64_t i = 0; i < count; ++i) {
      const std::string line =
          "rect " + std::to_string(i % 500) + " " + std::to_string((i / 500) % 700) + " 1 1";
      if (!shell.runLine(line, "bench")) {
        state.SkipWithError(out.str().c_str());
        break;
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DrawRectanglesOneAfterAnother)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace refhost

BENCHMARK_MAIN();
