// korvo: parse the command line, build the machine, run the program, and turn
// its end into the exit status (2 for a command line or start that fails).
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

#include "install_places.h"
#include "launch.h"
#include "options.h"

namespace {

// An installed korvo started without --dir works in the current directory
// when it holds Korvo files, else in ~/Korvo, made from the world sample the
// first time.
void chooseInstalledWorkspace(korvo::app::Options& options) {
  const auto share = korvo::app::installedShareDir();
  if (options.workingDirGiven || !share) return;
  const char* home = std::getenv("HOME");
  const std::optional<std::filesystem::path> homeDir =
      home != nullptr && *home != '\0' ? std::optional<std::filesystem::path>(home) : std::nullopt;
  bool made = false;
  options.files.workingDir = korvo::app::firstWorkspace(".", homeDir, *share / "samples" / "world", made);
  if (made) std::cout << "Workspace " << options.files.workingDir.string() << " made from the world sample\n";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace korvo::app;
  // Under a file-size limit a write past it fails as on a full disk ("Disk
  // Full.") instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    Options options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::cout << usageText();
      return 0;
    }
    if (options.version) {
      std::cout << "korvo " << KORVO_VERSION << '\n';
      return 0;
    }
    chooseInstalledWorkspace(options);
    return launch(options);
  } catch (const std::exception& error) {
    std::cerr << "korvo: " << error.what() << '\n';
    return 2;
  }
}
