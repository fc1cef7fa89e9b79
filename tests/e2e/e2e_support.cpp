/*
 * Runs the program headless as a child process in a fresh directory tree and gathers what it
 * leaves behind for the end-to-end tests to check. The run options are turned into input files and
 * then into one shell command, whose exit status, output and trace are read back into the result.
 * The helpers after that search the trace lines already in the result, while dumps are read from
 * disk when asked for. A result's directories therefore have to stay untouched until its checks
 * are done.
 */
#include "e2e/e2e_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/scratch_directory.h"

namespace korvo::e2e {
namespace fs = std::filesystem;

namespace {

// Inside single quotes the shell takes everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

}  // namespace

// A file that cannot be opened reads as an empty string, so callers cannot tell a missing file
// from an empty one.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::uint8_t> readBytes(const fs::path& path) {
  std::string text = readFile(path);
  return {text.begin(), text.end()};
}

fs::path fixturePath(const std::string& name) { return fs::path(KORVO_FIXTURES) / name; }

RunResult runKorvo(const std::string& testName, const RunOptions& options) {
  RunResult result;
  // Every run names its own directory.
  const fs::path root = testing::testTemporaryRoot() / "e2e" / testName;
  // A second run under the same test name deletes the first one's files, so names must differ
  // while both results are in use.
  fs::remove_all(root);
  result.workDir = root / "work";
  result.dumpDir = root / "out";
  fs::create_directories(result.workDir);
  fs::create_directories(result.dumpDir);
  // Comes before any file is written: a disk mounted here later would hide the files already in
  // the directory.
  if (options.prepareWorkDir) options.prepareWorkDir(result.workDir);
  for (const auto& [name, content] : options.files) {
    std::ofstream(result.workDir / name, std::ios::binary) << content;
  }
  for (const auto& name : options.copyFixtures) {
    fs::copy_file(fixturePath(name), result.workDir / fs::path(name).filename(),
                  fs::copy_options::overwrite_existing);
  }
  if (options.sampleWorkspace) {
    for (const auto& entry : fs::directory_iterator(KORVO_SAMPLE)) {
      if (entry.path().filename() == "settings.txt") continue;  // the source of korvobin.win
      fs::copy_file(entry.path(), result.workDir / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    fs::copy_file(fs::path(KORVO_DATA) / "sample" / "korvobin.win", result.workDir / "korvobin.win",
                  fs::copy_options::overwrite_existing);
  }
  for (const auto& name : options.copyData) {
    fs::copy_file(fs::path(KORVO_DATA) / name, result.workDir / fs::path(name).filename(),
                  fs::copy_options::overwrite_existing);
  }
  // Last step before the start, so the hook sees the complete working directory and may replace
  // any file in it. The keys, trace and output go to the parent directory and do not show up in
  // listings of the working one.
  if (options.beforeRun) options.beforeRun(result.workDir);
  fs::path keys = root / "keys.txt";
  std::ofstream(keys, std::ios::binary) << options.keys;
  fs::path trace = root / "trace.txt";
  fs::path output = root / "output.txt";

  std::string command;
  // The command is built as a chain of prefixes, each starting the next: env, timeout, prlimit,
  // then the program. Limits and preloaded faults are inherited down the chain.
  if (options.failingClose != 0 || !options.changeAtOpen.changed.empty() || options.signalAtSave != 0) {
    // The sanitizers' runtime need not come first when the faults are preloaded.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    const RunOptions::ChangeAtOpen& change = options.changeAtOpen;
    command = "env LD_PRELOAD=" + quote(KORVO_FILE_FAULTS) + " KORVO_FAILING_CLOSE=" +
              std::to_string(options.failingClose) + " KORVO_FAILING_CLOSE_NAMES=" +
              quote(options.failingCloseNames) + " KORVO_CHANGE_AT_OPEN_OF=" + quote(change.of) +
              " KORVO_CHANGE_AT_OPEN_NUMBER=" + std::to_string(change.number) + " KORVO_CHANGE_AT_OPEN=" +
              quote(change.changed.empty() ? std::string() : (result.workDir / change.changed).string()) +
              " KORVO_CHANGE_AT_OPEN_ACTION=" + (change.remove ? "remove" : "touch") +
              " KORVO_SIGNAL_AT_SAVE=" + std::to_string(options.signalAtSave) + " ASAN_OPTIONS=" +
              quote(std::string(sanitizerOptions ? sanitizerOptions : "") + ":verify_asan_link_order=0") + " ";
  }
  if (options.timeLimitSeconds > 0) command += "timeout -s KILL " + std::to_string(options.timeLimitSeconds) + " ";
  if (options.addressSpaceLimitMiB > 0) {
    // Multiplied in 64 bits, since 4096 MiB is already 4294967296 bytes.
    command += "prlimit --as=" + std::to_string((std::uint64_t{1} << 20) * static_cast<std::uint64_t>(options.addressSpaceLimitMiB)) + " ";
  }
  // The limit holds for each file the program writes, its trace and redirected output included.
  if (options.fileSizeLimitBytes > 0) command += "prlimit --fsize=" + std::to_string(options.fileSizeLimitBytes) + " ";
  command += quote(KORVO_BINARY) + " --headless --keys " + quote(keys.string()) + " --dir " +
             quote(result.workDir.string()) + " --data " +
             quote(options.dataDir.empty() ? std::string(KORVO_DATA) : options.dataDir.string()) + " --dump-dir " +
             quote(result.dumpDir.string());
  if (options.trace) command += " --trace " + quote(trace.string());
  for (const auto& argument : options.extraArguments) command += " " + quote(argument);
  command += " >" + quote(output.string()) + " 2>&1 </dev/null";
  int status = std::system(command.c_str());
  // A shell reports a command killed by signal n as 128 + n, and a shell killed itself is given
  // the same form, so signal 11 reads as 139 either way.
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
  constexpr int kKilledByTimeout = 128 + 9;  // timeout's status for a command it killed
  result.timedOut = options.timeLimitSeconds > 0 && result.exitStatus == kKilledByTimeout;
  result.output = readFile(output);
  // Without a trace the lines stay empty, and every trace search finds nothing.
  if (options.trace) {
    result.trace = readFile(trace);
    std::istringstream lines(result.trace);
    for (std::string line; std::getline(lines, line);) result.traceLines.push_back(line);
  }
  return result;
}

fs::path suppliedFilesWithoutWorkspace() {
  // Built on the first call and shared by later calls in the same process, so tests must not alter
  // it.
  static const fs::path dir = [] {
    const fs::path made = testing::scratchDirectory("supplied-without-workspace");
    for (const auto& entry : fs::directory_iterator(KORVO_DATA)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || name == "korvobin.win" || name == "Korvo.txt" || name == "Korvo.ran" ||
          name == "Korvo.key") {
        continue;
      }
      fs::create_symlink(entry.path(), made / name);
    }
    return made;
  }();
  return dir;
}

// A dump that was never written gives no rows.
std::vector<std::string> dumpRows(const RunResult& result, const std::string& dumpName) {
  std::vector<std::string> rows;
  std::istringstream lines(readFile(result.dumpDir / (dumpName + ".txt")));
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  return rows;
}

// Counts whole lines only; text that varies at its end needs the prefix search below.
int traceCount(const RunResult& result, const std::string& line) {
  return static_cast<int>(std::count(result.traceLines.begin(), result.traceLines.end(), line));
}

bool traced(const RunResult& result, const std::string& line) { return traceCount(result, line) > 0; }

bool tracedStartingWith(const RunResult& result, const std::string& start) {
  return !traceLinesStartingWith(result, start).empty();
}

std::vector<std::string> traceLinesStartingWith(const RunResult& result, const std::string& start) {
  std::vector<std::string> lines;
  for (const auto& line : result.traceLines) {
    if (line.starts_with(start)) lines.push_back(line);
  }
  return lines;
}

const std::vector<std::string>& shellWorkspaceFixtures() {
  static const std::vector<std::string> files{"shell/korvobin.win", "shell/Korvo.txt", "shell/Korvo.ran",
                                              "shell/Korvo.key"};
  return files;
}

}  // namespace korvo::e2e
