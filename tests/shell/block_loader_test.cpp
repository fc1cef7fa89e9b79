#include "shell/block_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/io_error.h"
#include "support/fake_session.h"
#include "support/trace_reader.h"

namespace korvo::shell {
namespace {

void writeFile(testing::FakeSession& fake, const std::string& name, const std::string& bytes) {
  std::ofstream(fake.machine.files.options().workingDir / name, std::ios::binary) << bytes;
}

std::string block(std::uint16_t length, const std::string& data) {
  std::string header("\xFD\0\0\0\0", 5);
  header += static_cast<char>(length & 0xFF);
  header += static_cast<char>(length >> 8);
  return header + data;
}

TEST(BlockLoader, GivenBadFilesWhenLoadedThenOnlyTheirValidBytesArriveAndNothingPastTheBuffer) {
  struct Case {
    const char* name;
    std::string file;
    std::optional<std::size_t> read;
  };
  const std::vector<Case> cases{
      {"exact", block(4, "abcd"), 4},
      {"short data", block(4, "ab"), 2},
      {"length past the buffer", block(9, "abcdefghi"), 4},
      {"not a block file", "abcdefghij", std::nullopt},
      {"header cut", std::string("\xFD\0", 2), std::nullopt},
  };
  for (const auto& c : cases) {
    testing::FakeSession fake("block_loader_cases");
    writeFile(fake, "DATA.BIN", c.file);
    std::array<std::uint8_t, 6> memory{};
    memory.fill('.');
    const auto read = loadBlock(fake.session, "DATA.BIN", std::span(memory).first(4));
    EXPECT_EQ(read, c.read) << c.name;
    EXPECT_EQ(memory[4], '.') << c.name;
    EXPECT_EQ(memory[5], '.') << c.name;
  }
}

TEST(BlockLoader, GivenAMissingFileWhenLoadedThenTheDestinationIsUnchanged) {
  testing::FakeSession fake("block_loader_missing");
  std::array<std::uint8_t, 4> memory{1, 2, 3, 4};
  EXPECT_FALSE(loadBlock(fake.session, "NONE.BIN", memory));
  EXPECT_EQ(memory, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
}

TEST(BlockLoader, GivenADriveThatIsNotReadyWhenLoadedThenTheDoorPromptWaitsForEnterAndRetries) {
  testing::FakeSession fake("block_loader_door");
  const auto trace = testing::openTrace(fake);
  fake.host.typeKeys("x\r");
  std::array<std::uint8_t, 4> memory{};
  // The unmapped drive stays not ready: the second prompt finds no key and the machine switches off.
  EXPECT_THROW(loadBlock(fake.session, "A:DATA.BIN", memory), platform::SwitchedOff);
  const auto lines = testing::traceLines(trace);
  EXPECT_EQ(testing::countLines(lines, "prompt: Diskette Door Open. Close & Press Enter"), 2);
}

TEST(BlockLoader, GivenADiskErrorWhileReadingWhenLoadedThenTheLoadEndsQuietly) {
  // Reading the process's own memory at offset 0 fails with an input/output
  // error after a good open: a disk that fails in the middle of a read.
  testing::FakeSession fake("block_loader_read_error");
  const auto link = fake.machine.files.options().workingDir / "FAULTY.BIN";
  std::filesystem::create_symlink("/proc/self/mem", link);
  int readError = 0;
  std::optional<std::vector<std::uint8_t>> bytes;
  try {
    bytes = fake.machine.files.readFile("FAULTY.BIN", readError);
  } catch (const common::IoError&) {
    GTEST_SKIP() << "this host does not let a process open its own memory";
  }
  if (!bytes || readError == 0) GTEST_SKIP() << "this host reads its own memory without an error";
  EXPECT_EQ(readError, common::kDiskMediaError);
  std::array<std::uint8_t, 4> memory{1, 2, 3, 4};
  // No prompt: the fake host has no keys, so a prompt would switch the machine off.
  EXPECT_FALSE(loadBlock(fake.session, "FAULTY.BIN", memory));
  EXPECT_EQ(memory, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
}

// A binary map padded to gigabytes (or a file that keeps growing) is read only
// as far as the destination takes: the header, then at most its size.
TEST(BlockLoader, GivenAFileOfGigabytesWhenLoadedThenOnlyTheHeaderAndTheDestinationAreRead) {
  testing::FakeSession fake("block_loader_huge");
  const auto path = fake.machine.files.options().workingDir / "HUGE.MAB";
  writeFile(fake, "HUGE.MAB", block(0xFFFF, "abcdefgh"));
  std::filesystem::resize_file(path, std::uintmax_t{3} << 30);  // sparse: no disk space taken
  std::array<std::uint8_t, 6> memory{};
  memory.fill('.');
  EXPECT_EQ(loadBlock(fake.session, "HUGE.MAB", std::span(memory).first(4)), 4u);
  EXPECT_EQ(std::string(memory.begin(), memory.end()), "abcd..");
  int readError = 0;
  EXPECT_EQ(fake.machine.files.readFile("HUGE.MAB", readError, 11)->size(), 11u);
}

}  // namespace
}  // namespace korvo::shell
