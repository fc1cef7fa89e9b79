#pragma once
// A Session on the fake host over a fresh working directory (scratchDirectory).
#include <string>

#include "platform/machine.h"
#include "program/startup.h"
#include "session/session.h"
#include "support/fake_host.h"
#include "support/scratch_directory.h"

namespace korvo::testing {

inline platform::FileSystemOptions testFileOptions(const std::string& name) {
  platform::FileSystemOptions options;
  options.workingDir = scratchDirectory(name);
  return options;
}

// The service hooks are in place, as after start-up.
struct FakeSession {
  explicit FakeSession(const std::string& name, WhenKeysRunOut runOut = WhenKeysRunOut::SwitchOff)
      : host(runOut), machine(host, testFileOptions(name)), session(machine) {
    program::installServiceHooks(session);
  }
  FakeHost host;
  platform::Machine machine;
  Session session;
};

}  // namespace korvo::testing
