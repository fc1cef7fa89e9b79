// The screen source parser refuses a menu whose choice spans disagree with its
// text, so a wrong edit stops the build instead of painting the wrong cells.
#include "screentool/screen_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvo::screentool {
namespace {

SourceFile sourceOf(const std::vector<std::string>& directives, const std::string& row3) {
  SourceFile file{"test.txt", {}};
  int number = 0;
  for (const auto& line : directives) file.lines.push_back({++number, line});
  file.lines.push_back({++number, "text"});
  for (int row = 1; row <= kScreenRows; ++row) file.lines.push_back({++number, row == 3 ? row3 : ""});
  return file;
}

const std::string kRow3 = "  Parity : Odd  Even  Space  │";

TEST(ScreenSourceTest, ChoiceTextsAreFoundOnTheirRowAndBoxLinesBecomeCodePage437) {
  const ScreenSource screen = parseScreenSource(sourceOf(
      {"fields PlotDevice 1 1 1 1 3", "choice PlotDevice 0 0 row 3 col 3 len 6", "choice PlotDevice 1 0 row 3 \"│\"",
       "choice PlotDevice 2 0 row 3 col 1 len 2", "choice PlotDevice 3 0 row 3 col 1 len 1",
       "choice PlotDevice 4 0 row 3 \"Odd\"", "choice PlotDevice 4 1 row 3 \"Even\"",
       "choice PlotDevice 4 2 row 3 \"Space\""},
      kRow3));
  ASSERT_EQ(screen.choices.size(), 7u);
  const ChoiceSpan& even = screen.choices[5];
  EXPECT_EQ(even.row, 3);
  EXPECT_EQ(even.firstColumn, 17);
  EXPECT_EQ(even.lastColumn, 20);
  EXPECT_EQ(screen.choices[1].firstColumn, 30);
  EXPECT_EQ(screen.cells[2 * (2 * 80 + 29)], 0xB3);
  EXPECT_EQ(screen.cells[attributeOffset(3, 17)], kNormalAttribute);
}

TEST(ScreenSourceTest, ChoicesDeclaredWithoutAPlaceCountAsCoveredAndStayUnplaced) {
  const ScreenSource screen = parseScreenSource(
      sourceOf({"fields PlotDevice 3", "choice PlotDevice 0 0 row 3 \"Odd\"", "choice PlotDevice 0 1-2 none"}, kRow3));
  ASSERT_EQ(screen.choices.size(), 3u);
  EXPECT_TRUE(screen.choices[0].placed);
  EXPECT_FALSE(screen.choices[1].placed);
  EXPECT_FALSE(screen.choices[2].placed);
  EXPECT_EQ(screen.choices[2].choice, 2);
}

TEST(ScreenSourceTest, DisagreeingOrMissingSpansAreRefused) {
  const std::vector<std::vector<std::string>> wrongSources = {
      {"fields PlotDevice 1", "choice PlotDevice 0 0 row 3 col 13 \"Odd\""},    // the text is elsewhere
      {"fields PlotDevice 2", "choice PlotDevice 0 0 row 3 \"Odd\""},           // choice 1 has no span
      {"fields PlotDevice 1", "choice PlotDevice 0 0 row 4 \"Odd\""},           // not on that row
      {"fields PlotDevice 1", "choice PlotDevice 0 0-1 row 3 \"Odd\""},         // choice outside the field
      {"fields PlotDevice 8"},                                                 // more than the table's stride
      {"fields Nowhere 1"},                                                    // no such menu
      {"choice PlotDevice 0 0 row 3 \"Odd\""},                                 // no fields line
      {"fields PlotDevice 1", "choice PlotDevice 0 0 none row 3"},             // a place after none
      {"fields PlotDevice 1", "choice PlotDevice 0 0 none", "choice PlotDevice 0 0 row 3 \"Odd\""},  // twice
  };
  for (const auto& directives : wrongSources) {
    EXPECT_THROW(parseScreenSource(sourceOf(directives, kRow3)), SourceError) << directives.back();
  }
  EXPECT_THROW(parseScreenSource(sourceOf({}, std::string(81, 'x'))), SourceError);  // past column 80
}

}  // namespace
}  // namespace korvo::screentool
