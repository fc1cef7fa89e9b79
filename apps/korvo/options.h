#pragma once
// The command line of korvo.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files.h"

namespace korvo::app {

struct Options {
  bool help = false;
  bool headless = false;
  std::filesystem::path keysFile;                 // --keys
  std::optional<std::filesystem::path> dumpDir;   // --dump-dir; unset = the working directory
  std::optional<std::filesystem::path> traceFile;  // --trace
  bool secondBank = false;
  int scale = 2;
  platform::FileSystemOptions files;
};

// A command line that cannot be run: one line naming what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The options of the arguments after the program name. Throws UsageError.
Options parseOptions(const std::vector<std::string>& arguments);

// Where the supplied files are looked up when --data is not given.
std::filesystem::path defaultDataDir();

// The --help text.
std::string usageText();

}  // namespace korvo::app
