#pragma once
// A session over a scratch working directory, for the map tests: the real file
// model and a keyboard that answers every question with Enter (or with the
// keys queued first).
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/machine.h"
#include "session/session.h"
#include "support/fake_host.h"
#include "support/scratch_directory.h"

namespace korvo::maptest {

inline std::filesystem::path fixture(const std::string& name) {
  return std::filesystem::path(KORVO_FIXTURES) / "maps" / name;
}

struct MapSession {
  explicit MapSession(const std::string& name)
      : dir(testing::scratchDirectory("map/" + name)),
        machine(host, platform::FileSystemOptions{dir, {}, {}, {}}),
        session(std::make_unique<Session>(machine)) {}
  void write(const std::string& fileName, const std::string& text) const {
    std::ofstream(dir / fileName, std::ios::binary) << text;
  }
  void copyFixture(const std::string& fileName) const {
    std::filesystem::copy_file(fixture(fileName), dir / fileName, std::filesystem::copy_options::overwrite_existing);
  }
  std::filesystem::path dir;
  testing::FakeHost host{testing::WhenKeysRunOut::AnswerEnter};
  platform::Machine machine;
  std::unique_ptr<Session> session;
};

}  // namespace korvo::maptest
