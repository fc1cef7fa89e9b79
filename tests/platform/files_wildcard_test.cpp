// The old directory matching of "?" and "*", and listings.
#include <gtest/gtest.h>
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

struct MatchCase {
  const char* pattern;
  const char* name;
  bool matches;
};

const MatchCase kMatchCases[] = {
    {"????????.Dat", "korvo.dat", true},
    {"????????.Dat", "KORVO.TXT", false},
    {"????????.Dat", "Counties10.Dat", true},  // "????????" reaches the old width's end
    {"????????.??B", "WORLD.MAB", true},
    {"????????.??B", "WORLD.MAA", false},
    {"AB?", "AB", true},  // "?" matches nothing at the end of the part
    {"A?B", "AB", false},  // but not in the middle
    {"A?B", "AXB", true},
    {"A*", "ABCDEFGH", true},
    {"A*X", "ABC", true},  // what follows "*" is ignored
    {"*", "x", true},
    {"*", "x.dat", false},  // no "." in the name pattern: no extension
    {"*.*", "x", true},
    {"*.*", "x.dat", true},
    {"K*.D*", "korvo.dat", true},
    {"K*.D*", "korvo.fmt", false},
    {"korvo.DAT", "KORVO.dat", true},
    {"ABCDEFGHIJ.DATA", "ABCDEFGHXY.DAT", false},  // longer names are matched whole
    {"ABCDEFGHIJ.DATA", "abcdefghij.data", true},
    {"ABCDEFGH.pic", "ABCDEFGHIJ.pic", false},  // that name would not open it
    {"ABCDEFG?.pic", "ABCDEFGHIJ.pic", true},   // a "?" at the old width's end runs on
    {"????????.pic", "ABCDEFGHIJ.pic", true},
    {"*.Dat", "ab.Datx", false},  // a kind's listing holds that kind only
    {"????????.Dat", "ab.Datx", false},
    {"*.P*", "ab.Plotfile", true},
    {"*.*", ".hidden", false},  // names the old system could not hold
    {"*.*", "a.b.c", false},
    {"*.*", "with blank.txt", false},
    {"????.?", "abcde.x", false},
    {"????.?", "abcd.", true},
};

TEST(FileSpecMatching, GivenSpecificationAndHostNameThenOldMatchingApplies) {
  for (const auto& testCase : kMatchCases) {
    EXPECT_EQ(matchesFileSpec(testCase.pattern, testCase.name), testCase.matches)
        << testCase.pattern << " vs " << testCase.name;
  }
}

class FileListing : public ::testing::Test {
 protected:
  void SetUp() override {
    root = korvo::testing::scratchDirectory("files-list");
    options.workingDir = root / "work";
    options.dataDir = root / "data";
    options.drives['B'] = root / "b";
    // "dir.Dat" is a directory whose name fits the patterns used below, so the expected lists also
    // show that directories are left out.
    for (const auto& dir : {options.workingDir, options.dataDir, options.drives['B'], options.workingDir / "dir.Dat"}) {
      fs::create_directories(dir);
    }
    for (const char* name : {"b.Dat", "A.dat", "c.txt", "Counties10.DAT"}) std::ofstream(options.workingDir / name);
    std::ofstream(options.dataDir / "supplied.dat");
    std::ofstream(options.drives['B'] / "onb.Dat");
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
  FileSystemOptions options;
  Trace trace;
};

TEST_F(FileListing, GivenSpecificationThenMatchingFilesSortedWithoutCase) {
  FileSystem files(options, trace);
  // Sorting by bytes would put "Counties10.DAT" before "b.Dat", since capitals come first.
  // supplied.dat lies in the data directory and must not show up in a listing of the working
  // directory.
  EXPECT_EQ(files.list("????????.Dat"), (std::vector<std::string>{"A.dat", "b.Dat", "Counties10.DAT"}));
  // "c.txt" comes before "Counties10.DAT" because, with case ignored, the second characters decide
  // and "." sorts before "o".
  EXPECT_EQ(files.list("*.*"), (std::vector<std::string>{"A.dat", "b.Dat", "c.txt", "Counties10.DAT"}));
  EXPECT_EQ(files.list("b:*.dat"), (std::vector<std::string>{"onb.Dat"}));
  // A drive with no pattern after it lists all the files there.
  EXPECT_EQ(files.list("B:"), (std::vector<std::string>{"onb.Dat"}));
  EXPECT_TRUE(files.list("*.zoo").empty());
}

TEST_F(FileListing, GivenUnmappedDriveThenDiskNotReady) {
  // SetUp maps drive B and not C, so the listing reports an error instead of an empty result.
  FileSystem files(options, trace);
  EXPECT_EQ(korvo::testing::ioErrorOf([&] { files.list("C:????????.Dat"); }), common::kDiskNotReady);
}

}  // namespace
}  // namespace korvo::platform
