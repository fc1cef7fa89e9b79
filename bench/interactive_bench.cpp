// The commands a user repeats on the largest map (bench/largest_map.h), each
// as one key's work: the directories seen afresh as at every key, then the
// command's own work. Each should answer within a frame, 16 ms.
//   Redraw        the view drawn again (Zoom Restore, the end of a load)
//   ZoomInAndOut  a box of a quarter of the screen zoomed into and out of
//                 again, each with its redraw
#include <benchmark/benchmark.h>

#include "largest_map.h"
#include "map/map_pass.h"
#include "map/view_window.h"

namespace {

using namespace korvo;

constexpr int kBoxX = 80, kBoxY = 50, kBoxSize = 80;

bool loadedOrSkipped(const bench::LargestMap& map, benchmark::State& state) {
  if (!map.loaded) state.SkipWithError("the generated map did not load");
  return map.loaded;
}

void BM_RedrawLargestMap(benchmark::State& state) {
  bench::LargestMap map(false);
  if (!loadedOrSkipped(map, state)) return;
  for (auto _ : state) {
    map.machine.files.forgetListings();
    map::redrawView(*map.session);
  }
}

void BM_ZoomInAndOutLargestMap(benchmark::State& state) {
  bench::LargestMap map(false);
  if (!loadedOrSkipped(map, state)) return;
  map::ViewWindow& window = map.session->map.window;
  const map::MapSet& set = map.session->map.mapSet;
  for (auto _ : state) {
    map.machine.files.forgetListings();
    if (!map::tryZoomIn(window, set, kBoxX, kBoxY, kBoxSize)) state.SkipWithError("zoom in refused");
    map::redrawView(*map.session);
    map.machine.files.forgetListings();
    if (!map::tryZoomOut(window, set, kBoxX, kBoxY, kBoxSize)) state.SkipWithError("zoom out refused");
    map::redrawView(*map.session);
  }
}

BENCHMARK(BM_RedrawLargestMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomInAndOutLargestMap)->Unit(benchmark::kMillisecond);

}  // namespace
