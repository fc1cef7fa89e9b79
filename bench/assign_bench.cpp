// Assign over the largest map: 5000 regions, all on screen but every fifth,
// every tenth without data, for each range method. The statistics of both
// records, the sorts, the derivation and the counts; above 2500 regions the
// values are backed up through "KorvoVal.Tmp" in a temporary directory.
// Target: under 2 ms.
//
// Natural breaks, exact on every value: Assign on 5000 regions in the window
// with 20 ranges (target one frame, 16 ms) and on 3231 with 5 (2 ms), and the
// derivation alone on a full value array of 5252 values with 20 ranges
// (16 ms) and on 3231 values with 5 (2 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "platform/host.h"
#include "process_directory.h"
#include "platform/machine.h"
#include "session/session.h"
#include "shell/settings_words.h"
#include "support/fake_host.h"
#include "thematic/assign.h"
#include "thematic/range_derivation.h"

namespace {

namespace fs = std::filesystem;
using namespace korvo;

constexpr int kRegions = 5000;

// The regions of the map: every one in the window with a value, or the
// mixed map of the other methods.
enum class Regions { Mixed, AllInWindowWithData };

struct LargestVariable {
  explicit LargestVariable(shell::RangeMethod method, int regions = kRegions, int ranges = 20,
                           Regions kind = Regions::Mixed)
      : dir(makeDirectory()), machine(host, {dir, {}, {}, {}}) {
    session = std::make_unique<Session>(machine);
    session->map.mapSet.mapFileCount = 1;
    session->map.mapSet.globalRegionCount = regions;
    std::mt19937 random(2024);
    std::uniform_real_distribution<float> spread(0.0f, 100000.0f);
    const bool mixed = kind == Regions::Mixed;
    for (int r = 0; r < regions; ++r) {
      const bool noData = mixed && r % 10 == 9;
      thematic::putValue(session->thematic.values, noData ? thematic::kNoDataMarker : spread(random), r);
      session->map.tables.onScreen[static_cast<std::size_t>(r)] = !mixed || r % 5 != 0;
    }
    auto& words = session->shell.workspace.settingsBlock;
    words[shell::wordIndex(shell::SettingsWord::RangeBasis)] = static_cast<std::int16_t>(shell::RangeBasis::AllRegions);
    words[shell::wordIndex(shell::SettingsWord::RangeMethod)] = static_cast<std::int16_t>(method);
    session->thematic.ranges.rangeCount = ranges;
    session->thematic.ranges.bounds[0] = 100000.0f;
  }
  ~LargestVariable() { fs::remove_all(dir); }

  // Static because the constructor calls it to initialise dir, before the other members exist.
  static fs::path makeDirectory() { return bench::processDirectory(fs::temp_directory_path(), "korvo-assign-bench"); }

  fs::path dir;
  testing::FakeHost host{testing::WhenKeysRunOut::AnswerEnter};
  platform::Machine machine;
  std::unique_ptr<Session> session;
};

void assign(benchmark::State& state, shell::RangeMethod method) {
  // Built once, outside the timed loop. The session is not reset between iterations, so each later
  // one starts from what the one before left.
  LargestVariable variable(method);
  for (auto _ : state) {
    thematic::computeAssign(*variable.session);
    // Keeps the compiler from dropping the count as an unused result.
    benchmark::DoNotOptimize(variable.session->thematic.allRegions.rangeCounts[0]);
  }
  state.counters["regions"] = kRegions;
}

void BM_AssignEqualIntervals(benchmark::State& state) { assign(state, shell::RangeMethod::EqualIntervals); }
void BM_AssignEqualCounts(benchmark::State& state) { assign(state, shell::RangeMethod::EqualCounts); }
void BM_AssignEnteredByUser(benchmark::State& state) { assign(state, shell::RangeMethod::EnteredByUser); }
void BM_AssignNaturalBreaks(benchmark::State& state) { assign(state, shell::RangeMethod::NaturalBreaks); }

// Args: regions in the window, ranges.
void BM_AssignNaturalBreaksWholeWindow(benchmark::State& state) {
  const int regions = static_cast<int>(state.range(0));
  LargestVariable variable(shell::RangeMethod::NaturalBreaks, regions, static_cast<int>(state.range(1)),
                           Regions::AllInWindowWithData);
  for (auto _ : state) {
    thematic::computeAssign(*variable.session);
    benchmark::DoNotOptimize(variable.session->thematic.window.rangeCounts[0]);
  }
  state.counters["regions"] = regions;
}

// The derivation alone on sorted values. Args: values, ranges.
void BM_NaturalBreaksDerivation(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::mt19937 random(2024);
  std::uniform_real_distribution<float> spread(0.0f, 100000.0f);
  std::vector<float> values(static_cast<std::size_t>(count));
  for (auto& v : values) v = spread(random);
  std::sort(values.begin(), values.end());
  thematic::RangeTable table;
  table.rangeCount = static_cast<int>(state.range(1));
  thematic::DerivationInput input;
  input.basis = shell::RangeBasis::Window;
  input.method = shell::RangeMethod::NaturalBreaks;
  input.windowMaximum = values.back();
  input.windowMinimum = values.front();
  input.windowValues = values;
  for (auto _ : state) {
    thematic::deriveRangeTable(table, input);
    benchmark::DoNotOptimize(table.bounds[1]);
  }
  state.counters["values"] = count;
}

}  // namespace

BENCHMARK(BM_AssignEqualIntervals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssignEqualCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssignEnteredByUser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssignNaturalBreaks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssignNaturalBreaksWholeWindow)->Args({5000, 20})->Args({3231, 5})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaturalBreaksDerivation)->Args({5252, 20})->Args({3231, 5})->Unit(benchmark::kMillisecond);
