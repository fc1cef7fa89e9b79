// Korvo installed as a user installs it: `make install` into a scratch
// DESTDIR, the installed programs run from a directory outside the source
// and build trees, with a home of their own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "support/hp2xx.h"

namespace korvo::install {
namespace {

namespace fs = std::filesystem;
using korvo::testing::runCommand;
using korvo::testing::toolInstalled;

// Single quotes keep spaces and other special characters of a path from the shell; the path itself
// must hold no single quote.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The options ("--name") a text names.
std::vector<std::string> optionsNamed(const std::string& text) {
  // A letter or digit must follow the two dashes, so a bare "--" or a ruled line is not taken, and
  // "--keys=FILE" gives "--keys". An option named twice is listed twice.
  static const std::regex kOption("--[a-z0-9][a-z0-9-]*");
  std::vector<std::string> options;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), kOption); match != std::sregex_iterator(); ++match) {
    options.push_back(match->str());
  }
  return options;
}

// A directory of /tmp for one test, removed after it.
class InstalledKorvo : public ::testing::Test {
 protected:
  // A failed ASSERT in here keeps the test body from running, so the tests can count on a finished
  // installation. TearDown still runs.
  void SetUp() override {
    // mkdtemp replaces the six X in the string itself, so root is taken from it only after the
    // call.
    std::string pattern = (fs::temp_directory_path() / "korvo-install-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    stage = root / "stage";
    home = root / "home";
    elsewhere = root / "elsewhere";
    fs::create_directories(home);
    fs::create_directories(elsewhere);
    // With -o build make takes its build target as up to date and installs what already stands in
    // the build directory.
    std::string output;
    // make's own variables of the ctest run stay out of the make below.
    ASSERT_EQ(runCommand("env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS make -s -C " + quoted(KORVO_SOURCE) +
                             " -o build install BUILD_DIR=" + quoted(KORVO_BUILD_DIR) + " PREFIX=/usr DESTDIR=" +
                             quoted(stage),
                         output),
              0)
        << output;
    // PREFIX is put below DESTDIR, so /usr becomes stage/usr and the system's own /usr is not
    // touched.
    bin = stage / "usr" / "bin";
  }
  // After a failure the directory stays, so that its files can be looked at. The error code keeps
  // a removal that fails from throwing.
  void TearDown() override {
    std::error_code ignored;
    if (!HasFailure()) fs::remove_all(root, ignored);
  }

  // A program of the installation run in `directory` with the test's home.
  int run(const std::string& program, const std::string& arguments, const fs::path& directory, std::string& output) {
    // HOME is set for this one program only. The arguments go to the shell as they are, so callers
    // quote the paths in them; a cd that fails gives a failing status without starting the
    // program.
    return runCommand("cd " + quoted(directory) + " && HOME=" + quoted(home) + " " + quoted(bin / program) + " " +
                          arguments,
                      output);
  }

  // The other four lie below root, so removing it clears them all. home and elsewhere start empty
  // in each test, which the checks on where the workspace appears rely on.
  fs::path root, stage, home, elsewhere, bin;
};

TEST_F(InstalledKorvo, GivenADestdirInstallThenProgramsSuppliesSamplesPagesEntryAndIconAreInPlace) {
  const fs::path usr = stage / "usr";
  for (const char* file :
       {"bin/korvo", "bin/korvo-import", "bin/korvo-pic2png", "bin/korvo-plot", "share/korvo/KORVOENT.MEN",
        "share/korvo/korvobin.ibm", "share/korvo/KorvoBin.Hat", "share/korvo/KorvoIBM.Pic", "share/korvo/korvohp1.Men",
        "share/korvo/samples/world/WORLD.MAL", "share/korvo/samples/world/korvobin.win",
        "share/korvo/samples/norvania/SAMPLE.MAA", "share/applications/korvo.desktop",
        "share/icons/hicolor/48x48/apps/korvo.png", "share/icons/hicolor/96x96/apps/korvo.png",
        "share/doc/korvo/copyright"}) {
    EXPECT_TRUE(fs::is_regular_file(usr / file)) << file;
  }
  EXPECT_FALSE(fs::exists(usr / "share/korvo/CMakeFiles")) << "the build's own files stay in the build";
  // settings.txt is the source korvobin.win is generated from; the installed sample carries the
  // result only.
  EXPECT_FALSE(fs::exists(usr / "share/korvo/samples/world/settings.txt"));
  std::string output;
  for (const char* program : {"korvo", "korvo-import", "korvo-pic2png", "korvo-plot"}) {
    const fs::path page = usr / "share/man/man1" / (std::string(program) + ".1.gz");
    ASSERT_TRUE(fs::is_regular_file(page)) << page;
    // The order of the redirections matters: stderr goes into the pipe first, then the page itself
    // to /dev/null, so grep sees warnings alone and any of them ends the command with 1. The
    // second man prints the page for the checks below. The wide MANWIDTH keeps option names from
    // being broken across lines.
    EXPECT_EQ(runCommand("LC_ALL=C MANWIDTH=200 man --warnings -l " + quoted(page) + " 2>&1 >/dev/null | grep . && exit 1; "
                         "LC_ALL=C MANWIDTH=200 man -l " + quoted(page),
                         output),
              0)
        << program << ": " << output;
    EXPECT_NE(output.find("NAME"), std::string::npos) << program;
    EXPECT_NE(output.find(program), std::string::npos) << program;
    // Every option the program's --help names, the page names too.
    const std::string pageText = output;
    // output now takes the help text, which is why the page was copied before this call.
    ASSERT_EQ(run(program, "--help", elsewhere, output), 0) << program << ": " << output;
    for (const std::string& option : optionsNamed(output)) {
      EXPECT_NE(pageText.find(option), std::string::npos) << program << "'s page lacks " << option;
    }
  }
  // Without the validator this check is left out and the test still passes, as the rest of it does
  // not need the tool.
  if (toolInstalled("desktop-file-validate")) {
    EXPECT_EQ(runCommand("desktop-file-validate " + quoted(usr / "share/applications/korvo.desktop"), output), 0)
        << output;
  }
}

// The README's road through the world sample, saved at Quit.
const std::string kWorldRoad =
    "<Enter><Enter><Enter><Enter><Enter><Enter>\n"
    "<F9>LWORLD.MAL<Enter>Y\n<F5>FWORLD<Enter>\n<Enter>\n<F5>RA\n<F7>HC\n<F8>D\n"
    "<F2>PWORLD<Enter>\n<wait>\n<F10>Y\n";

TEST_F(InstalledKorvo, GivenAFirstStartOutsideAnyWorkspaceWhenTheWorldRoadIsTakenThenHomeKorvoHoldsItsPlot) {
  // The unnamed stream closes at the end of the statement, so the keys are in the file before
  // korvo reads it.
  std::ofstream(root / "road.keys") << kWorldRoad;
  std::string output;
  ASSERT_EQ(run("korvo", "--version", elsewhere, output), 0) << output;
  EXPECT_EQ(output, "korvo " KORVO_VERSION "\n");
  // Neither elsewhere nor home holds any korvo files yet, so this start has to make the workspace
  // itself.
  ASSERT_EQ(run("korvo", "--headless --keys " + quoted(root / "road.keys"), elsewhere, output), 0) << output;
  const fs::path workspace = home / "Korvo";
  EXPECT_NE(output.find("Workspace " + workspace.string() + " made from the world sample"), std::string::npos) << output;
  EXPECT_TRUE(fs::is_empty(elsewhere)) << "the first start does not work where it was started";
  // This is the same golden plot the world sample test compares with, so the installed files must
  // give what the source tree's do.
  e2e::expectMatchesGolden(workspace / "WORLD.Plt", "import/world_plot.Plt");
  EXPECT_TRUE(fs::exists(workspace / "korvobin.win"));
  // The other programs on what it wrote.
  ASSERT_EQ(run("korvo-plot", "WORLD.Plt", workspace, output), 0) << output;
  // Only the input was named: the picture's name comes from WORLD.Plt and it lands beside it.
  EXPECT_TRUE(fs::is_regular_file(workspace / "WORLD.svg"));
  EXPECT_EQ(run("korvo-import", "--help", elsewhere, output), 0) << output;
  EXPECT_NE(output.find("Usage: korvo-import"), std::string::npos);
  // The second start keeps the workspace and what was saved in it.
  std::ofstream(root / "quit.keys") << "<Enter>\n<F10>Y\n";
  // Now home/Korvo exists, so the start must take it as it is and not report making it.
  ASSERT_EQ(run("korvo", "--headless --keys " + quoted(root / "quit.keys"), elsewhere, output), 0) << output;
  EXPECT_EQ(output.find("made from the world sample"), std::string::npos) << output;
  // WORLD.svg came from korvo-plot and is not in the sample, so it would be gone had the workspace
  // been made afresh.
  EXPECT_TRUE(fs::exists(workspace / "WORLD.svg"));
}

// One map file is enough to make the starting directory the workspace, ahead of the one in the
// home directory.
TEST_F(InstalledKorvo, GivenADirectoryHoldingKorvoFilesWhenStartedThereThenItIsTheWorkspace) {
  fs::copy_file(stage / "usr/share/korvo/samples/norvania/SAMPLE.MAA", elsewhere / "SAMPLE.MAA");
  std::ofstream(root / "quit.keys") << "<Enter><Enter><Enter><Enter>\n<F10>Y\n";
  std::string output;
  ASSERT_EQ(run("korvo", "--headless --keys " + quoted(root / "quit.keys"), elsewhere, output), 0) << output;
  EXPECT_TRUE(fs::exists(elsewhere / "korvobin.win")) << "Quit saves the workspace where korvo was started";
  EXPECT_FALSE(fs::exists(home / "Korvo"));
}

}  // namespace
}  // namespace korvo::install
