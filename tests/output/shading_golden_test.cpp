// Shading of the grid of twenty regions, one class each (values 5, 10, ...
// 100 on bounds 100, 95, ... 0), with the supplied tables and the sample's
// light-to-dense key: by hatch and by dots, on a cleared screen and over what
// the screen shows, on both cards. Compared with pictures a person has looked
// at: every class must be told apart from its neighbours.
#include "output/shading.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/memory_block.h"
#include "map/map_loader.h"
#include "map/map_pass.h"
#include "output/class_key.h"
#include "shell/screens.h"
#include "support/fake_session.h"
#include "support/golden_files.h"

namespace korvo::output {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty vector and no error, so the callers have to check the
// size themselves.
std::vector<std::uint8_t> readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The fixture loads tables, map, ranges, values and key once per test, so that a test only picks
// the method, the card and what is on the screen beforehand. The session reference is bound to the
// fake declared above it, and that order has to stay.
class ShadingGoldenTest : public ::testing::Test {
 protected:
  korvo::testing::FakeSession fake{"shading_golden"};
  Session& session = fake.session;

  void SetUp() override {
    const auto layout = readWhole(fs::path(KORVO_DATA) / "korvobin.ibm");
    const auto table = readWhole(fs::path(KORVO_DATA) / "KorvoBin.Hat");
    // The copied byte count is compared with the full table size, so a missing or short file stops
    // the set-up here instead of showing up later as a wrong picture.
    ASSERT_EQ(common::copyMemoryBlock(layout, session.shell.workspace.layoutTables), shell::kLayoutTableBytes);
    std::array<std::uint8_t, kPatternTableBytes> bytes{};
    ASSERT_EQ(common::copyMemoryBlock(table, bytes), bytes.size());
    session.output.patternTable = decodePatternTable(bytes);
    const fs::path work = session.machine.files.options().workingDir;
    // The map is loaded by its bare name, so it is first copied into the session's working
    // directory.
    fs::copy_file(fs::path(KORVO_FIXTURES) / "symbols" / "GRID.MAA", work / "GRID.MAA");
    ASSERT_TRUE(map::loadMap(session, "GRID.MAA", map::MapFileKind::Ascii));
    session.map.colours.outlineColour = 15;
    session.map.colours.secondColour = 9;
    auto& ranges = session.thematic.ranges;
    ranges.rangeCount = 20;
    // Twenty ranges need twenty-one bounds, stored from the highest down: bounds[0] is 100,
    // bounds[19] is 5 and bounds[20] is 0.
    for (int k = 0; k <= 20; ++k) ranges.bounds[static_cast<std::size_t>(k)] = static_cast<float>(100 - 5 * k);
    // Region 0 gets 5 and region 19 gets 100. Each value lies exactly on a bound, so the pictures
    // also depend on which of two neighbouring classes a bound belongs to.
    for (int g = 0; g < 20; ++g) thematic::putValue(session.thematic.values, static_cast<float>(5 * (g + 1)), g);
    const std::string key = readFileText(fs::path(KORVO_FIXTURES) / ".." / ".." / "data" / "sample" / "Korvo.key");
    std::vector<float> numbers;
    // The key holds one number per line; end + 2 steps over the CR LF pair. A line without a
    // number makes std::stof throw, which fails the test.
    for (std::size_t at = 0; at < key.size();) {
      const auto end = key.find("\r\n", at);
      numbers.push_back(std::stof(key.substr(at, end - at)));
      at = end + 2;
    }
    session.output.classKey = classKeyFromNumbers(numbers);
    session.thematic.variableLoaded = true;
  }

  static std::string readFileText(const fs::path& path) {
    const auto bytes = readWhole(path);
    return std::string(bytes.begin(), bytes.end());
  }

  // The dot settings are written on each call, so values a test puts there earlier don't survive.
  // A failed assertion in here only leaves this helper; the caller still goes on to compare the
  // picture.
  void shade(ShadeMethod method, bool clear) {
    session.output.shade.method = method;
    session.output.shade.dotValue = 1;
    session.output.shade.dotSize = 0;
    session.output.shaded = true;
    if (clear) shell::showMapScreen(session);
    session.shell.screen.clearBeforeShading = clear ? 1 : 0;
    ASSERT_TRUE(shadeAllRegions(session));
  }
};

TEST_F(ShadingGoldenTest, GivenTwentyClassesWhenShadedByHatchOnAClearScreenThenEachClassHasItsDensity) {
  shade(ShadeMethod::Hatch, true);
  korvo::testing::expectPictureMatchesGolden(session.machine.display, "symbols/shading_hatch_clear.png");
}

TEST_F(ShadingGoldenTest, GivenAPictureOnTheScreenWhenShadedWithoutClearingThenTheHatchGoesOverIt) {
  shell::showMapScreen(session);
  map::runMapPass(session, map::MapPassOperation::Draw);
  // Something on the screen before: a white band across the middle regions.
  platform::drawBox(session.machine.display, 60, 85, 260, 115, 3, true);
  // Passing false skips showMapScreen and sets clearBeforeShading to 0, so the outlines and the
  // band drawn above are still there when the hatch is laid over them.
  shade(ShadeMethod::Hatch, false);
  korvo::testing::expectPictureMatchesGolden(session.machine.display, "symbols/shading_hatch_noclear.png");
}

TEST_F(ShadingGoldenTest, GivenTwentyClassesWhenShadedByDotsThenTheDotsGrowWithTheValue) {
  session.output.shade.dotSize = 0;
  shade(ShadeMethod::Dots, true);
  korvo::testing::expectPictureMatchesGolden(session.machine.display, "symbols/shading_dots.png");
}

TEST_F(ShadingGoldenTest, GivenTheSecondBankWhenShadedThenTheColoursOfTheCardShow) {
  // Both flags are set before shade(), because the map screen is set up and the regions are shaded
  // inside that call.
  fake.machine.display.secondBankFitted = true;
  session.machine.display.banks.secondBankPresent = true;
  shade(ShadeMethod::Hatch, true);
  korvo::testing::expectPictureMatchesGolden(session.machine.display, "symbols/shading_hatch_second_bank.png");
}

}  // namespace
}  // namespace korvo::output
