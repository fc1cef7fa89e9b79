// Every field of every menu screen through the real program: Right on a
// field steps it to its next choice, and the reader sees each step, the new
// choice marked where the screen places it (or, for a colour, its name
// printed), until the field comes round to where it started.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";

// A field of a menu screen in the order Down visits it: Right pressed `steps`
// times; a choice field of that many choices comes back to its first look.
struct Field {
  std::string name;
  int steps = 0;         // 0: a text field, passed over
  bool cyclic = true;    // false: a number, which is not back after `steps`
};

struct MenuScreen {
  std::string name;
  std::string open;  // the keys that show it, the cursor on its first field
  std::vector<Field> fields;
};

std::vector<Field> colourFields(const std::vector<std::string>& names) {
  std::vector<Field> fields;
  for (const auto& name : names) fields.push_back({name, 16});
  return fields;
}

std::vector<MenuScreen> menuScreens() {
  // The Options screen starts at the legend side and runs through the legend
  // and title fields into the colours, the plot layout and the hatch spacing.
  std::vector<Field> options = {{"side", 2},        {"arrangement", 2}, {"spacing", 2}, {"style", 3},
                                {"order", 2},       {"barRows", 3, false}, {"heading", 0}, {"titleSize", 2},
                                {"title", 0},       {"subtitle1", 0},   {"subtitle2", 0}};
  const auto colours =
      colourFields({"frame", "outlines", "lines", "circles", "points", "second", "labels", "titleColour", "legend"});
  options.insert(options.end(), colours.begin(), colours.end());
  options.push_back({"layout", 4});
  options.push_back({"density", 4});
  return {
      {"options", "<F2>CO", options},
      {"device", "<F2>CD",
       {{"model", 6}, {"speed", 3}, {"port", 4}, {"rate", 6}, {"parity", 3}, {"destination", 2}}},
      // The statistics screen's ranges menu (Down from its last row would
      // enter the typed bounds: not pressed).
      {"ranges", "<F5>RA", {{"basis", 3}, {"method", 4}, {"count", 3, false}, {"allOthers", 2}, {"noData", 2}}},
  };
}

std::string dumpName(const MenuScreen& screen, const Field& field, int step) {
  return screen.name + "_" + field.name + "_" + std::to_string(step);
}

// A cell of the dump in yellow on red: the choice under the cursor.
bool choiceMarked(const RunResult& result, const std::string& dump) {
  const std::string attributes = readFile(result.dumpDir / (dump + ".attr"));
  for (std::size_t row = 0; row + 160 <= attributes.size(); row += 161) {
    for (std::size_t cell = 0; cell < 160; cell += 2) {
      if (attributes.compare(row + cell, 2, "4E") == 0) return true;
    }
  }
  return false;
}

std::string look(const RunResult& result, const std::string& dump) {
  return readFile(result.dumpDir / (dump + ".txt")) + readFile(result.dumpDir / (dump + ".attr"));
}

TEST(MenuScreens, GivenEveryFieldOfEveryMenuScreenWhenSteppedWithRightThenEachStepShowsTheNewChoice) {
  const auto screens = menuScreens();
  RunOptions options;
  options.sampleWorkspace = true;
  options.copyFixtures = {"symbols/GRID.MAA", "symbols/GRID.Fmt", "symbols/GRID.Dat"};
  options.keys = kStart + "<F9>LGRID.MAA<Enter>N\n<F5>FGRID<Enter>\n<Enter>\n";
  for (const MenuScreen& screen : screens) {
    options.keys += screen.open + "\n";
    for (const Field& field : screen.fields) {
      if (field.steps > 0) {
        options.keys += "<dump " + dumpName(screen, field, 0) + ">";
        for (int step = 1; step <= field.steps; ++step) options.keys += "<Right><dump " + dumpName(screen, field, step) + ">";
        options.keys += "\n";
      }
      if (&field != &screen.fields.back()) options.keys += "<Down>";
    }
    options.keys += "\n";
  }
  const RunResult result = runKorvo("MenuScreensEveryField", options);
  for (const MenuScreen& screen : screens) {
    for (const Field& field : screen.fields) {
      if (field.steps == 0) continue;
      SCOPED_TRACE(screen.name + " " + field.name);
      const std::string first = look(result, dumpName(screen, field, 0));
      ASSERT_FALSE(first.empty());
      for (int step = 1; step <= field.steps; ++step) {
        const std::string now = look(result, dumpName(screen, field, step));
        EXPECT_NE(now, look(result, dumpName(screen, field, step - 1))) << "Right number " << step << " shows no change";
        // The field under the cursor shows its choice in yellow on red.
        EXPECT_TRUE(choiceMarked(result, dumpName(screen, field, step))) << "no choice marked after Right number " << step;
      }
      if (field.cyclic) {
        EXPECT_EQ(look(result, dumpName(screen, field, field.steps)), first) << "not round again";
      }
    }
  }
}

}  // namespace
}  // namespace korvo::e2e
