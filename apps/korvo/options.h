#pragma once
// The command line of korvo.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/files.h"
#include "window_geometry.h"

namespace korvo::app {

struct Options {
  bool help = false;
  bool version = false;                           // --version
  bool workingDirGiven = false;                   // --dir was given
  bool headless = false;
  std::filesystem::path keysFile;                 // --keys
  std::optional<std::filesystem::path> dumpDir;   // --dump-dir; unset = the working directory
  std::optional<std::filesystem::path> traceFile;  // --trace
  bool secondBank = false;
  std::optional<int> scale;             // --scale; unset = the largest that fits the display
  Aspect aspect = Aspect::Wide8x5;      // --aspect 8:5 or 4:3
  bool fullScreen = false;              // --fullscreen
  bool integerScale = false;            // --integer-scale: the picture in whole steps only
  bool visualBell = true;               // --no-visual-bell turns the flash of a silent beep off
  platform::TextFont textFont = platform::TextFont::Glyphs8x16;  // --text-font 8x16 or 8x8
  bool windowPictures = false;          // --dump-png: every dump a 640 x 400 picture as the window shows it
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
