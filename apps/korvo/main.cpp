// korvo: parse the command line, build the machine, run the program, and turn
// its end into the exit status (2 for a command line or start that fails).
#include <iostream>
#include <string>
#include <vector>

#include "launch.h"
#include "options.h"

int main(int argc, char** argv) {
  using namespace korvo::app;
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
