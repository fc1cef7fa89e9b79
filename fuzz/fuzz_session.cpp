#include "fuzz_session.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "platform/headless_host.h"
#include "platform/key_script.h"
#include "platform/machine.h"
#include "program/program.h"
#include "session/session.h"
#include "shell/errors.h"

namespace korvo::fuzz {

namespace fs = std::filesystem;

namespace {

// Scripts of the fuzzed key-script target longer than this are not run: the
// run must stay short for the fuzzer to get anywhere.
constexpr std::size_t kMostScriptSteps = 4000;

std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("fuzz workspace file missing: " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path sourceOf(const std::string& file) {
  if (file.starts_with("fixtures/")) return fs::path(KORVO_FIXTURES) / file.substr(9);
  if (file.starts_with("data/")) return fs::path(KORVO_BUILD_DATA_DIR) / file.substr(5);
  throw std::runtime_error("fuzz workspace file of no known place: " + file);
}

// Memory rather than disk where there is one: every save of a run is flushed
// to its disk, which on a real disk costs milliseconds.
fs::path scratchRoot() {
  std::error_code error;
  if (fs::is_directory("/dev/shm", error)) return "/dev/shm";
  return fs::temp_directory_path();
}

// The workspace of one target: its files read once, laid anew for every input.
class Workspace {
 public:
  explicit Workspace(const SessionTarget& target)
      : dir_(scratchRoot() / ("korvo-fuzz-" + target.name + "-" + std::to_string(::getpid()))) {
    for (const std::string& file : target.files) files_[fs::path(file).filename().string()] = contentOf(sourceOf(file));
  }
  ~Workspace() {
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  const fs::path& lay(const SessionTarget& target, std::string_view input) {
    std::vector<WorkspaceFile> inputs;
    if (target.splitAtNul && target.inputNames.size() == 2) {
      const std::size_t nul = std::min(input.find('\0'), input.size());
      inputs.push_back({target.inputNames[0], std::string(input.substr(0, nul))});
      inputs.push_back({target.inputNames[1], std::string(input.substr(std::min(nul + 1, input.size())))});
    } else {
      for (const std::string& name : target.inputNames) inputs.push_back({name, std::string(input)});
    }
    return lay(inputs);
  }
  const fs::path& lay(const std::vector<WorkspaceFile>& inputs) {
    std::error_code error;
    fs::remove_all(dir_, error);
    fs::create_directories(dir_ / "work");
    for (const auto& [name, bytes] : files_) put(name, bytes);
    for (const WorkspaceFile& file : inputs) put(file.name, file.bytes);
    return dir_;
  }

 private:
  void put(const std::string& name, std::string_view bytes) {
    std::ofstream(dir_ / "work" / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  fs::path dir_;
  std::map<std::string, std::string> files_;
};

platform::KeyScript scriptOf(std::string_view text) {
  std::istringstream in{std::string(text)};
  return platform::readKeyScript(in, text.size());
}

void runProgramOn(platform::KeyScript script, const fs::path& dir, bool secondBank) {
  platform::HeadlessHost host(std::move(script));
  platform::FileSystemOptions options;
  options.workingDir = dir / "work";
  options.dataDir = KORVO_BUILD_DATA_DIR;
  // The devices stay inside the workspace: printer and serial output are files there.
  options.devices.lpt1 = (dir / "work" / "lpt1.out").string();
  options.devices.lpt2 = (dir / "work" / "lpt2.out").string();
  options.devices.com1 = (dir / "work" / "com1.out").string();
  options.devices.com2 = (dir / "work" / "com2.out").string();
  options.devices.printerTimeoutMs = 10;
  platform::Machine machine(host, options);
  machine.display.secondBankFitted = secondBank;
  // KORVO_FUZZ_TRACE=FILE traces a run (for one input at a time): what the keys reached.
  if (const char* trace = std::getenv("KORVO_FUZZ_TRACE")) machine.trace.open(trace);
  host.attachDisplay(machine.display, dir / "dumps");
  auto session = std::make_unique<Session>(machine);
  try {
    program::runProgram(*session);
  } catch (const shell::ProgramEnd&) {
  } catch (const platform::SwitchedOff&) {
  }
}

Workspace& workspaceOf(const SessionTarget& target) {
  static Workspace workspace(target);
  return workspace;
}

}  // namespace

void runSessionOn(const SessionTarget& target, const std::vector<WorkspaceFile>& files, std::string_view keys) {
  runProgramOn(scriptOf(keys), workspaceOf(target).lay(files), target.secondBank);
}

int runSession(const SessionTarget& target, const std::uint8_t* data, std::size_t size) {
  Workspace& workspace = workspaceOf(target);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  platform::KeyScript script;
  try {
    script = scriptOf(target.inputIsKeyScript ? input : std::string_view(target.keys));
  } catch (const platform::KeyScriptError&) {
    if (!target.inputIsKeyScript) throw;  // the target's own script is wrong
    return 0;                             // a malformed script is refused before any run
  }
  if (target.inputIsKeyScript && size > kMostScriptSteps) return 0;
  runProgramOn(std::move(script), workspace.lay(target, input), target.secondBank);
  return 0;
}

}  // namespace korvo::fuzz
