// Name resolution: letter case, the data directory, drives, tracing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/io_error.h"
#include "platform/files.h"
#include "support/io_error.h"
#include "support/scratch_directory.h"

namespace korvo::platform {
namespace {

using korvo::testing::ioErrorOf;

namespace fs = std::filesystem;

fs::path freshDirectory() { return korvo::testing::scratchDirectory("files-names"); }

// The temporary stream closes at the end of the statement, so the text is on disk before the
// caller goes on. Binary mode keeps each "\r\n" as given.
void put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Reads the bytes untranslated, so line ends can be compared exactly. An empty file gives an empty
// string.
std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A directory iterator has no fixed order; the set sorts the names so that a test can compare them
// whole, letter case included.
std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// Each test first lays out files under root, changes options if it needs to, and only then builds
// its own FileSystem from options and trace. The work and data directories are siblings, so
// listing one never shows the other.
class FileNames : public ::testing::Test {
 protected:
  void SetUp() override {
    root = freshDirectory();
    options.workingDir = root / "work";
    options.dataDir = root / "data";
    fs::create_directories(options.workingDir);
    fs::create_directories(options.dataDir);
  }
  void TearDown() override { fs::remove_all(root); }
  // Borrows file number 1 and gives it back closed, so calls can follow one another as long as the
  // test does not hold that number open.
  std::string firstItem(FileSystem& files, std::string_view name) {
    files.open(1, name, FileMode::Input);
    std::string item = files.readItem(1);
    files.close(1);
    return item;
  }
  fs::path root;
  FileSystemOptions options;
  Trace trace;
};

TEST_F(FileNames, GivenFileInOtherCaseWhenReadThenItIsFound) {
  put(options.workingDir / "MyData.DAT", "mine");
  FileSystem files(options, trace);
  EXPECT_EQ(firstItem(files, "MYDATA.dat"), "mine");
  // Blanks around the name are dropped as well as its case ignored.
  EXPECT_EQ(firstItem(files, "  mydata.Dat  "), "mine");
  EXPECT_TRUE(files.exists("mydata.dat"));
  EXPECT_EQ(files.readFile("MYDATA.DAT").value().size(), 4u);
}

TEST_F(FileNames, GivenFileInOtherCaseWhenWrittenThenThatFileIsReplaced) {
  put(options.workingDir / "MyData.DAT", "old");
  FileSystem files(options, trace);
  files.open(1, "MYDATA.dat", FileMode::Output);
  files.print(1, "new\r\n");
  files.close(1);
  files.open(1, "mydata.DAT", FileMode::Append);
  files.print(1, "more\r\n");
  files.close(1);
  // On a case-sensitive disk a second file "MYDATA.dat" would show up here. The one name left
  // shows that both opens resolved to the existing file.
  EXPECT_EQ(namesIn(options.workingDir), std::set<std::string>{"MyData.DAT"});
  EXPECT_EQ(contents(options.workingDir / "MyData.DAT"), "new\r\nmore\r\n");
}

TEST_F(FileNames, GivenNewFileWhenWrittenThenItKeepsTheCaseGiven) {
  FileSystem files(options, trace);
  files.open(3, "NewFile.Ran", FileMode::Output);
  // Nothing is printed, yet the file must exist afterwards: opening for output is enough to create
  // it.
  files.close(3);
  const std::uint8_t bytes[] = {0xFD, 1, 2};
  files.writeFile("Korvo.Win", bytes);
  files.writeFile("NAME.", bytes);  // a trailing dot is no extension
  // The extra parentheses keep the preprocessor from splitting the braced list into macro
  // arguments at its commas.
  EXPECT_EQ(namesIn(options.workingDir), (std::set<std::string>{"NewFile.Ran", "Korvo.Win", "NAME"}));
  EXPECT_EQ(files.readFile("korvo.win"), (std::vector<std::uint8_t>{0xFD, 1, 2}));
}

TEST_F(FileNames, GivenSuppliedFileOnlyInDataDirectoryWhenReadThenItIsUsed) {
  put(options.dataDir / "korvohp1.Men", "help");
  put(options.dataDir / "both.txt", "supplied");
  // The data directory holds the exact spelling asked for below, but the user's file wins although
  // only its case-blind name matches.
  put(options.workingDir / "BOTH.TXT", "user");
  FileSystem files(options, trace);
  EXPECT_EQ(firstItem(files, "KORVOHP1.MEN"), "help");
  EXPECT_EQ(firstItem(files, "both.txt"), "user");
  EXPECT_TRUE(files.exists("korvohp1.men"));
  EXPECT_EQ(files.readFile("korvohp1.men").value().size(), 4u);
  // Opening, exists and readFile fall back to the data directory; list does not, so the supplied
  // .Men file stays out.
  EXPECT_TRUE(files.list("*.MEN").empty());
  // Writing never goes to the data directory.
  files.writeFile("korvohp1.Men", {});
  EXPECT_EQ(contents(options.dataDir / "korvohp1.Men"), "help");
  EXPECT_TRUE(fs::exists(options.workingDir / "korvohp1.Men"));
}

TEST_F(FileNames, GivenMappedDriveThenItsDirectoryIsUsedWithoutFallback) {
  // The map is keyed by the capital letter, while the names below use both "a:" and "A:".
  options.drives['A'] = root / "floppy";
  fs::create_directories(options.drives['A']);
  put(options.drives['A'] / "Counties.Fmt", "POP");
  put(options.dataDir / "korvo.txt", "supplied");
  FileSystem files(options, trace);
  EXPECT_EQ(firstItem(files, "a:COUNTIES.FMT"), "POP");
  // The file is there in the data directory, so only the drive prefix keeps it from being found.
  EXPECT_FALSE(files.exists("A:korvo.txt"));
  files.open(2, "A:Out.Plt", FileMode::Output);
  files.close(2);
  EXPECT_TRUE(fs::exists(options.drives['A'] / "Out.Plt"));
  // Listed names come back without the drive prefix, and the vector comparison fixes their order
  // too.
  EXPECT_EQ(files.list("A:*.*"), (std::vector<std::string>{"Counties.Fmt", "Out.Plt"}));
}

TEST_F(FileNames, GivenWildcardNameThenOnlyTheFileUtilitiesOpenTheFirstMatch) {
  put(options.workingDir / "zeta.Dat", "z");
  put(options.workingDir / "Alpha.dat", "a");
  FileSystem files(options, trace);
  // Eight question marks also match the shorter names "Alpha" and "zeta". The first match is
  // Alpha.dat, although it was created second.
  files.openFirstMatch(1, "????????.DAT");
  EXPECT_EQ(files.readItem(1), "a");
  // Each pattern matches a file that exists, so the refusal is due to the wildcard and not to a
  // missing file. Opening and reading throw, while exists just answers false.
  for (const std::string pattern : {"????????.DAT", "Z*.DAT", "ALPHA.DA?"}) {
    SCOPED_TRACE(pattern);
    EXPECT_EQ(ioErrorOf([&] { files.open(2, pattern, FileMode::Input); }), common::kBadFileName);
    EXPECT_EQ(ioErrorOf([&] { files.readFile(pattern); }), common::kBadFileName);
    EXPECT_FALSE(files.exists(pattern));
  }
}

TEST_F(FileNames, GivenFilesOpenedThenTraceNamesThemAsGiven) {
  put(options.workingDir / "In.txt", "x");
  // Kept outside the working directory, so the trace file is not among the files under test.
  const fs::path tracePath = root / "trace.txt";
  ASSERT_TRUE(trace.open(tracePath.string()));
  FileSystem files(options, trace);
  files.open(1, "IN.TXT", FileMode::Input);
  files.open(2, "Out.txt", FileMode::Output);
  files.open(3, "Log.txt", FileMode::Append);
  files.open(4, "Rec.txt", FileMode::Random);
  files.readFile("in.txt");
  files.readFile("missing.bin");
  files.writeFile("Block.bin", {});
  files.exists("in.txt");
  files.list("*.*");
  // Nine calls give six lines: the failed read of missing.bin, exists and list leave none. Append
  // and Random count as writes, and the trace is read while still open.
  EXPECT_EQ(contents(tracePath),
            "file: read IN.TXT\nfile: write Out.txt\nfile: write Log.txt\nfile: write Rec.txt\n"
            "file: read in.txt\nfile: write Block.bin\n");
}

TEST_F(FileNames, GivenRandomAccessFileThenReadsFromStartAndPrintsAtEnd) {
  put(options.workingDir / "rec.txt", "a,b\r\n");
  FileSystem files(options, trace);
  files.open(1, "REC.TXT", FileMode::Random);
  EXPECT_EQ(files.readItem(1), "a");
  // Printing adds at the end without moving the reading place: "b" still comes next, then the new
  // "c".
  files.print(1, "c\r\n");
  EXPECT_EQ(files.readItem(1), "b");
  EXPECT_EQ(files.readItem(1), "c");
  EXPECT_EQ(contents(options.workingDir / "rec.txt"), "a,b\r\nc\r\n");
}

// The end test at the end of a random-access file (just opened or read to
// its end) does not end it: what is printed afterwards is read.
TEST_F(FileNames, GivenRandomAccessFileTestedAtItsEndWhenPrintedToThenThePrintedItemIsRead) {
  // itemsFirst holds all the items of old, so reading them brings the file to its end before the
  // first end test.
  struct Case {
    std::string old;
    std::vector<std::string> itemsFirst;
  };
  const Case cases[] = {{"", {}}, {"a\r\n", {"a"}}, {"a,b\r\n", {"a", "b"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.old);
    put(options.workingDir / "rec.txt", c.old);
    FileSystem files(options, trace);
    files.open(1, "REC.TXT", FileMode::Random);
    for (const std::string& item : c.itemsFirst) EXPECT_EQ(files.readItem(1), item);
    EXPECT_TRUE(files.atEnd(1));
    files.print(1, "c\r\n");
    // The earlier true answer must not stick: the end is judged again after the print.
    EXPECT_FALSE(files.atEnd(1));
    EXPECT_EQ(files.readItem(1), "c");
    EXPECT_TRUE(files.atEnd(1));
    files.close(1);
  }
}

}  // namespace
}  // namespace korvo::platform
