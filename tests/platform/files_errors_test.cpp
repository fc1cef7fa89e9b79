// The old error numbers of every failure of the file model.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <source_location>
#include <string>

#include "common/io_error.h"
#include "platform/files.h"
#include "support/io_error.h"
#include "support/scratch_directory.h"

namespace korvo::platform {
namespace {

namespace fs = std::filesystem;

fs::path freshDirectory() { return korvo::testing::scratchDirectory("files-errors"); }

using korvo::testing::ioErrorOf;

// Gives each test a directory of its own holding one small file, here.txt. A test may change the
// options before it builds its FileSystem from them.
class FileErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    root = freshDirectory();
    options.workingDir = root;
    std::ofstream(options.workingDir / "here.txt") << "1,2\r\n";
  }
  void TearDown() override {
    // One test takes away the right to write, and without it the files inside could not be
    // removed. TearDown also runs after a skipped test.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
  }
  // Kept apart from options.workingDir, which a test may point elsewhere, so that TearDown still
  // removes the directory that was made.
  fs::path root;
  FileSystemOptions options;
  Trace trace;
};

TEST_F(FileErrors, GivenMissingFileWhenOpenedForInputThenNotFound) {
  FileSystem files(options, trace);
  EXPECT_EQ(ioErrorOf([&] { files.open(1, "nothere.txt", FileMode::Input); }), common::kFileNotFound);
  // A pattern without a match fails in the same way as a plain name that is missing.
  EXPECT_EQ(ioErrorOf([&] { files.openFirstMatch(1, "*.xyz"); }), common::kFileNotFound);
  EXPECT_FALSE(files.isOpen(1));
}

TEST_F(FileErrors, GivenNamesTheOldSystemRefusesThenBadFileName) {
  FileSystem files(options, trace);
  // Covers path separators, parent directories, control characters, blanks, a second dot, an empty
  // stem, wildcards, punctuation, and device or drive prefixes that are not accepted. Opening for
  // output rules out a missing file as the cause of the error.
  const std::string refused[] = {"a/b",   "..",    "../here.txt", "a\\b",  "x<y",  "x>y",  "x|y",
                                 "x\"y",  "a\x01", "a b",         "a.b.c", ".dat", "",      "   ",
                                 "x?y",   "x*",    "a+b",         "a;b",   "a=b",  "a,b",   "a[b]",
                                 "COM3:", "LPT3:", "E:file",      "A:",    "A:../x"};
  for (const auto& name : refused) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ioErrorOf([&] { files.open(1, name, FileMode::Output); }), common::kBadFileName);
  }
  // The name is refused before the file is looked for: reading, writing and listing give the same
  // error as opening for output.
  EXPECT_EQ(ioErrorOf([&] { files.open(1, "../here.txt", FileMode::Input); }), common::kBadFileName);
  EXPECT_EQ(ioErrorOf([&] { files.readFile("a/b"); }), common::kBadFileName);
  EXPECT_EQ(ioErrorOf([&] { files.writeFile("..", {}); }), common::kBadFileName);
  EXPECT_EQ(ioErrorOf([&] { files.list("../*.*"); }), common::kBadFileName);
  EXPECT_FALSE(fs::exists(options.workingDir.parent_path() / "x<y"));
}

TEST_F(FileErrors, GivenDriveWithoutDirectoryThenDiskNotReady) {
  // B has a directory set that does not exist, while A, C and D have none set. Both cases count as
  // a disk that is not ready, and the drive letter may be in lower case.
  options.drives['B'] = options.workingDir / "missing";
  FileSystem files(options, trace);
  for (const char* name : {"A:here.txt", "d:here.txt", "B:here.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ioErrorOf([&] { files.open(1, name, FileMode::Input); }), common::kDiskNotReady);
    EXPECT_EQ(ioErrorOf([&] { files.readFile(name); }), common::kDiskNotReady);
    EXPECT_EQ(ioErrorOf([&] { files.writeFile(name, {}); }), common::kDiskNotReady);
    // exists answers false where the other calls raise the error.
    EXPECT_FALSE(files.exists(name));
  }
  EXPECT_EQ(ioErrorOf([&] { files.list("C:*.*"); }), common::kDiskNotReady);
}

TEST_F(FileErrors, GivenWorkingDirectoryGoneWhenWritingThenDiskNotReady) {
  options.workingDir /= "gone";
  FileSystem files(options, trace);
  EXPECT_EQ(ioErrorOf([&] { files.open(1, "new.txt", FileMode::Output); }), common::kDiskNotReady);
  // Reading differs from writing here: with the working directory gone, the file simply counts as
  // missing.
  EXPECT_EQ(files.readFile("new.txt"), std::nullopt);
}

TEST_F(FileErrors, GivenFileOpenedInOtherDirectionThenBadFileMode) {
  FileSystem files(options, trace);
  files.open(1, "here.txt", FileMode::Input);
  files.open(2, "out.txt", FileMode::Output);
  files.open(3, "more.txt", FileMode::Append);
  // Number 1 is open for reading, 2 and 3 for writing. The end test counts as reading, so it is
  // refused on 3 as well.
  EXPECT_EQ(ioErrorOf([&] { files.print(1, "x"); }), common::kBadFileMode);
  EXPECT_EQ(ioErrorOf([&] { files.readItem(2); }), common::kBadFileMode);
  EXPECT_EQ(ioErrorOf([&] { files.readNumber(3); }), common::kBadFileMode);
  EXPECT_EQ(ioErrorOf([&] { files.readLine(2); }), common::kBadFileMode);
  EXPECT_EQ(ioErrorOf([&] { files.atEnd(3); }), common::kBadFileMode);
}

TEST_F(FileErrors, GivenNumberNotOpenThenBadFileNumber) {
  FileSystem files(options, trace);
  EXPECT_EQ(ioErrorOf([&] { files.readItem(3); }), common::kBadFileNumber);
  EXPECT_EQ(ioErrorOf([&] { files.print(4, "x"); }), common::kBadFileNumber);
  EXPECT_EQ(ioErrorOf([&] { files.atEnd(5); }), common::kBadFileNumber);
  // Valid numbers run from 1 to 255, so 0 and 256 fail even though the file exists.
  EXPECT_EQ(ioErrorOf([&] { files.open(0, "here.txt", FileMode::Input); }), common::kBadFileNumber);
  EXPECT_EQ(ioErrorOf([&] { files.open(256, "here.txt", FileMode::Input); }), common::kBadFileNumber);
  // The open files are found by number in a table: the numbers outside it are not open.
  for (int number : {0, -1, 256, 1000}) {
    EXPECT_FALSE(files.isOpen(number)) << number;
    EXPECT_EQ(ioErrorOf([&] { files.readNumber(number); }), common::kBadFileNumber) << number;
  }
  files.open(255, "here.txt", FileMode::Input);
  EXPECT_EQ(files.readItem(255), "1");
  files.open(1, "here.txt", FileMode::Input);
  files.close(1);
  // Closing a number that is no longer open does nothing and raises no error.
  files.close(1);
  EXPECT_EQ(ioErrorOf([&] { files.readItem(1); }), common::kBadFileNumber);
}

TEST_F(FileErrors, GivenFifteenOpenFilesWhenSixteenthOpensThenTooManyFiles) {
  FileSystem files(options, trace);
  for (int number = 1; number <= FileSystem::kMaxOpenFiles; ++number) files.open(number, "here.txt", FileMode::Input);
  // The limit counts open files, not numbers: 16 is a valid number and opens below, once closeAll
  // has made room.
  EXPECT_EQ(ioErrorOf([&] { files.open(16, "here.txt", FileMode::Input); }), common::kTooManyFiles);
  // Reopening a number already open replaces that file.
  files.open(15, "here.txt", FileMode::Input);
  // The reopened file is read from its start again.
  EXPECT_EQ(files.readItem(15), "1");
  files.closeAll();
  EXPECT_FALSE(files.isOpen(1));
  files.open(16, "here.txt", FileMode::Input);
}

TEST_F(FileErrors, GivenReadOnlyDirectoryWhenWritingThenWriteProtected) {
  // Read and search rights stay, so here.txt can still be found and opened; what is taken away is
  // the right to create files.
  fs::permissions(options.workingDir, fs::perms::owner_read | fs::perms::owner_exec);
  // Some users, such as root, are not bound by these rights. Creating a file shows whether the
  // limit holds; if it does not, the test has nothing to check and is skipped.
  if (std::ofstream(options.workingDir / "probe.txt")) GTEST_SKIP() << "directory stays writable for this user";
  FileSystem files(options, trace);
  EXPECT_EQ(ioErrorOf([&] { files.open(1, "new.txt", FileMode::Output); }), common::kWriteProtected);
  EXPECT_EQ(ioErrorOf([&] { files.writeFile("new.txt", {}); }), common::kWriteProtected);
  files.open(1, "here.txt", FileMode::Input);  // reading still works
  EXPECT_EQ(files.readItem(1), "1");
}

TEST_F(FileErrors, GivenReadFileOfMissingFileThenNothingWithoutError) {
  FileSystem files(options, trace);
  // A missing file is an ordinary answer for readFile, told by an empty optional, while opening
  // one for input raises an error.
  EXPECT_EQ(files.readFile("nothere.bin"), std::nullopt);
  EXPECT_FALSE(files.exists("nothere.bin"));
  // A name that readFile refuses with an error is just a file that does not exist here.
  EXPECT_FALSE(files.exists("a/b"));
  // LPT1: is accepted as a name but cannot be read, so the error is the mode and not the name,
  // unlike LPT3: above.
  EXPECT_EQ(ioErrorOf([&] { files.readFile("LPT1:"); }), common::kBadFileMode);
}

TEST_F(FileErrors, GivenFailureThenErrorCarriesTheCallersSite) {
  FileSystem files(options, trace);
  // Declared outside the try block so that the handler can still compare it.
  std::source_location here;
  try {
    // The expected site is taken on the line of the call: each call site has its own number.
    here = std::source_location::current(); files.open(1, "nothere.txt", FileMode::Input);
    // FAIL records the failure and returns from the test; it does not throw, so the handler below
    // is not entered.
    FAIL() << "no error";
  } catch (const common::IoError& error) {
    // Holds as long as the site and the call above stay on one line; splitting them would give two
    // different numbers.
    EXPECT_EQ(error.site(), common::siteNumber(here));
  }
}

}  // namespace
}  // namespace korvo::platform
