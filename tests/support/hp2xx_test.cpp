#include "support/hp2xx.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/scratch_directory.h"

namespace korvo::testing {
namespace {

namespace fs = std::filesystem;

// A plot file hp2xx draws with status 0 and ink on the page all the same,
// and the error it names on the way.
struct FaultyPlot {
  std::string name;
  std::string hpgl;
  std::string error;
};

class Hp2xxFaults : public ::testing::TestWithParam<FaultyPlot> {};

TEST_P(Hp2xxFaults, GivenAPlotFileWithAFaultHp2xxNamesThenTheCheckFailsWithTheError) {
  if (!toolInstalled("hp2xx")) GTEST_SKIP() << "hp2xx is not installed (make deps installs it)";
  const FaultyPlot& plot = GetParam();
  const fs::path file = scratchDirectory("hp2xx") / (plot.name + ".Plt");
  std::ofstream(file, std::ios::binary) << plot.hpgl;
  int status = -1;
  std::string diagnostics;
  ASSERT_TRUE(renderWithHp2xx(file, status, diagnostics).has_value()) << diagnostics;
  EXPECT_EQ(status, 0);
  EXPECT_NONFATAL_FAILURE(expectHp2xxDraws(file), plot.error);
}

// Each draws a line across the page besides its fault.
INSTANTIATE_TEST_SUITE_P(
    Faults, Hp2xxFaults,
    ::testing::Values(FaultyPlot{"IllegalPen", "in;\r\nsp99;\r\npu;pa0,300;pd;pa9000,7000;pu;\r\n", "Illegal pen number 99"},
                      FaultyPlot{"UnknownCommand", "in;\r\nsp1;\r\nxq1;\r\npu;pa0,300;pd;pa9000,7000;pu;\r\n", "xq: ignored"},
                      FaultyPlot{"IllegalLineType", "in;\r\nsp1;\r\nlt9;\r\npu;pa0,300;pd;pa9000,7000;pu;\r\n",
                                 "Illegal line type"},
                      FaultyPlot{"UnknownEscape", "in;\r\nsp1;\r\npu;pa0,300;pd;pa9000,7000;pu;\r\n\x1b%9Z",
                                 "unknown escape"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace korvo::testing
