// Directory listings kept between lookups: a change of the directory, the
// program's own writes and the start of a command each make the next lookup
// see the files as they are.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "support/scratch_directory.h"

namespace korvo::platform {
namespace {

namespace fs = std::filesystem;

class FileListings : public ::testing::Test {
 protected:
  void SetUp() override {
    options.workingDir = korvo::testing::scratchDirectory("files-listings");
    put("First.MAA", "1");
    settleDirectory();
  }
  void TearDown() override { fs::remove_all(options.workingDir); }
  void put(const std::string& name, const std::string& text) {
    std::ofstream(options.workingDir / name, std::ios::binary) << text;
  }
  // Gives the directory one modification time long past, as if its last
  // change were years ago; a listing taken now is then kept.
  void settleDirectory() { settle(options.workingDir); }
  void settle(const fs::path& dir) {
    const timespec longAgo{1'000'000'000, 0};
    const timespec times[2] = {longAgo, longAgo};
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.c_str(), times, 0), 0);
  }
  FileSystemOptions options;
  Trace trace;
};

TEST_F(FileListings, GivenAListedDirectoryWhenAFileIsAddedThenTheChangedTimeShowsIt) {
  FileSystem files(options, trace);
  EXPECT_TRUE(files.exists("first.maa"));
  EXPECT_FALSE(files.exists("second.maa"));
  put("Second.MAA", "2");
  EXPECT_TRUE(files.exists("second.maa"));
  EXPECT_EQ(files.list("*.MAA"), (std::vector<std::string>{"First.MAA", "Second.MAA"}));
}

// A change within the same tick of the clock leaves the directory's time as it
// was (here set back by hand): the next command sees the file all the same.
TEST_F(FileListings, GivenAChangeThatKeepsTheDirectoryTimeWhenTheNextCommandBeginsThenItIsSeen) {
  FileSystem files(options, trace);
  EXPECT_FALSE(files.exists("second.maa"));
  put("Second.MAA", "2");
  settleDirectory();
  files.forgetListings();
  EXPECT_TRUE(files.exists("SECOND.MAA"));
  ASSERT_TRUE(files.stampForReading("second.maa").has_value());
  EXPECT_EQ(files.stampForReading("second.maa")->sizeBytes, 1u);
}

TEST_F(FileListings, GivenAListedDirectoryWhenTheProgramWritesThenItsFileIsSeenAtOnce) {
  FileSystem files(options, trace);
  EXPECT_EQ(files.list("*.*"), (std::vector<std::string>{"First.MAA"}));
  files.open(2, "Plot.Plt", FileMode::Output);
  files.print(2, "IN;");
  files.close(2);
  settleDirectory();
  EXPECT_EQ(files.list("*.*"), (std::vector<std::string>{"First.MAA", "Plot.Plt"}));
  const std::string text = "PU;";
  files.writeFile("Other.Plt", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  settleDirectory();
  EXPECT_TRUE(files.exists("OTHER.PLT"));
}

// A directory that has only just changed is listed again at each lookup, as a
// second change in the same tick would not show in its time.
TEST_F(FileListings, GivenADirectoryChangedJustNowWhenChangedAgainThenTheSecondChangeIsSeen) {
  put("Second.MAA", "2");
  FileSystem files(options, trace);
  EXPECT_TRUE(files.exists("second.maa"));
  put("Third.MAA", "3");
  fs::remove(options.workingDir / "Second.MAA");
  EXPECT_TRUE(files.exists("third.maa"));
  EXPECT_FALSE(files.exists("second.maa"));
}

// Names that differ only in case: the exact spelling wins, else the first by name.
TEST_F(FileListings, GivenNamesDifferingInCaseThenTheExactSpellingOrTheFirstByNameIsOpened) {
  put("first.maa", "22");
  put("FIRST.maa", "333");
  settleDirectory();
  FileSystem files(options, trace);
  EXPECT_EQ(files.stampForReading("first.maa")->sizeBytes, 2u);
  EXPECT_EQ(files.stampForReading("First.MAA")->sizeBytes, 1u);
  EXPECT_EQ(files.stampForReading("FIRST.MAA")->sizeBytes, 3u);
  EXPECT_EQ(files.stampForReading("fIrSt.MaA")->sizeBytes, 3u);  // "FIRST.maa" sorts first
}

// Directories, also behind a link, are no files; a link to a file is one.
TEST_F(FileListings, GivenDirectoriesAndLinksThenOnlyWhatOpensAsAFileIsListed) {
  fs::create_directory(options.workingDir / "SUB.MAA");
  fs::create_directory_symlink(options.workingDir / "SUB.MAA", options.workingDir / "DIRLINK.MAA");
  fs::create_symlink(options.workingDir / "First.MAA", options.workingDir / "FILELINK.MAA");
  FileSystem files(options, trace);
  EXPECT_EQ(files.list("*.MAA"), (std::vector<std::string>{"FILELINK.MAA", "First.MAA"}));
  EXPECT_FALSE(files.exists("sub.maa"));
  EXPECT_FALSE(files.exists("dirlink.maa"));
}

// A file's stamp is examined once during a hold (a map pass): a change in
// place by another program shows once the hold has ended, and outside a hold
// at once; the program's own writes show at once, also during a hold, and a
// renamed file (which changes the directory) at the next lookup.
TEST_F(FileListings, GivenAStampTakenWhenTheFileChangesThenItShowsAsTheChangeAllows) {
  FileSystem files(options, trace);
  ASSERT_EQ(files.stampForReading("first.maa")->sizeBytes, 1u);
  put("First.MAA", "22");  // in place: the directory keeps its time
  settleDirectory();
  EXPECT_EQ(files.stampForReading("first.maa")->sizeBytes, 2u);
  {
    const FileSystem::ListingHold hold(files);
    ASSERT_EQ(files.stampForReading("first.maa")->sizeBytes, 2u);
    put("First.MAA", "7777777");
    EXPECT_EQ(files.stampForReading("first.maa")->sizeBytes, 2u);
  }
  EXPECT_EQ(files.stampForReading("first.maa")->sizeBytes, 7u);

  {
    const FileSystem::ListingHold hold(files);
    ASSERT_EQ(files.stampForReading("first.maa")->sizeBytes, 7u);
    const std::string text = "333";
    files.writeFile("First.MAA", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    EXPECT_EQ(files.stampForReading("first.maa")->sizeBytes, 3u);
    files.open(1, "first.maa", FileMode::Append);
    files.print(1, "4");
    files.close(1);
    EXPECT_EQ(files.stampForReading("first.maa")->sizeBytes, 4u);
    files.open(1, "first.maa", FileMode::Random);
    files.print(1, "5");
    EXPECT_EQ(files.stampForReading("first.maa")->sizeBytes, 5u);
    files.close(1);
  }

  put("New.MAA", "666666");
  fs::rename(options.workingDir / "New.MAA", options.workingDir / "First.MAA");
  EXPECT_EQ(files.stampForReading("first.maa")->sizeBytes, 6u);
}

// A link to a file shows the file's stamp: when the program writes the file
// under its own name, here or in another directory, the link shows the new
// stamp at once, also during a hold.
TEST_F(FileListings, GivenALinkToAFileWhenTheProgramWritesTheFileThenTheLinkShowsItsNewStamp) {
  const fs::path other = options.workingDir / "Other";
  fs::create_directory(other);
  std::ofstream(other / "Shared.MAA", std::ios::binary) << "1";
  options.drives['B'] = other;
  fs::create_symlink(options.workingDir / "First.MAA", options.workingDir / "LINK.MAA");
  fs::create_symlink(other / "Shared.MAA", options.workingDir / "SHARED.MAA");
  struct Case {
    std::string written;  // the file's own name
    std::string link;
  };
  const Case cases[] = {{"FIRST.MAA", "link.maa"}, {"B:SHARED.MAA", "shared.maa"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    settle(other);
    settleDirectory();
    FileSystem files(options, trace);
    const FileSystem::ListingHold hold(files);  // where stamps are kept
    ASSERT_EQ(files.stampForReading(c.link)->sizeBytes, 1u);
    ASSERT_EQ(files.stampForReading(c.written)->sizeBytes, 1u);
    const std::string text = "22";
    files.writeFile(c.written, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    EXPECT_EQ(files.stampForReading(c.link)->sizeBytes, 2u);
    files.open(1, c.written, FileMode::Append);
    files.print(1, "3");
    files.close(1);
    EXPECT_EQ(files.stampForReading(c.link)->sizeBytes, 3u);
  }
}

// A directory that may be written but not read lists no files, also after the
// program has written one there: within the command as in the next.
TEST_F(FileListings, GivenADirectoryThatCannotBeReadWhenTheProgramWritesThereThenItStillListsNoFiles) {
  fs::permissions(options.workingDir, fs::perms::owner_write | fs::perms::owner_exec);
  std::error_code unreadable;
  fs::directory_iterator(options.workingDir, unreadable);
  if (!unreadable) {
    fs::permissions(options.workingDir, fs::perms::owner_all);
    GTEST_SKIP() << "the directory stays readable for this user";
  }
  settleDirectory();
  FileSystem files(options, trace);
  EXPECT_FALSE(files.exists("first.maa"));
  const std::string text = "1";
  files.writeFile("Plot.Plt", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  EXPECT_FALSE(files.exists("plot.plt"));
  fs::permissions(options.workingDir, fs::perms::owner_all);
  files.forgetListings();
  EXPECT_TRUE(files.exists("plot.plt"));
}

// After the program's own write the listing is edited, not taken again: the
// temporary file never shows, the written file does, under its listed name.
TEST_F(FileListings, GivenTheProgramsWritesThenTheListingFollowsThemWithoutTheTemporaryFiles) {
  FileSystem files(options, trace);
  EXPECT_EQ(files.list("*.*"), (std::vector<std::string>{"First.MAA"}));
  files.open(1, "Plot.Plt", FileMode::Output);
  EXPECT_EQ(files.list("*.*"), (std::vector<std::string>{"First.MAA"}));
  files.print(1, "IN;");
  files.close(1);
  const std::string text = "1";
  files.writeFile("FIRST.MAA", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  files.writeScratchFile("Scratch.Tmp", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  EXPECT_EQ(files.list("*.*"), (std::vector<std::string>{"First.MAA", "Plot.Plt", "Scratch.Tmp"}));
  EXPECT_TRUE(files.exists("plot.plt"));
  // Nothing else is left on disk either.
  EXPECT_EQ(std::distance(fs::directory_iterator(options.workingDir), fs::directory_iterator()), 3);
}

// While a hold lives the directory is looked at once, settled or not: another
// program's new file shows after the hold, the program's own at once.
TEST_F(FileListings, GivenAHoldWhenFilesAppearThenOnlyTheProgramsOwnShowBeforeTheHoldEnds) {
  for (const bool settledFirst : {true, false}) {
    SCOPED_TRACE(settledFirst ? "settled" : "changed just now");
    if (!settledFirst) put("Fresh.MAA", "f");
    FileSystem files(options, trace);
    {
      const FileSystem::ListingHold hold(files);
      EXPECT_TRUE(files.exists("first.maa"));
      put("Outside.MAA", "o");
      EXPECT_FALSE(files.exists("outside.maa"));
      const std::string text = "p";
      files.writeFile("Own.MAA", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
      EXPECT_TRUE(files.exists("own.maa"));
    }
    EXPECT_TRUE(files.exists("outside.maa"));
    fs::remove(options.workingDir / "Outside.MAA");
    fs::remove(options.workingDir / "Own.MAA");
    settleDirectory();
  }
}

}  // namespace
}  // namespace korvo::platform

namespace korvo::platform {
namespace {

// A directory of more files than are listed: its files are looked up by name,
// and every lookup answers as a listing would.
class UnlistedDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    options.workingDir = korvo::testing::scratchDirectory("files-unlisted");
    options.mostListedNames = 3;
    for (const char* name : {"First.MAA", "korvo.KEY", "Korvo.key", "Counties.Dat", "Plot.Plt",
                             "AbcdefghijKLMNOP.Dat"}) {
      std::ofstream(options.workingDir / name) << name;
    }
    fs::create_directory(options.workingDir / "maps.Dat");
  }
  void TearDown() override { fs::remove_all(options.workingDir); }
  std::string hostName(FileSystem& files, std::string_view name) {
    const auto path = files.hostPathForReading(name);
    return path ? path->filename().string() : std::string("(none)");
  }
  FileSystemOptions options;
  Trace trace;
};

TEST_F(UnlistedDirectory, GivenNamesInAnyLetterCaseThenEachIsFoundAsAListingWouldFindIt) {
  FileSystem files(options, trace);
  const std::pair<const char*, const char*> cases[] = {
      {"first.maa", "First.MAA"},
      {"Korvo.key", "Korvo.key"},  // the exact spelling wins
      {"KORVO.KEY", "Korvo.key"},  // else the first by name
      {"counties.DAT", "Counties.Dat"},
      {"abcdefghijklmnop.dat", "AbcdefghijKLMNOP.Dat"},  // too many letters for every case: looked through
      {"maps.Dat", "(none)"},                            // a directory is no file
      {"Second.MAA", "(none)"},
  };
  for (const auto& [asked, found] : cases) EXPECT_EQ(hostName(files, asked), found) << asked;
  EXPECT_EQ(files.list("*.Dat"), (std::vector<std::string>{"AbcdefghijKLMNOP.Dat", "Counties.Dat"}));
}

TEST_F(UnlistedDirectory, GivenFilesWrittenAndAddedWhenLookedUpAgainThenTheyAreFound) {
  FileSystem files(options, trace);
  EXPECT_FALSE(files.exists("second.maa"));
  const std::vector<std::uint8_t> bytes{'1'};
  files.writeFile("Second.MAA", bytes);
  EXPECT_EQ(hostName(files, "SECOND.maa"), "Second.MAA");
  // Another program's file, the directory's time set back: seen from the next command on.
  std::ofstream(options.workingDir / "Third.MAA") << "3";
  const timespec longAgo[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, options.workingDir.c_str(), longAgo, 0), 0);
  files.forgetListings();
  EXPECT_EQ(hostName(files, "third.MAA"), "Third.MAA");
  files.removeFile("second.maa");
  EXPECT_FALSE(files.exists("Second.MAA"));
  EXPECT_FALSE(fs::exists(options.workingDir / "Second.MAA"));
}

}  // namespace
}  // namespace korvo::platform
