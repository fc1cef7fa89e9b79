// Assign over the largest map: 5000 regions, all on screen but every fifth,
// every tenth without data, for each range method. The statistics of both
// records, the sorts, the derivation and the counts; above 2500 regions the
// values are backed up through "KorvoVal.Tmp" in a temporary directory.
// Target: under 2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "platform/host.h"
#include "process_directory.h"
#include "platform/machine.h"
#include "session/session.h"
#include "shell/settings_words.h"
#include "support/fake_host.h"
#include "thematic/assign.h"

namespace {

namespace fs = std::filesystem;
using namespace korvo;

constexpr int kRegions = 5000;

// A session filled directly with values, with no map files read. The members are built in
// declaration order: machine takes both dir and host, and session takes machine, so each must stay
// below what it uses.
struct LargestVariable {
  explicit LargestVariable(shell::RangeMethod method) : dir(makeDirectory()), machine(host, {dir, {}, {}, {}}) {
    session = std::make_unique<Session>(machine);
    session->map.mapSet.mapFileCount = 1;
    session->map.mapSet.globalRegionCount = kRegions;
    // The fixed seed gives each range method the same values to work on.
    std::mt19937 random(2024);
    std::uniform_real_distribution<float> spread(0.0f, 100000.0f);
    for (int r = 0; r < kRegions; ++r) {
      // Regions 9, 19, 29 and so on get the marker, 500 in all; no random number is drawn for
      // them.
      thematic::putValue(session->thematic.values, r % 10 == 9 ? thematic::kNoDataMarker : spread(random), r);
      // Regions 0, 5, 10 and so on are off screen, which leaves 4000 on screen. The 500 without
      // data are all among these, since r % 10 == 9 means r % 5 == 4.
      session->map.tables.onScreen[static_cast<std::size_t>(r)] = r % 5 != 0;
    }
    auto& words = session->shell.workspace.settingsBlock;
    words[shell::wordIndex(shell::SettingsWord::RangeBasis)] = static_cast<std::int16_t>(shell::RangeBasis::AllRegions);
    words[shell::wordIndex(shell::SettingsWord::RangeMethod)] = static_cast<std::int16_t>(method);
    session->thematic.ranges.rangeCount = 20;
    // The upper end of the spread the values are drawn from.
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

}  // namespace

BENCHMARK(BM_AssignEqualIntervals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssignEqualCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssignEnteredByUser)->Unit(benchmark::kMillisecond);
