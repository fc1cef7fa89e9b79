// Shading and labelling the largest map: 5000 regions in 100 map files (see
// largest_map.h), every region with a value, 20 classes whose patterns mix
// the four angles, crossed pairs and solid fills (the supplied Cyan row), on
// the plain four-colour card with the screen cleared first. Targets: a full
// hatch shading pass under 16 ms, the label-point pass under 8 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "common/memory_block.h"
#include "largest_map.h"
#include "map/draw.h"
#include "map/map_pass.h"
#include "map/region_labels.h"
#include "output/shading.h"

namespace {

using namespace korvo;

std::vector<std::uint8_t> suppliedFile(const char* name) {
  std::ifstream in(std::string(KORVO_DATA) + "/" + name, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The map with the supplied tables, a value for every region and 20 classes.
bool prepareThematicMap(Session& session) {
  const auto layout = suppliedFile("korvobin.ibm");
  const auto table = suppliedFile("KorvoBin.Hat");
  std::array<std::uint8_t, output::kPatternTableBytes> bytes{};
  if (common::copyMemoryBlock(layout, session.shell.workspace.layoutTables) != shell::kLayoutTableBytes ||
      common::copyMemoryBlock(table, bytes) != bytes.size()) {
    return false;
  }
  session.output.patternTable = output::decodePatternTable(bytes);
  auto& ranges = session.thematic.ranges;
  ranges.rangeCount = 20;
  for (int k = 0; k <= 20; ++k) ranges.bounds[static_cast<std::size_t>(k)] = static_cast<float>(100 - 5 * k);
  for (int j = 1; j <= 20; ++j) session.output.classKey.patterns[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(39 + j);
  for (int g = 0; g < map::kMaxRegions; ++g) {
    thematic::putValue(session.thematic.values, static_cast<float>((g % 20) * 5) + 2.5f, g);
  }
  session.thematic.variableLoaded = true;
  session.shell.screen.clearBeforeShading = 1;
  return true;
}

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
