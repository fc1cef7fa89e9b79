#pragma once
// Running the real program headless with a key script, for end-to-end tests.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/golden_files.h"

namespace korvo::e2e {

struct RunOptions {
  std::string keys;                                 // the key script
  std::map<std::string, std::string> files;         // files put into the working directory first
  std::vector<std::string> copyFixtures;            // fixture files (tests/fixtures/...) copied in
  std::vector<std::string> copyData;                // generated data files (the build's data directory) copied in
  bool sampleWorkspace = false;                     // start in a copy of the sample workspace of `make run`
  std::vector<std::string> extraArguments;          // e.g. "--second-bank"
  std::filesystem::path dataDir;                    // the supplied files (--data); empty: the build's
  bool trace = true;
  // A run still going after this many seconds is ended (killed) and counts as
  // timed out; 0: no limit.
  int timeLimitSeconds = 0;
  // The run's address space is limited to this many MiB (prlimit), so that a
  // read that takes memory by the size of its file fails the run; 0: no limit.
  // No use under the address sanitizer, which reserves terabytes at start.
  int addressSpaceLimitMiB = 0;
  // No file of the run may grow beyond this many bytes (prlimit): a write
  // past it fails as on a full disk, without root; 0: no limit. The trace
  // and the dumps count too.
  std::uint64_t fileSizeLimitBytes = 0;
  // Closing or flushing a file being written fails with this host error
  // (ENOSPC, EIO, ...) after doing its work, for the files whose host name
  // matches failingCloseNames (a shell pattern; empty: the temporary file of
  // every save); 0: closes work.
  int failingClose = 0;
  std::string failingCloseNames;
  // Another program's change at an exact moment: at the `number`-th opening
  // of a file whose host name matches `of` (a shell pattern; ".korvo-*.tmp"
  // is the temporary file of a save), once it is open, the file `changed` of
  // the working directory gets a new modification time (touched), or is
  // removed. Empty `changed`: none.
  struct ChangeAtOpen {
    std::string of;
    int number = 1;
    std::string changed;
    bool remove = false;
  };
  ChangeAtOpen changeAtOpen;
  // The first flush of a save's temporary file raises this signal in the
  // program (SIGTERM, SIGINT, ...); 0: none.
  int signalAtSave = 0;
  // Run on the empty working directory before the files are copied in (to
  // mount a small disk there), and after, just before the program starts.
  std::function<void(const std::filesystem::path&)> prepareWorkDir;
  std::function<void(const std::filesystem::path&)> beforeRun;
};

struct RunResult {
  int exitStatus = -1;                 // 128 + the signal for a run a signal ended
  bool timedOut = false;               // ended by timeLimitSeconds
  std::string output;                  // what the program wrote to stdout and stderr
  std::filesystem::path workDir;       // the run's working directory
  std::filesystem::path dumpDir;       // where the dumps went
  std::string trace;                   // the trace file's text
  std::vector<std::string> traceLines;
};

// A fresh working directory per call, under the test's temporary directory.
RunResult runKorvo(const std::string& testName, const RunOptions& options);

std::string readFile(const std::filesystem::path& path);
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);
std::filesystem::path fixturePath(const std::string& name);

// Lines of a run's trace: how often one stands there, whether it stands
// there, whether one starts with a text, and all that start with it.
int traceCount(const RunResult& result, const std::string& line);
bool traced(const RunResult& result, const std::string& line);
bool tracedStartingWith(const RunResult& result, const std::string& start);
std::vector<std::string> traceLinesStartingWith(const RunResult& result, const std::string& start);

// The four workspace files of the shell fixtures (tests/fixtures/shell).
const std::vector<std::string>& shellWorkspaceFixtures();

// The supplied files of the build without the four workspace files of a new
// workspace ("korvobin.win", "Korvo.txt", "Korvo.ran", "Korvo.key"), for
// RunOptions::dataDir: start-up then finds no workspace file anywhere.
std::filesystem::path suppliedFilesWithoutWorkspace();

// The 25 rows of a text dump.
std::vector<std::string> dumpRows(const RunResult& result, const std::string& dumpName);

// Golden files: support/golden_files.h.
using testing::expectMatchesGolden;

}  // namespace korvo::e2e
