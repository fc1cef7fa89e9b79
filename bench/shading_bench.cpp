// Shading and labelling the largest map: 5000 regions in 100 map files (see
// largest_map.h), every region with a value, 20 classes whose patterns mix
// the four angles, crossed pairs and solid fills (the supplied Cyan row), on
// the plain four-colour card with the screen cleared first. Targets: a full
// hatch shading pass under 16 ms, the label-point pass under 8 ms.
#include <benchmark/benchmark.h>

#include "largest_map.h"
#include "map/draw.h"
#include "map/map_pass.h"
#include "map/region_labels.h"
#include "output/shading.h"

namespace {

using namespace korvo;

using bench::prepareThematicMap;

void BM_ShadingPassHatchLargestMap(benchmark::State& state) {
  bench::LargestMap map(true);
  if (!map.loaded || !prepareThematicMap(*map.session)) {
    state.SkipWithError("the generated map or the supplied tables did not load");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(output::shadeAllRegions(*map.session));
  state.counters["regions"] = map.session->map.mapSet.globalRegionCount;
}

// The label points of every region on the screen, as the first labelling
// after a redraw computes them.
void BM_LabelPointPassLargestMap(benchmark::State& state) {
  bench::LargestMap map(true);
  if (!map.loaded || !prepareThematicMap(*map.session)) {
    state.SkipWithError("the generated map or the supplied tables did not load");
    return;
  }
  Session& session = *map.session;
  map::runMapPass(session, map::MapPassOperation::Draw);
  for (auto _ : state) {
    benchmark::DoNotOptimize(map::runMapPass(session, map::MapPassOperation::Label, [](Session& s, int region, int offset, int) {
      if (s.map.tables.onScreen[static_cast<std::size_t>(offset + region)]) map::computeLabelPoint(s, region, offset, 1);
    }));
  }
  state.counters["regions"] = session.map.mapSet.globalRegionCount;
}

BENCHMARK(BM_ShadingPassHatchLargestMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelPointPassLargestMap)->Unit(benchmark::kMillisecond);

}  // namespace
