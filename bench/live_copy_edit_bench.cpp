// One edit of a live copy with the real plug-in loaded: the host announces the edit, the
// plug-in updates the live copy at the end of the operation and redefines its pattern. The
// update rebuilds from scratch, so it cannot cost less than three deep copies and three
// deletions of the tile's art; each run measures that floor in the same document and reports
// the edit's cost beside it, their ratio, and the cost per tile object.
//
// Arguments: objects in the tile, other objects in the document, objects painted with the
// pattern.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "bench/square_art.h"
#include "host/actions/definition_actions.h"
#include "host/actions/editing_actions.h"
#include "host/actions/menu_actions.h"
#include "host/actions/selection_actions.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/document/paint.h"
#include "host_errors.h"

namespace refhost {
namespace {

using Clock = std::chrono::steady_clock;

// A document with a pattern whose tile holds `tileObjects` small squares, `painted` squares
// painted with it, `others` plain squares in groups of 100, and a live copy of the pattern.
struct LiveCopySession {
  LiveCopySession(int64_t tileObjects, int64_t others, int64_t painted)
      : host({MORVELLAN_PLUGIN_DIR}) {
    host.start();
    Documents& documents = host.documents();
    Document& document = documents.create("Benchmark");
    Art& layer = *document.layers[0]->group;
    {
      Host::Operation building(host, "Build");
      Art& tile = documents.newArt(ArtType::Group, Placement::InsideOnTop, layer);
      for (int64_t i = 0; i < tileObjects; ++i) {
        squareAt(documents, tile, static_cast<HostReal>(i % 300), static_cast<HostReal>(i / 300),
                 0.5f);
      }
      tileGroup = &tile;
      for (int64_t made = 0; made < others; made += 100) {
        Art& group = documents.newArt(ArtType::Group, Placement::InsideOnBottom, layer);
        for (int64_t i = made; i < others && i < made + 100; ++i) {
          squareAt(documents, group, static_cast<HostReal>(i % 500), 1000, 1);
        }
      }
    }
    Pattern& pattern = definePattern(host, "Tiles", {tileGroup});
    deleteObjects(host, {tileGroup});
    {
      Host::Operation painting(host, "Paint");
      for (int64_t i = 0; i < painted; ++i) {
        Art& square = squareAt(documents, layer, static_cast<HostReal>(i % 100) * 30,
                               -static_cast<HostReal>(i / 100) * 30, 20);
        HostPathStyle style = square.style;
        style.fill.color = patternColor(pattern.handle);
        style.fillPaint = true;
        documents.setStyle(square, style);
        if (i == 0) source = &square;
      }
    }
    selectObjects(host, {source}, false);
    if (chooseMenuItem(host, "Object/Morvellan/Make") != HOST_NO_ERR) {
      throw std::runtime_error("Make failed");
    }
    liveCopy = layer.firstChild;
    if (liveCopy == nullptr || liveCopy->type != ArtType::PluginArt || liveCopy->dirty) {
      throw std::runtime_error("no live copy was made and updated");
    }
    Art* leaf = liveCopy->editArt.get();
    while (leaf->firstChild != nullptr) leaf = leaf->firstChild;
    edited = leaf;
    copied = liveCopy->editArt->firstChild;
    forgetHistory();
  }

  // Steps hold what they replaced; a long run would keep every old result art.
  void forgetHistory() { host.documents().journal().forget(*host.documents().current()); }

  // One edit: the user moves one object of the tile.
  void edit() {
    step = -step;
    moveObjects(host, {edited}, step, 0);
  }

  // What the update cannot avoid: three deep copies of the tile's art and three deletions
  // that the history keeps (art made and deleted in one step would go for good instead, and
  // an edit keeps two of its three).
  void floor() {
    Documents& documents = host.documents();
    Art* copies[3];
    {
      Host::Operation copying(host, "Floor");
      for (Art*& copy : copies) {
        copy = &documents.duplicateArt(*copied, Placement::InsideOnBottom, *liveCopy->resultArt);
      }
    }
    Host::Operation deleting(host, "Floor");
    for (Art* copy : copies) documents.deleteArt(*copy);
  }

  Host host;
  Art* tileGroup = nullptr;
  Art* source = nullptr;
  Art* liveCopy = nullptr;
  Art* edited = nullptr;
  Art* copied = nullptr;
  HostReal step = 1;
};

double secondsOf(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

void BM_EditLiveCopy(benchmark::State& state) {
  const int64_t tileObjects = state.range(0);
  LiveCopySession session(tileObjects, state.range(1), state.range(2));
  // The first edit of a session also pays for the memory it is the first to touch (at 10^5 tile
  // objects, most of its time); every later edit reuses that memory. A big tile runs only one
  // timed edit, so one untimed edit comes first.
  session.edit();
  session.forgetHistory();
  Clock::duration edits{};
  Clock::duration forgetting{};
  int64_t editCount = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    session.edit();
    edits += Clock::now() - start;
    ++editCount;
    state.PauseTiming();
    // Untimed, but reported: a session whose history is full frees a step of this size with
    // every edit, so its edits cost about edit_us + freed_us.
    const auto freeing = Clock::now();
    session.forgetHistory();
    forgetting += Clock::now() - freeing;
    state.ResumeTiming();
  }
  // The floor, measured in the same document, as often as the edit ran (at least three times).
  Clock::duration floors{};
  const int64_t floorCount = std::max<int64_t>(editCount, 3);
  for (int64_t i = 0; i < floorCount; ++i) {
    const auto start = Clock::now();
    session.floor();
    floors += Clock::now() - start;
    session.forgetHistory();
  }
  const double edit = secondsOf(edits) / static_cast<double>(editCount);
  const double floor = secondsOf(floors) / static_cast<double>(floorCount);
  state.counters["edit_us"] = edit * 1e6;
  state.counters["freed_us"] = secondsOf(forgetting) / static_cast<double>(editCount) * 1e6;
  state.counters["floor_us"] = floor * 1e6;
  state.counters["ratio"] = edit / floor;
  state.counters["us_per_tile_object"] = edit * 1e6 / static_cast<double>(tileObjects);
}

// Tile sizes, with 1000 other objects and 10 painted ones.
BENCHMARK(BM_EditLiveCopy)
    ->ArgNames({"tile", "others", "painted"})
    ->Args({100, 1000, 10})
    ->Args({1000, 1000, 10})
    ->Args({10000, 1000, 10})
    ->Args({100000, 1000, 10})
    // Other objects in the document, for a tile of 1000.
    ->Args({1000, 100, 10})
    ->Args({1000, 10000, 10})
    ->Args({1000, 100000, 10})
    // Objects painted with the pattern, for a tile of 1000.
    ->Args({1000, 1000, 1})
    ->Args({1000, 1000, 100})
    ->Args({1000, 1000, 10000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace refhost

BENCHMARK_MAIN();
