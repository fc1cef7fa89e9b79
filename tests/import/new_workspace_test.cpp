// A new directory with nothing but an imported layer: korvo starts there on
// the supplied workspace files without a question, and the first road of
// keys, F9, F5 F, F5 R A, F7 H C, F8 D, gives a shaded map with a legend of
// five classes of equal counts. Quit then writes the workspace's own files.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/e2e_support.h"
#include "import/tool_run.h"

namespace korvo::importer::testing {
namespace {

namespace fs = std::filesystem;

// Twenty squares of a degree in four rows, the figure the square of 1 to 20
// from west to east and south to north (equal intervals would put 11 of
// them into the lowest range).
std::string gridLayer() {
  std::vector<std::string> features;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 5; ++column) {
      const int number = 5 * row + column + 1;
      const double x = 10 + column;
      const double y = 50 + row;
      features.push_back(feature("\"name\":\"R" + std::to_string(number) + "\",\"people\":" +
                                     std::to_string(number * number),
                                 "{\"type\":\"Polygon\",\"coordinates\":[" +
                                     ringJson({{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}) + "]}"));
    }
  }
  return featureCollection(features);
}

TEST(NewWorkspace, GivenANewDirectoryWithAnImportedLayerWhenTheFirstRoadIsTakenThenTheMapIsShadedWithALegend) {
  const fs::path dir = scratchDir("NewWorkspace");
  std::ofstream(dir / "in" / "grid.geojson", std::ios::binary) << gridLayer();
  const ToolRun import =
      runImport({"in/grid.geojson", "NEWLAND", "--name", "name", "--fields", "people", "--dir", "out"}, dir);
  ASSERT_EQ(import.exitStatus, 0) << import.err;

  e2e::RunOptions options;
  options.files = filesIn(dir / "out");
  options.keys =
      "<Enter><dump home>\n"
      "<F9>LNEWLAND.MAA<Enter>Y\n"
      "<F5>FNEWLAND<Enter>\n<Enter>\n"
      "<F5>RA\n<dump stats>\n"
      "<F7>HC\n"
      "<F8>D\n<dump map>\n"
      "<F10>Y\n";
  const e2e::RunResult result = e2e::runKorvo("NewWorkspaceRoad", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  EXPECT_FALSE(e2e::tracedStartingWith(result, "prompt: Not Found:")) << result.trace;
  EXPECT_FALSE(e2e::tracedStartingWith(result, "prompt: Load Data Ranges from")) << result.trace;
  EXPECT_FALSE(e2e::tracedStartingWith(result, "error:")) << result.trace;
  EXPECT_TRUE(e2e::traced(result, "file: read korvohp1.Men"));

  // Five ranges of four regions each, by equal counts over all regions.
  const auto rows = e2e::dumpRows(result, "stats");
  ASSERT_EQ(rows.size(), 25u);
  const char* ranges[] = {"    4│   4  256       to 400       │", "    4│   4  144       to 256       │",
                          "    4│   4  64        to 144       │", "    4│   4  16        to 64        │",
                          "    4│   4  1         to 16        │", "     │                to           │"};
  for (std::size_t k = 0; k < std::size(ranges); ++k) EXPECT_EQ(rows[3 + k].rfind(ranges[k], 0), 0u) << rows[3 + k];
  e2e::expectMatchesGolden(result.dumpDir / "map.png", "import/new_workspace_legend.png");

  // Quit keeps the session in the workspace's own files.
  for (const char* name : {"korvobin.win", "Korvo.txt", "Korvo.ran", "Korvo.key"}) {
    EXPECT_TRUE(fs::is_regular_file(result.workDir / name)) << name;
  }
  EXPECT_EQ(e2e::readFile(result.workDir / "Korvo.key"), e2e::readFile(fs::path(KORVO_DATA) / "Korvo.key"));
  EXPECT_EQ(e2e::readFile(result.workDir / "Korvo.txt"), "2,\"\",\"\",\"people\"\r\n");
}

}  // namespace
}  // namespace korvo::importer::testing
