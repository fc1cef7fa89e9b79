// korvo: parse the command line, build the machine, run the program, and turn
// its end into the exit status (2 for a command line or start that fails).
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "launch.h"
#include "options.h"

int main(int argc, char** argv) {
  using namespace korvo::app;
  // Under a file-size limit a write past it fails as on a full disk ("Disk
  // Full.") instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    const Options options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::cout << usageText();
      return 0;
    }
    return launch(options);
  } catch (const std::exception& error) {
    std::cerr << "korvo: " << error.what() << '\n';
    return 2;
  }
}
