// The README's picture of the world sample's plot as Debian's hp2xx draws
// it, with the command line the README gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/e2e_support.h"
#include "support/hp2xx.h"
#include "support/scratch_directory.h"

namespace korvo::plotfile {
namespace {

// Copies the golden plot into a scratch directory, has hp2xx draw it there and compares the PNG
// with the one under docs byte for byte, so even a picture that looks the same fails when its
// encoding differs; without hp2xx the test is skipped.
TEST(Hp2xxWorldPlot, GivenTheGoldenWorldPlotWhenHp2xxDrawsItThenItIsTheReadmePicture) {
  if (!korvo::testing::toolInstalled("hp2xx")) GTEST_SKIP() << "hp2xx is not installed (make deps installs it)";
  const std::string root = KORVO_SOURCE;
  const auto dir = korvo::testing::scratchDirectory("Hp2xxWorldPlot");
  std::filesystem::copy_file(root + "/tests/fixtures/golden/import/world_plot.Plt", dir / "WORLD.Plt");
  std::string output;
  // The file names given to hp2xx are relative, so the cd decides where it reads and writes; &&
  // keeps it from running when the cd fails.
  ASSERT_EQ(korvo::testing::runCommand("cd '" + dir.string() +
                                           "' && hp2xx -q -m png -d 100 -w 180 -h 135 -x 0 -X 10290 -y 300 -Y 7950 "
                                           "-f world-plot-hp2xx.png WORLD.Plt",
                                       output),
            0)
      << output;
  EXPECT_EQ(e2e::readFile(dir / "world-plot-hp2xx.png"), e2e::readFile(root + "/docs/world-plot-hp2xx.png"))
      << "docs/world-plot-hp2xx.png is not the golden plot as hp2xx draws it: run tools/world_sample/plot_picture.sh";
}

}  // namespace
}  // namespace korvo::plotfile
