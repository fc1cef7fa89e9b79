#pragma once
// The window front end as the rest of the program sees it. It is built as a
// module of its own ("korvo-window.so", beside the executable or in the
// installed library directory) and loaded only when a window is asked for, so
// that a headless run starts without the video and sound libraries and the
// forty libraries they bring.
#include <memory>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/host.h"
#include "window_geometry.h"

namespace korvo::app {

struct WindowSettings {
  std::optional<int> scale;  // unset: the largest that fits the display
  Aspect aspect = Aspect::Wide8x5;
  bool fullScreen = false;
  bool integerScale = false;  // whole steps only
  bool visualBell = true;     // a beep not heard flashes the window's border
  // Takes a close request (SIGTERM, SIGINT) of the executable's own; the
  // module has its own copy of the platform layer and cannot see the flag.
  bool (*takeCloseRequest)() = nullptr;
};

class WindowFrontEnd : public platform::Host {
 public:
  // The display the window shows; until then the window stays black.
  virtual void attachDisplay(const platform::Display& display) = 0;
};

// The module's one entry point, found by name: a new front end, or null with
// `error` saying why (no display, no window).
using OpenWindowEntry = WindowFrontEnd* (*)(const WindowSettings& settings, std::string& error);
inline constexpr const char* kOpenWindowEntryName = "korvoOpenWindow";
inline constexpr const char* kWindowModuleFile = "korvo-window.so";

}  // namespace korvo::app
