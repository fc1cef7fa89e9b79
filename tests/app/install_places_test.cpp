// Where an installed korvo works when started without --dir.
#include "korvo/install_places.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/scratch_directory.h"

namespace korvo::app {
namespace {

namespace fs = std::filesystem;

struct KorvoFileCase {
  // Serves as the test's name and as part of its directory's name, so it must be unique and hold
  // only letters and digits.
  const char* name;
  const char* file;  // "" for none
  bool holds;
};

class HoldsKorvoFiles : public ::testing::TestWithParam<KorvoFileCase> {};

TEST_P(HoldsKorvoFiles, GivenADirectoryWithOneFileWhenAskedThenItHoldsKorvoFilesByNameOrExtensionInAnyCase) {
  const KorvoFileCase& c = GetParam();
  const fs::path dir = testing::scratchDirectory(std::string("HoldsKorvoFiles") + c.name);
  // The stream is a temporary that closes at the end of the statement, so the file is on disk
  // before the directory is examined. An empty name would make the path the directory itself,
  // hence the check.
  if (*c.file != '\0') std::ofstream(dir / c.file) << "x";
  EXPECT_EQ(holdsKorvoFiles(dir), c.holds);
}

// A .Fmt file counts by its extension but a .Dat alone does not, and .txt is no sign by itself:
// KORVO.TXT counts by its name, notes.txt is refused.
INSTANTIATE_TEST_SUITE_P(Files, HoldsKorvoFiles,
                         ::testing::Values(KorvoFileCase{"Empty", "", false},
                                           KorvoFileCase{"Settings", "korvobin.win", true},
                                           KorvoFileCase{"LegendTextsUpperCase", "KORVO.TXT", true},
                                           KorvoFileCase{"AsciiMap", "SAMPLE.MAA", true},
                                           KorvoFileCase{"BinaryMapLowerCase", "sample.mab", true},
                                           KorvoFileCase{"ListMap", "WORLD.MAL", true},
                                           KorvoFileCase{"FormatFile", "WORLD.Fmt", true},
                                           KorvoFileCase{"DataAlone", "WORLD.Dat", false},
                                           KorvoFileCase{"SomeoneElses", "notes.txt", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// SetUp puts files into sample only, so a test that wants korvo files in the current directory
// writes them itself before it calls firstWorkspace.
class FirstWorkspace : public ::testing::Test {
 protected:
  void SetUp() override {
    root = testing::scratchDirectory("FirstWorkspace");
    current = root / "current";
    home = root / "home";
    sample = root / "sample";
    for (const fs::path& dir : {current, home, sample}) fs::create_directories(dir);
    std::ofstream(sample / "WORLD.MAL") << "WORLD1.MAA\r\n";
    std::ofstream(sample / "korvobin.win") << "settings";
    // Installed files are read-only; the copies are the user's.
    fs::permissions(sample / "WORLD.MAL", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  fs::path root, current, home, sample;
};

TEST_F(FirstWorkspace, GivenNoKorvoFilesHereWhenStartedThenHomeKorvoIsMadeFromTheSampleOnceAndKeptAfter) {
  // Starts as the opposite of the first expected answer, so the check on it proves that
  // firstWorkspace sets it.
  bool made = false;
  EXPECT_EQ(firstWorkspace(current, home, sample, made), home / "Korvo");
  EXPECT_TRUE(made);
  EXPECT_TRUE(fs::is_regular_file(home / "Korvo" / "WORLD.MAL"));
  // The sample's WORLD.MAL can be written by nobody, so a copy that kept its permissions would
  // fail here.
  EXPECT_TRUE((fs::status(home / "Korvo" / "WORLD.MAL").permissions() & fs::perms::owner_write) != fs::perms::none);
  std::ofstream(home / "Korvo" / "SAVED.pic") << "the user's";
  // With this file gone from the sample, a second start that built the workspace afresh or matched
  // it to the sample would lose korvobin.win from home, which the check below would show.
  fs::remove(sample / "korvobin.win");
  EXPECT_EQ(firstWorkspace(current, home, sample, made), home / "Korvo");
  EXPECT_FALSE(made);
  EXPECT_TRUE(fs::exists(home / "Korvo" / "SAVED.pic"));
  EXPECT_TRUE(fs::exists(home / "Korvo" / "korvobin.win")) << "kept as it was";
  for (const auto& entry : fs::directory_iterator(home)) EXPECT_EQ(entry.path().filename(), "Korvo") << "no scratch left";
}

TEST_F(FirstWorkspace, GivenKorvoFilesHereOrNoHomeWhenStartedThenTheCurrentDirectoryIsTheWorkspace) {
  bool made = true;
  // No korvo files are here yet: having no home is enough to choose the current directory,
  // although a sample exists.
  EXPECT_EQ(firstWorkspace(current, std::nullopt, sample, made), current);
  EXPECT_FALSE(made);
  // Now a home is given as well, and the map file alone must keep the workspace here.
  std::ofstream(current / "SAMPLE.MAA") << "map";
  EXPECT_EQ(firstWorkspace(current, home, sample, made), current);
  EXPECT_FALSE(fs::exists(home / "Korvo"));
}

TEST_F(FirstWorkspace, GivenASampleThatCannotBeCopiedWhenStartedThenItSaysSoAndLeavesNoHalfWorkspace) {
  bool made = false;
  EXPECT_THROW(firstWorkspace(current, home, root / "no-such-sample", made), std::runtime_error);
  // Checked after the throw: neither a partly filled Korvo directory nor a scratch one may remain
  // in home.
  EXPECT_TRUE(fs::is_empty(home));
}

}  // namespace
}  // namespace korvo::app
