/*
 * Runs the golden comparison on files made on the spot, covering a mismatch, a match and an update
 * followed by comparisons. Expected failures are caught by gtest's own failure checks, so they
 * count as passes here.
 */
#include "support/golden_files.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/scratch_directory.h"

namespace korvo::testing {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A golden name may be a whole path: the golden files here stand in a
// scratch directory, not among the fixtures.
TEST(GoldenFiles, GivenADifferentFileWhenComparedThenItFailsAndTheActualStandsBesideTheGolden) {
  const fs::path dir = scratchDirectory("golden");
  std::ofstream(dir / "picture.png", std::ios::binary) << "golden";
  std::ofstream(dir / "made.png", std::ios::binary) << "actual";
  // Passes only if the call yields exactly one non-fatal failure whose message contains "differs".
  EXPECT_NONFATAL_FAILURE(expectMatchesGolden(dir / "made.png", (dir / "picture.png").string()), "differs");
  EXPECT_EQ(contentsOf(dir / "picture-ACTUAL.png"), "actual");
  EXPECT_EQ(contentsOf(dir / "picture.png"), "golden");
}

TEST(GoldenFiles, GivenAnEqualFileWhenComparedThenItPassesAndWritesNothing) {
  const fs::path dir = scratchDirectory("golden");
  std::ofstream(dir / "screen.txt", std::ios::binary) << "same";
  std::ofstream(dir / "made.txt", std::ios::binary) << "same";
  expectMatchesGolden(dir / "made.txt", (dir / "screen.txt").string());
  EXPECT_FALSE(fs::exists(dir / "screen-ACTUAL.txt"));
}

TEST(GoldenFiles, GivenTwoScreensThatDifferInOnePixelWhenComparedThenTheSecondFails) {
  // The pictures are rendered into the separate "golden-pictures" directory; sharing "golden"
  // would empty it on each comparison and delete blank.png.
  const fs::path dir = scratchDirectory("golden");
  platform::Display display;
  display.mode = platform::VideoMode::Graphics;
  const std::string golden = (dir / "blank.png").string();
  ::setenv("KORVO_UPDATE_GOLDEN", "1", 1);
  // With the variable set, this call writes blank.png instead of comparing. It must be unset again
  // before the next call, or the changed screen would overwrite the golden file and pass.
  expectPictureMatchesGolden(display, golden);
  ::unsetenv("KORVO_UPDATE_GOLDEN");
  expectPictureMatchesGolden(display, golden);
  // Two bits make one pixel, leftmost in the highest bits: 0xC0 is 11 00 00 00, so only the first
  // pixel changes.
  display.bankB[0] = 0xC0;  // the top-left pixel in colour 3
  EXPECT_NONFATAL_FAILURE(expectPictureMatchesGolden(display, golden), "differs");
  EXPECT_TRUE(fs::exists(dir / "blank-ACTUAL.png"));
}

}  // namespace
}  // namespace korvo::testing
