#pragma once
// A front end for unit tests: keys come from a queue, sounds are counted, and
// an empty queue switches the machine off (as the headless runner does at the
// end of its script). FakeSession builds a Session on it over a fresh working
// directory.
#include <cstdlib>
#include <deque>
#include <filesystem>

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/machine.h"
#include "session/session.h"

namespace korvo::testing {

class FakeHost : public platform::Host {
 public:
  std::deque<platform::Key> keys;
  int tones = 0;
  int bells = 0;

  std::optional<platform::Key> pollKey() override {
    if (keys.empty()) throw platform::SwitchedOff{};
    const platform::Key key = keys.front();
    keys.pop_front();
    return key;
  }
  bool keyWaiting() override { return !keys.empty(); }
  void discardWaitingEnterKeys() override {
    while (!keys.empty() && keys.front() == platform::Key::typed(13)) keys.pop_front();
  }
  void tone(int, int) override { ++tones; }
  void bell() override { ++bells; }

  void typeKeys(const std::string& text) {
    for (const char c : text) keys.push_back(platform::Key::typed(static_cast<std::uint8_t>(c)));
  }
  void pressExtended(std::uint8_t scan) { keys.push_back(platform::Key::extended(scan)); }
};

// A fresh directory under the test's temporary directory.
inline std::filesystem::path freshTestDirectory(const std::string& name) {
  const char* root = std::getenv("KORVO_TEST_TMP");
  std::filesystem::path dir = root ? std::filesystem::path(root) : std::filesystem::temp_directory_path() / "korvo-tests";
  dir /= name;
  // Each test runs in a process of its own, possibly at the same time as
  // others: the test's own name keeps their directories apart.
  if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
    dir /= std::string(test->test_suite_name()) + "." + test->name();
  }
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline platform::FileSystemOptions testFileOptions(const std::string& name) {
  platform::FileSystemOptions options;
  options.workingDir = freshTestDirectory(name);
  return options;
}

struct FakeSession {
  explicit FakeSession(const std::string& name) : machine(host, testFileOptions(name)), session(machine) {}
  FakeHost host;
  platform::Machine machine;
  Session session;
};

}  // namespace korvo::testing
