#pragma once
// Loading the window module and opening the window through it.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "window_front_end.h"

namespace korvo::app {

// Where the module is looked for, in order: beside the executable (the build
// tree), then the installed library directory.
std::vector<std::filesystem::path> windowModulePlaces();

// The window, open. Throws StartError when the module cannot be loaded, and
// NoWindow (with the front end's reason) when there is no display.
class NoWindow : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
std::unique_ptr<WindowFrontEnd> openWindow(const WindowSettings& settings);

}  // namespace korvo::app
