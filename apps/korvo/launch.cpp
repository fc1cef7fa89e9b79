#include "launch.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/end_signals.h"
#include "platform/headless_dump.h"
#include "platform/headless_host.h"
#include "platform/key_script.h"
#include "platform/machine.h"
#include "program/program.h"
#include "session/session.h"
#include "shell/errors.h"
#include "window_loader.h"

namespace korvo::app {

namespace {

constexpr const char* kFinalDumpName = "final";

// Read line by line into the compact script: a script of 100 MB takes about
// 200 MB, not the text and a record per key.
platform::KeyScript loadKeyScript(const std::filesystem::path& file) {
  std::error_code error;
  std::ifstream in(file, std::ios::binary);
  // Opening alone is not enough, as some systems let a directory be opened for reading. The
  // error_code form reports a missing file as false instead of throwing.
  if (!std::filesystem::is_regular_file(file, error) || !in.is_open()) {
    throw StartError("cannot read the key script " + file.string());
  }
  const auto size = std::filesystem::file_size(file, error);
  try {
    // When the size cannot be read, file_size returns the largest value of its type, so 0 is
    // passed instead.
    return platform::readKeyScript(in, error ? 0 : static_cast<std::size_t>(size));
  } catch (const platform::KeyScriptError& problem) {
    throw StartError("key script " + file.string() + ", " + problem.what());
  }
}

void prepareMachine(platform::Machine& machine, const Options& options) {
  if (options.traceFile && !machine.trace.open(options.traceFile->string())) {
    throw StartError("cannot write the trace file " + options.traceFile->string());
  }
  machine.display.secondBankFitted = options.secondBank;
  machine.display.textFont = options.textFont;
  std::string error;
  if (!platform::loadFonts(machine.display.fonts, platform::FontFiles{}, error)) throw StartError(error);
}

platform::DumpOptions dumpOptions(const Options& options) {
  platform::DumpOptions dump;
  dump.windowPictures = options.windowPictures;
  return dump;
}

// The program until it ends; the exit status of the end.
int runToEnd(Session& session, const Options& options) {
  try {
    return program::runProgram(session);
  } catch (const platform::SwitchedOff&) {
    // Switched off: nothing is saved; the last screen is kept when dumps are asked for.
    if (options.dumpDir) {
      platform::writeHeadlessDump(session.machine.display, *options.dumpDir, kFinalDumpName, dumpOptions(options));
    }
    return 0;
  }
}

template <class FrontEnd, class Attach>
int runOn(FrontEnd& host, const Options& options, Attach attachDisplay) {
  platform::Machine machine(host, options.files);
  machine.files.removeStaleTemporaries();
  prepareMachine(machine, options);
  attachDisplay(machine.display);
  Session session(machine);
  const int status = runToEnd(session, options);
  machine.trace.event("exit: " + std::to_string(status));
  return status;
}

void checkWorkingDir(const std::filesystem::path& directory) {
  std::error_code error;
  if (!std::filesystem::is_directory(directory, error)) {
    throw StartError("the working directory " + directory.string() + " does not exist");
  }
}

}  // namespace

int launch(const Options& options) {
  checkWorkingDir(options.files.workingDir);
  // A window run asks its quit question for SIGTERM and SIGINT (the window
  // takes the request); a headless run ends on them.
  platform::installEndSignals(options.headless ? platform::SignalEnd::AtOnce : platform::SignalEnd::CloseRequest);
  if (options.headless) {
    platform::HeadlessHost host(loadKeyScript(options.keysFile));
    const std::filesystem::path dumpDir = options.dumpDir.value_or(options.files.workingDir);
    return runOn(host, options, [&](const platform::Display& display) {
      host.attachDisplay(display, dumpDir, dumpOptions(options));
    });
  }
  std::unique_ptr<WindowFrontEnd> window;
  try {
    window = openWindow(
        WindowSettings{options.scale, options.aspect, options.fullScreen, options.integerScale, options.visualBell,
                       platform::takeCloseRequest});
  } catch (const NoWindow& error) {
    throw StartError(std::string(error.what()) + "; without a display run korvo --headless --keys FILE");
  }
  return runOn(*window, options, [&](const platform::Display& display) { window->attachDisplay(display); });
}

}  // namespace korvo::app
