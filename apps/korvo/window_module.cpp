// The entry point of the window module: the window front end made here, on
// this side of the module boundary, and its failure turned into a message.
#include <exception>
#include <string>

#include "window_front_end.h"
#include "window_host.h"

extern "C" __attribute__((visibility("default"))) korvo::app::WindowFrontEnd* korvoOpenWindow(
    const korvo::app::WindowSettings& settings, std::string& error) {
  try {
    return new korvo::app::WindowHost(settings);
  } catch (const std::exception& problem) {
    error = problem.what();
    return nullptr;
  }
}

// The signature the loader expects.
static_assert(std::is_same_v<decltype(&korvoOpenWindow), korvo::app::OpenWindowEntry>);
