// Reading is bounded whatever lies under a name: only plain files are read,
// never waited for, and never held beyond what the reader asked for.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/io_error.h"
#include "platform/files.h"
#include "support/io_error.h"
#include "support/scratch_directory.h"

namespace korvo::platform {
namespace {

namespace fs = std::filesystem;
using korvo::testing::ioErrorOf;

class FileBounds : public ::testing::Test {
 protected:
  void SetUp() override { options.workingDir = korvo::testing::scratchDirectory("files-bounds"); }
  void TearDown() override { fs::remove_all(options.workingDir); }
  void put(const std::string& name, const std::string& text) {
    std::ofstream(options.workingDir / name, std::ios::binary) << text;
  }
  FileSystemOptions options;
  Trace trace;
};

// A FIFO without writer would block a plain open for ever; a device that never
// ends (here /dev/zero under a map's name) would be read for ever.
TEST_F(FileBounds, GivenFifoOrEndlessDeviceUnderFileNameThenBadFileWithoutWaiting) {
  ASSERT_EQ(::mkfifo((options.workingDir / "PIPE.MAA").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", options.workingDir / "ZERO.MAA");
  FileSystem files(options, trace);
  for (const char* name : {"pipe.maa", "zero.maa"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ioErrorOf([&] { files.open(1, name, FileMode::Input); }), common::kBadFileMode);
    EXPECT_EQ(ioErrorOf([&] { files.readFile(name); }), common::kBadFileMode);
    EXPECT_FALSE(files.isOpen(1));
  }
}

TEST_F(FileBounds, GivenByteLimitThenReadFileStopsThere) {
  put("Big.bin", std::string(200000, 'b'));
  FileSystem files(options, trace);
  int readError = -1;
  const auto bytes = files.readFile("big.bin", readError, 7 + 72);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->size(), 79u);
  EXPECT_EQ(readError, 0);
  EXPECT_EQ(files.readFile("big.bin", readError, 1u << 20)->size(), 200000u);
}

TEST_F(FileBounds, GivenLineLongerThanTheLimitThenItComesBackInPieces) {
  put("Long.txt", std::string(600, 'a') + "\r\nnext\r\n");
  FileSystem files(options, trace);
  files.open(1, "long.txt", FileMode::Input);
  EXPECT_EQ(files.readLine(1), std::string(255, 'a'));
  EXPECT_EQ(files.readLine(1), std::string(255, 'a'));
  EXPECT_EQ(files.readLine(1), std::string(90, 'a'));
  EXPECT_EQ(files.readLine(1), "next");
  EXPECT_TRUE(files.atEnd(1));
}

// The end test looks ahead over blanks past the reader's buffer, and what it
// passed over is still read afterwards.
TEST_F(FileBounds, GivenBlanksBeyondTheBufferThenEndTestLooksAheadWithoutTakingThem) {
  const std::string blanks(200000, ' ');
  put("Tail.txt", "1," + blanks + "\r\n" + blanks + "2");
  put("Only.txt", "1," + blanks + "\r\n" + blanks + "\x1A" + "3");
  FileSystem files(options, trace);
  files.open(1, "tail.txt", FileMode::Input);
  files.open(2, "only.txt", FileMode::Input);
  EXPECT_EQ(files.readNumber(1), 1.0f);
  EXPECT_EQ(files.readNumber(2), 1.0f);
  EXPECT_FALSE(files.atEnd(1));
  EXPECT_TRUE(files.atEnd(2));
  EXPECT_EQ(files.readNumber(1), 2.0f);
  EXPECT_TRUE(files.atEnd(1));
}

// The end test made first on a file just opened, and files opened one after
// another (each reader takes over the buffer of the one closed before it):
// every file reads as its own bytes, whatever the file before it held.
TEST_F(FileBounds, GivenFilesOpenedOneAfterAnotherWhenTestedForTheEndFirstThenEachReadsAsItsOwnBytes) {
  const std::string blanks(200000, ' ');
  struct Case {
    std::string text;
    bool atEndFirst;
    std::vector<float> numbers;
  };
  const Case cases[] = {
      {blanks + "2", false, {2}},
      {blanks, true, {}},
      {"7,8", false, {7, 8}},
      {"", true, {}},
      {"\x1A" "5", true, {}},
      {std::string(70000, '9') + ",4", false, {}},
      {"3", false, {3}},
  };
  FileSystem files(options, trace);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 8));
    put("Next.txt", c.text);
    files.open(1, "next.txt", FileMode::Input);
    EXPECT_EQ(files.atEnd(1), c.atEndFirst);
    for (const float number : c.numbers) EXPECT_EQ(files.readNumber(1), number);
    if (!c.numbers.empty()) {
      EXPECT_TRUE(files.atEnd(1));
    }
    files.close(1);
  }
}

}  // namespace
}  // namespace korvo::platform
