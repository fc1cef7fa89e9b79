// The map pass that redraws the largest map the store allows: a list of 100
// map files of 3000 points each (300 000 points). The 5000 regions in all
// leave 50 regions per file, outlines of 60 points. The files are generated
// into a temporary directory when the benchmark starts, and every pass reads
// them from disk and draws every region.
#include <benchmark/benchmark.h>

#include "largest_map.h"
#include "map/map_file_cache.h"
#include "map/map_pass.h"

namespace {

using namespace korvo;

using bench::LargestMap;

void redraw(benchmark::State& state, bool binary, bool keepParsedFiles, bool draw = true) {
  LargestMap map(binary);
  if (!map.loaded) {
    state.SkipWithError("the generated map did not load");
    return;
  }
  for (auto _ : state) {
    if (!keepParsedFiles) map::clearCache(*map.session);
    const map::RegionOperation nothing = [](Session&, int, int, int) {};
    benchmark::DoNotOptimize(
        map::runMapPass(*map.session, map::MapPassOperation::Draw, draw ? map::RegionOperation{} : nothing));
  }
  state.counters["regions"] = map.session->map.mapSet.globalRegionCount;
}

// The redraw as the user sees it: every file checked on disk, unchanged files
// taken as parsed before, every region drawn.
void BM_MapPassDrawAsciiList(benchmark::State& state) { redraw(state, false, true); }
void BM_MapPassDrawBinaryList(benchmark::State& state) { redraw(state, true, true); }
// The same when every file has changed since the last pass: all parsed anew.
void BM_MapPassDrawAsciiListChangedFiles(benchmark::State& state) { redraw(state, false, false); }
void BM_MapPassDrawBinaryListChangedFiles(benchmark::State& state) { redraw(state, true, false); }

// The pass alone, every region handed to an operation that does nothing: what
// reading the files costs within a redraw.
void BM_MapPassReadAsciiList(benchmark::State& state) { redraw(state, false, true, false); }

BENCHMARK(BM_MapPassReadAsciiList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapPassDrawAsciiList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapPassDrawBinaryList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapPassDrawAsciiListChangedFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapPassDrawBinaryListChangedFiles)->Unit(benchmark::kMillisecond);

}  // namespace
