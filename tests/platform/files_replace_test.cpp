// Writing never leaves half a file: output goes to a temporary file that
// replaces the old one only when complete.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

// Reads in binary, so "\r\n" reaches the comparison byte for byte. A path that cannot be opened
// gives an empty string, because the iterators meet at once.
std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// While it lives, no file of this process may grow beyond `bytes`: writes past
// it fail as on a full disk instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit drops, so no write can meet the limit while SIGXFSZ
  // would still end the process.
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    // Starting from a copy of the old limits leaves the hard limit as it was. Only the soft one is
    // lowered, and a process without privileges may raise that again, which the destructor depends
    // on.
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the constructor in reverse: the limit goes up first, then the handler returns. The
  // other order would leave a moment with the low limit in force and the signal deadly.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    ::signal(SIGXFSZ, previousHandler_);
  }
  // A copy would restore the limit and the handler a second time when it dies, perhaps in the
  // middle of another limit's life.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  sighandler_t previousHandler_ = SIG_DFL;
};

class FileReplace : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts with a directory holding Old.bin alone. The unnamed stream closes at the
    // end of its statement, so the bytes are on disk before a test opens the file.
    options.workingDir = korvo::testing::scratchDirectory("files-replace");
    std::ofstream(options.workingDir / "Old.bin", std::ios::binary) << kOld;
  }
  void TearDown() override { fs::remove_all(options.workingDir); }

  // Every name in the working directory: a temporary file left behind shows here.
  std::vector<std::string> namesInDirectory() const {
    // A directory iterator gives names in no fixed order, so they are sorted before tests compare
    // them with a written list.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(options.workingDir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // 28 KiB is well above the 8 KiB limit used below, and the letter differs from the 'n' of the
  // new content, so even a partly overwritten file would compare unequal.
  const std::string kOld = std::string(28 * 1024, 'o');
  FileSystemOptions options;
  Trace trace;
};

TEST_F(FileReplace, GivenFileBeingWrittenThenOldFileStandsUntilClose) {
  FileSystem files(options, trace);
  // The name differs in case from the file on disk. The listing at the end shows that the
  // replacement keeps the old spelling and adds no second file.
  files.open(1, "OLD.BIN", FileMode::Output);
  files.print(1, "new ");
  files.print(1, "text");
  EXPECT_EQ(contentOf(options.workingDir / "Old.bin"), kOld);
  files.close(1);
  EXPECT_EQ(contentOf(options.workingDir / "Old.bin"), "new text");
  EXPECT_EQ(namesInDirectory(), std::vector<std::string>{"Old.bin"});
}

TEST_F(FileReplace, GivenFileModelEndsWithFileOpenThenOldFileAndNoTemporaryRemain) {
  {
    // The inner block destroys the file model while numbers 1 and 2 are open. Without a close
    // nothing is put in place: Old.bin keeps its bytes, and Fresh.txt, which did not exist, never
    // appears.
    FileSystem files(options, trace);
    files.open(1, "Old.bin", FileMode::Output);
    files.print(1, "cut short");
    files.open(2, "Fresh.txt", FileMode::Output);
  }
  EXPECT_EQ(contentOf(options.workingDir / "Old.bin"), kOld);
  EXPECT_EQ(namesInDirectory(), std::vector<std::string>{"Old.bin"});
}

TEST_F(FileReplace, GivenDiskFullWhileWritingWholeFileThenOldFileIsKept) {
  FileSystem files(options, trace);
  const std::vector<std::uint8_t> image(28 * 1024, 'n');
  int error = 0;
  {
    // The image needs 28 KiB and only 8 KiB fit, so the write breaks off part way. The block ends
    // before the checks, which then run under the former limit.
    FileSizeLimit limit(8 * 1024);
    error = ioErrorOf([&] { files.writeFile("Old.bin", image); });
  }
  EXPECT_EQ(error, common::kDiskFull);
  EXPECT_EQ(contentOf(options.workingDir / "Old.bin"), kOld);
  EXPECT_EQ(namesInDirectory(), std::vector<std::string>{"Old.bin"});
}

// The error numbers are gathered while the limit holds and compared after it is lifted. The list
// reads in call order: three failing prints, then two closes that report 0 because the failure was
// already told.
TEST_F(FileReplace, GivenDiskFullWhilePrintingThenFileTakesNothingMoreAndCloseWritesNothing) {
  FileSystem files(options, trace);
  std::vector<int> errors;
  {
    FileSizeLimit limit(8 * 1024);
    files.open(1, "Old.bin", FileMode::Output);
    files.open(2, "New.txt", FileMode::Output);
    // One print of 9 KiB is 1 KiB more than fits, so this very call has to report the full disk.
    // The short print after it must fail too: once a write has failed, the number takes nothing
    // more.
    errors.push_back(ioErrorOf([&] { files.print(1, std::string(9 * 1024, 'n')); }));
    errors.push_back(ioErrorOf([&] { files.print(1, "more"); }));
    errors.push_back(ioErrorOf([&] { files.print(2, std::string(9 * 1024, 'n')); }));
    errors.push_back(ioErrorOf([&] { files.close(1); }));
    errors.push_back(ioErrorOf([&] { files.close(2); }));
  }
  EXPECT_EQ(errors, (std::vector<int>{common::kDiskFull, common::kDiskFull, common::kDiskFull, 0, 0}));
  EXPECT_EQ(contentOf(options.workingDir / "Old.bin"), kOld);
  // A file that was not there before is not there after a failed write.
  EXPECT_EQ(namesInDirectory(), std::vector<std::string>{"Old.bin"});
}

TEST_F(FileReplace, GivenAppendThenOldBytesComeFirstAndStayUntilClose) {
  FileSystem files(options, trace);
  // Log.txt is made after the file model, so the open has to find it in the directory as it now
  // stands.
  std::ofstream(options.workingDir / "Log.txt", std::ios::binary) << "one\r\n";
  files.open(1, "log.txt", FileMode::Append);
  files.print(1, "two\r\n");
  EXPECT_EQ(contentOf(options.workingDir / "Log.txt"), "one\r\n");
  files.close(1);
  EXPECT_EQ(contentOf(options.workingDir / "Log.txt"), "one\r\ntwo\r\n");
}

TEST_F(FileReplace, GivenOldFileModeAndLinkThenNewFileKeepsModeAndLinkStays) {
  const fs::path target = options.workingDir / "Target.ran";
  std::ofstream(target) << "old";
  // These bits are 0640. A replacement created with common default permissions would usually
  // differ, so the old mode has to be carried over to the new file.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The link's text is relative and is resolved from the link's own directory, not from the
  // directory the test runs in.
  fs::create_symlink("Target.ran", options.workingDir / "Link.ran");
  FileSystem files(options, trace);
  files.writeFile("Link.ran", std::vector<std::uint8_t>{'n', 'e', 'w'});
  // Renaming a new file onto the link's own name would turn the link into a plain file, so the
  // replacement must happen at the file it points to.
  EXPECT_TRUE(fs::is_symlink(options.workingDir / "Link.ran"));
  EXPECT_EQ(contentOf(target), "new");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FileReplace, GivenTargetThatIsNoPlainFileThenRefusedAndLeftAlone) {
  // A plain open of a pipe for writing waits until a reader comes, and there is none here. The
  // refusal must therefore come before such an open, or the test would hang.
  ASSERT_EQ(::mkfifo((options.workingDir / "Pipe.Zoo").c_str(), 0644), 0);
  fs::create_directory(options.workingDir / "Dir.Zoo");
  FileSystem files(options, trace);
  EXPECT_EQ(ioErrorOf([&] { files.open(1, "Pipe.Zoo", FileMode::Output); }), common::kBadFileMode);
  EXPECT_EQ(ioErrorOf([&] { files.writeFile("PIPE.ZOO", std::vector<std::uint8_t>{1}); }), common::kBadFileMode);
  EXPECT_EQ(ioErrorOf([&] { files.open(1, "Dir.Zoo", FileMode::Output); }), common::kWriteProtected);
  EXPECT_TRUE(fs::is_fifo(options.workingDir / "Pipe.Zoo"));
  EXPECT_EQ(namesInDirectory(), (std::vector<std::string>{"Dir.Zoo", "Old.bin", "Pipe.Zoo"}));
}

// A plot prints many short lines: they reach the disk in pieces, all of them
// by the close, and a disk that fills up on a later piece fails the print
// that wrote it (or the close); the file is then never put in place.
TEST_F(FileReplace, GivenManyShortPrintsThenAllArriveAndAFullDiskOnALaterPieceFailsThatPrint) {
  FileSystem files(options, trace);
  std::string expected;
  files.open(1, "Plot.Plt", FileMode::Output);
  for (int k = 0; k < 20000; ++k) {
    const std::string line = "pa" + std::to_string(k) + "," + std::to_string(2 * k) + ";\r\n";
    files.print(1, line);
    expected += line;
  }
  files.close(1);
  EXPECT_EQ(contentOf(options.workingDir / "Plot.Plt"), expected);

  int failedAtLine = -1;
  {
    FileSizeLimit limit(64 * 1024);
    files.open(1, "Old.bin", FileMode::Output);
    for (int k = 0; k < 20000 && failedAtLine < 0; ++k) {
      if (ioErrorOf([&] { files.print(1, "pa" + std::to_string(k) + ",0;\r\n"); }) == common::kDiskFull) failedAtLine = k;
    }
    EXPECT_EQ(ioErrorOf([&] { files.print(1, "more"); }), common::kDiskFull);
    EXPECT_EQ(ioErrorOf([&] { files.close(1); }), 0);
  }
  EXPECT_GT(failedAtLine, 0);
  EXPECT_EQ(contentOf(options.workingDir / "Old.bin"), kOld);
}

// A file written again with the bytes it holds is left as it is (the same
// file, not a copy put in its place); any other content replaces it.
TEST_F(FileReplace, GivenTheOldBytesWrittenAgainThenTheOldFileStaysElseItIsReplaced) {
  struct Case {
    std::string old;
    std::string written;
    bool printed;  // through a numbered file, else as a whole file
  };
  const std::string big(100 * 1024, 'b');
  std::string bigChangedAtEnd = big;
  bigChangedAtEnd.back() = 'c';
  // The rows pick out what a careless comparison would miss: an empty file, a 100 KiB file changed
  // only in its last byte, a change of case alone, and contents where one is the beginning of the
  // other.
  const Case cases[] = {
      {"same", "same", false},       {"same", "same", true},       {"", "", false},
      {big, big, true},              {big, bigChangedAtEnd, true}, {"same", "SAME", false},
      {"same", "same and more", true}, {"same and more", "same", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.old + " -> " + c.written.substr(0, 20));
    const fs::path path = options.workingDir / "Work.txt";
    std::ofstream(path, std::ios::binary) << c.old;
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    FileSystem files(options, trace);
    if (c.printed) {
      files.open(1, "WORK.TXT", FileMode::Output);
      files.print(1, c.written);
      files.close(1);
    } else {
      files.writeFile("work.txt", {reinterpret_cast<const std::uint8_t*>(c.written.data()), c.written.size()});
    }
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(contentOf(path), c.written);
    // The inode number tells the two outcomes apart. A temporary file exists beside the old one
    // before it takes its place, so it must have another number; the same number means that the
    // old file stayed.
    EXPECT_EQ(after.st_ino == before.st_ino, c.old == c.written);
    EXPECT_EQ(namesInDirectory(), (std::vector<std::string>{"Old.bin", "Work.txt"}));
  }
}

}  // namespace
}  // namespace korvo::platform
