// The commands a user repeats on the largest map (bench/largest_map.h), each
// as one key's work: the directories seen afresh as at every key, then the
// command's own work. Each should answer within a frame, 16 ms.
//   Redraw        the view drawn again (Zoom Restore, the end of a load)
//   ZoomInAndOut  a box of a quarter of the screen zoomed into and out of
//                 again, each with its redraw
//   LegendAndTitles  F8 D: the titles and the legend of 20 classes drawn on
//                 the shaded map
//   NameLabels    F6 N M: every region named in the medium size, the label
//                 points computed afresh as after a redraw
#include <benchmark/benchmark.h>

#include "largest_map.h"
#include "map/map_pass.h"
#include "map/region_labels.h"
#include "map/view_window.h"
#include "shell/settings_words.h"
#include "output/legend.h"
#include "output/plot_options.h"
#include "output/shading.h"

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

void BM_LegendAndTitlesLargestMap(benchmark::State& state) {
  bench::LargestMap map(false);
  if (!loadedOrSkipped(map, state)) return;
  if (!bench::prepareThematicMap(*map.session)) {
    state.SkipWithError("the supplied tables did not load");
    return;
  }
  Session& session = *map.session;
  session.shell.workspace.titleLine1 = "Counties of the largest map";
  session.shell.workspace.titleLine2 = "Values in twenty classes of five";
  session.shell.workspace.variableName = "Value";
  shell::setSettingsWord(session, shell::SettingsWord::LegendColour, 7);
  shell::setSettingsWord(session, shell::SettingsWord::TitleColour, 7);
  output::applyOptions(session);
  output::shadeAllRegions(session);
  for (auto _ : state) {
    map.machine.files.forgetListings();
    output::drawLegendAndTitles(session);
  }
  state.counters["boxes"] = static_cast<double>(output::layoutLegend(output::legendInputs(session)).boxes.size());
}

void BM_NameLabelsLargestMap(benchmark::State& state) {
  bench::LargestMap map(false);
  if (!loadedOrSkipped(map, state)) return;
  Session& session = *map.session;
  map::redrawView(session);
  const map::LabelRun run{map::LabelKind::Names, 1, {}, common::NumberStyle::Plain};
  for (auto _ : state) {
    map.machine.files.forgetListings();
    session.map.tables.labelPointsComputed = false;
    if (!map::labelAllRegions(session, run)) state.SkipWithError("labelling failed");
  }
  state.counters["regions"] = session.map.mapSet.globalRegionCount;
}

BENCHMARK(BM_RedrawLargestMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomInAndOutLargestMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LegendAndTitlesLargestMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameLabelsLargestMap)->Unit(benchmark::kMillisecond);

}  // namespace
