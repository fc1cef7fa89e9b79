// A plot file of the largest map (bench/largest_map.h): every region's outline
// through the pen pass into HP-GL, written to a plot file in the working
// directory, for each of the map's pens.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "largest_map.h"
#include "output/plot_command.h"
#include "shell/settings_words.h"

namespace {

using namespace korvo;

// A settings word as a loaded workspace would hold it.
void setWord(Session& session, shell::SettingsWord word, int value) {
  session.shell.workspace.settingsBlock[shell::wordIndex(word)] = static_cast<std::int16_t>(value);
}

void BM_PlotFileOfTheLargestMap(benchmark::State& state) {
  bench::LargestMap map(true);
  if (!map.loaded) {
    state.SkipWithError("the generated map did not load");
    return;
  }
  setWord(*map.session, shell::SettingsWord::FrameColour, 1);
  setWord(*map.session, shell::SettingsWord::OutlineColour, 7);
  setWord(*map.session, shell::SettingsWord::SecondColour, 4);  // border segments
  setWord(*map.session, shell::SettingsWord::TitleColour, 2);
  setWord(*map.session, shell::SettingsWord::PlotLayout, 1);       // title and legend
  setWord(*map.session, shell::SettingsWord::PlotDestination, 1);  // a plot file
  map.session->output.options.frameColour = 1;
  map.session->output.options.titleColour = 2;
  map.session->map.colours.secondColour = 4;
  map.session->output.options.plotLayout = 1;
  map.session->shell.workspace.titleLine1 = "The largest map";
  output::PlotTarget target;
  target.name = "LARGEST.Plt";
  target.plotFile = true;
  for (auto _ : state) output::plotTo(*map.session, target);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(map.dir / "LARGEST.Plt"));
}

// The same map shaded by hatching (the supplied patterns, 20 classes) and
// labelled with the region names: hatch lines and labels in their pens.
void BM_PlotFileOfTheLargestMapShadedAndLabelled(benchmark::State& state) {
  bench::LargestMap map(true);
  if (!map.loaded || !bench::prepareThematicMap(*map.session)) {
    state.SkipWithError("the generated map or the supplied tables did not load");
    return;
  }
  Session& session = *map.session;
  setWord(session, shell::SettingsWord::OutlineColour, 7);
  setWord(session, shell::SettingsWord::LabelColour, 3);
  setWord(session, shell::SettingsWord::PlotLayout, 0);       // the map only
  setWord(session, shell::SettingsWord::PlotDestination, 1);  // a plot file
  session.output.options.labelColour = 3;
  session.output.options.plotLayout = 0;
  session.output.shaded = true;
  session.map.labels.labelsShown = true;
  output::PlotTarget target;
  target.name = "SHADED.Plt";
  target.plotFile = true;
  for (auto _ : state) output::plotTo(session, target);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(map.dir / "SHADED.Plt"));
}

BENCHMARK(BM_PlotFileOfTheLargestMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotFileOfTheLargestMapShadedAndLabelled)->Unit(benchmark::kMillisecond);

}  // namespace
