#pragma once
// A session over a scratch working directory, for the map tests: the real file
// model and a keyboard that answers every question with Enter (or with the
// keys queued first).
#include <cstdlib>
#include <deque>
#include <filesystem>

#include <gtest/gtest.h>
#include <fstream>
#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/machine.h"
#include "session/session.h"

namespace korvo::maptest {

class EnterHost final : public platform::Host {
 public:
  std::optional<platform::Key> pollKey() override {
    if (keys.empty()) return platform::Key::typed(13);
    const platform::Key key = keys.front();
    keys.pop_front();
    return key;
  }
  bool keyWaiting() override { return true; }
  void discardWaitingEnterKeys() override {
    while (!keys.empty() && keys.front() == platform::Key::typed(13)) keys.pop_front();
  }
  void tone(int, int) override {}
  void bell() override {}
  void type(const std::string& text) {
    for (unsigned char c : text) keys.push_back(platform::Key::typed(c));
  }
  std::deque<platform::Key> keys;
};

inline std::filesystem::path scratchDirectory(const std::string& name) {
  const char* root = std::getenv("KORVO_TEST_TMP");
  const std::filesystem::path base =
      root ? std::filesystem::path(root) / "map" : std::filesystem::temp_directory_path() / "korvo-map-tests";
  // Each test runs in a process of its own, possibly at the same time as
  // others: the test's own name keeps their directories apart.
  std::filesystem::path dir = base / name;
  if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
    dir /= std::string(test->test_suite_name()) + "." + test->name();
  }
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline std::filesystem::path fixture(const std::string& name) {
  return std::filesystem::path(KORVO_FIXTURES) / "maps" / name;
}

struct MapSession {
  explicit MapSession(const std::string& name)
      : dir(scratchDirectory(name)),
        machine(host, platform::FileSystemOptions{dir, {}, {}, {}}),
        session(std::make_unique<Session>(machine)) {}
  void write(const std::string& fileName, const std::string& text) const {
    std::ofstream(dir / fileName, std::ios::binary) << text;
  }
  void copyFixture(const std::string& fileName) const {
    std::filesystem::copy_file(fixture(fileName), dir / fileName, std::filesystem::copy_options::overwrite_existing);
  }
  std::filesystem::path dir;
  EnterHost host;
  platform::Machine machine;
  std::unique_ptr<Session> session;
};

}  // namespace korvo::maptest
