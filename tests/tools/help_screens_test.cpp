// The help screens as the build writes them: every highlighted word stands in
// the key colour, nothing else does, and every title row is in the title
// colour. The highlighted words are listed here by hand from the screens'
// texts, so a paint directive on the wrong row or columns is caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/memory_block.h"
#include "screentool/screen_source.h"

namespace korvo::screentool {
namespace {

constexpr std::uint8_t kTitleAttribute = 0x1F;
constexpr std::uint8_t kKeyAttribute = 0x1B;

struct Highlight {
  int row;
  const char* text;  // a whole word or phrase of that row, once on it
  int column = 0;    // where it starts, for a text that stands on its row more than once
};

struct HelpScreen {
  int number;
  std::vector<Highlight> highlights;
};

const std::vector<HelpScreen> kHelpScreens{
    {0,
     {{3, "0"}, {4, "1"}, {5, "2"}, {6, "3"}, {7, "4"}, {8, "5"}, {9, "6"}, {10, "7"}, {11, "8"}, {12, "9"},
      {15, "S"}, {17, "F"}, {21, "S"}, {23, "T"}}},
    {1,
     {{3, "F1"}, {4, "F2"}, {5, "F3"}, {6, "F4"}, {7, "F5"}, {8, "F6"}, {9, "F7"}, {10, "F8"}, {11, "F9"},
      {12, "F10"}, {14, "Cursor keys"}, {15, "Ctrl-PgUp"}, {15, "Ctrl-PgDn"}, {16, "Esc"}, {17, "Ctrl-Home/End"}}},
    {2,
     {{3, "1  F9"}, {6, "2  F5"}, {9, "3  F5"}, {12, "4  F8"}, {14, "5  F7"}, {16, "6  F8"}, {17, "7  F2"},
      {19, "8  F10"}}},
    {3, {{8, "count 3 or more"}, {10, "count -N"}, {11, "count 1"}, {12, "count 0 or 2"}}},
    {4, {{18, "F"}, {19, "V"}}},
    {5,
     {{4, "A"}, {7, "T"}, {9, "L S"}, {14, "Basis"}, {16, "Method"}, {19, "Ranges"}, {20, "All Others, No Data"}}},
    {6, {{4, "A"}, {10, "L S"}, {12, "D"}, {15, "H"}, {16, "D"}}},
    {7, {{4, "N D"}, {6, "C"}, {14, "I"}, {15, "O"}, {16, "R"}, {18, "L S"}, {21, "S"}, {22, "L"}}},
    {8, {{4, "C"}, {5, "S"}, {7, "D"}, {9, "O"}, {14, "P"}, {18, "S"}}},
    {9,
     {{4, "243"}, {5, "244"}, {5, "245"}, {6, "246"}, {6, "247", 45}, {7, "248"}, {7, "249"}, {8, "250"},
      {9, "251"}, {9, "252"}, {10, "253"}, {12, "254"}, {15, "arrows, Home, PgUp, End, PgDn"},
      {16, "Ctrl-PgUp, Ctrl-PgDn"}, {17, "Esc"}, {18, "Ctrl-Home, Ctrl-End"}, {19, "Del"}, {21, "Up, Down"},
      {21, "Left, Right"}, {22, "Backspace"}, {22, "Tab"}}},
};

std::vector<std::uint8_t> screenCells(int number) {
  const std::string name = "korvohp" + std::to_string(number) + ".Men";
  std::ifstream in(std::string(KORVO_DATA) + "/" + name, std::ios::binary);
  const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (file.size() != common::kMemoryBlockHeaderBytes + kScreenBytes) return {};
  return {file.begin() + common::kMemoryBlockHeaderBytes, file.end()};
}

std::string rowText(const std::vector<std::uint8_t>& cells, int row) {
  return screenCharacters(cells.data(), row, 1, kScreenColumns);
}

std::uint8_t attributeAt(const std::vector<std::uint8_t>& cells, int row, int column) {
  return cells[static_cast<std::size_t>(attributeOffset(row, column))];
}

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-'; }

// The 1-based columns where the phrase stands as whole words on the row.
std::vector<int> wholeWordColumns(const std::string& row, const std::string& phrase) {
  std::vector<int> columns;
  for (std::size_t at = row.find(phrase); at != std::string::npos; at = row.find(phrase, at + 1)) {
    const bool startsWord = at == 0 || !isWordCharacter(row[at - 1]);
    const std::size_t end = at + phrase.size();
    const bool endsWord = end == row.size() || !isWordCharacter(row[end]);
    if (startsWord && endsWord) columns.push_back(static_cast<int>(at) + 1);
  }
  return columns;
}

TEST(HelpScreens, GivenEachHelpScreenThenEveryHighlightedWordAndNothingElseIsInTheKeyColour) {
  for (const HelpScreen& screen : kHelpScreens) {
    const auto cells = screenCells(screen.number);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(kScreenBytes)) << "help screen " << screen.number;
    std::set<std::pair<int, int>> highlighted;
    for (const Highlight& word : screen.highlights) {
      auto columns = wholeWordColumns(rowText(cells, word.row), word.text);
      if (word.column != 0) std::erase_if(columns, [&](int column) { return column != word.column; });
      ASSERT_EQ(columns.size(), 1u) << "help screen " << screen.number << " row " << word.row << ": \"" << word.text
                                    << "\" must stand there once";
      for (int column = columns[0]; column < columns[0] + static_cast<int>(std::string(word.text).size()); ++column) {
        highlighted.insert({word.row, column});
        EXPECT_EQ(attributeAt(cells, word.row, column), kKeyAttribute)
            << "help screen " << screen.number << " row " << word.row << " \"" << word.text << "\" column " << column;
      }
    }
    // No other character of the screen below the title is in the key colour.
    for (int row = 2; row <= kScreenRows; ++row) {
      const std::string text = rowText(cells, row);
      for (int column = 1; column <= kScreenColumns; ++column) {
        if (text[static_cast<std::size_t>(column - 1)] == ' ' || highlighted.count({row, column}) != 0) continue;
        EXPECT_NE(attributeAt(cells, row, column), kKeyAttribute)
            << "help screen " << screen.number << " row " << row << " column " << column << " \""
            << text.substr(static_cast<std::size_t>(column - 1), 12) << "\" is highlighted";
      }
    }
    for (int column = 1; column <= kScreenColumns; ++column) {
      EXPECT_EQ(attributeAt(cells, 1, column), kTitleAttribute) << "help screen " << screen.number << " title";
    }
  }
}

}  // namespace
}  // namespace korvo::screentool
