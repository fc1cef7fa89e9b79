// Start-up of the real program in a working directory of a million files:
// the process from its start to the loop after the opening screens (six
// Enters of a key script, headless), its wall time and the most memory it
// held. It should start within 0.2 s and 32 MiB.
//   StartUpInAMillionFiles  the directory made once (some seconds), then
//                           the program started in it again and again
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "process_directory.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 1'000'000;

// kFiles empty files "F0000000.DAT" ...; false when the disk refused them.
bool makeFiles(const fs::path& dir) {
  char name[32];
  for (int i = 0; i < kFiles; ++i) {
    std::snprintf(name, sizeof name, "F%07d.DAT", i);
    const int fd = ::open((dir / name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
  }
  return true;
}

struct Run {
  bool ended = false;
  long maxRssKiB = 0;
};

Run runProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  Run run;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    run.ended = ::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.maxRssKiB = usage.ru_maxrss;
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

void BM_StartUpInAMillionFiles(benchmark::State& state) {
  const fs::path root = korvo::bench::processDirectory(fs::temp_directory_path(), "korvo-million-files");
  const fs::path work = root / "work";
  fs::create_directories(work);
  const fs::path keys = root / "keys.txt";
  std::ofstream(keys) << "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
  if (!makeFiles(work)) {
    state.SkipWithError("the directory of a million files could not be made");
    fs::remove_all(root);
    return;
  }
  const std::vector<std::string> arguments{KORVO_BINARY, "--headless", "--keys", keys.string(), "--dir",
                                           work.string(), "--data", KORVO_DATA, "--dump-dir", root.string()};
  long mostKiB = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const Run run = runProgram(arguments);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!run.ended) {
      state.SkipWithError("the program did not end well");
      break;
    }
    mostKiB = std::max(mostKiB, run.maxRssKiB);
  }
  state.counters["MaxRssMiB"] = static_cast<double>(mostKiB) / 1024.0;
  fs::remove_all(root);
}
BENCHMARK(BM_StartUpInAMillionFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
