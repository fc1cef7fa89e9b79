#pragma once
// The event trace of a headless run (--trace FILE): one line per event,
// "prompt: TEXT", "beep", "beep (silent)", "bell", "screen: text",
// "screen: map", "file: read NAME", "file: write NAME", "error: N", "exit: N".
#include <fstream>
#include <string>
#include <string_view>

namespace korvo::platform {

class Trace {
 public:
  Trace() = default;
  // Starts writing events to the file; a trace that was never opened ignores events.
  bool open(const std::string& path);
  bool enabled() const { return out_.is_open(); }
  void event(std::string_view line);

 private:
  std::ofstream out_;
};

}  // namespace korvo::platform
