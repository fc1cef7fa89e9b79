/*
 * Checks dumps of a text or graphics screen, first as strings and then as files on disk. The
 * fixture writes character and attribute bytes straight into the display's bankB, and the string
 * tests compare textDump and attributeDump with those cells. The file tests then take the same two
 * functions as the measure of what writeHeadlessDump leaves in a directory. The display's mode
 * decides whether that is a .txt and .attr pair or a .png.
 */
#include "platform/headless_dump.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace korvo::platform {
namespace {
namespace fs = std::filesystem;

fs::path freshDir(const std::string& name) { return korvo::testing::scratchDirectory("headless_dump/" + name); }

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A text screen filled by hand: blanks in yellow on blue, then a few cells.
class ScreenDumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Turns a running cell number into a row and column that both count from 1: cell 81 gives row
    // 2, column 2. The later checks of untouched cells rely on this fill.
    for (int cell = 0; cell < kTextRows * kTextColumns; ++cell) put(cell / 80 + 1, cell % 80 + 1, ' ', 0x1E);
    put(1, 1, 'K', 0x4E);
    put(1, 2, 'o', 0xCE);
    put(2, 80, '\xB0', 0x3E);  // light shade
    put(25, 1, '\x01', 0x07);   // smiley picture
    put(25, 80, '\0', 0xF0);
  }
  void put(int row, int column, char character, std::uint8_t attribute) {
    // A cell takes two bytes and a row 160. Row 2, column 80 gives 160 + 158 = 318 for the
    // character and 319 for its attribute.
    const auto at = static_cast<std::size_t>(160 * (row - 1) + 2 * (column - 1));
    display.bankB[at] = static_cast<std::uint8_t>(character);
    display.bankB[at + 1] = attribute;
  }

  Display display;
};

TEST_F(ScreenDumpTest, GivenTextScreenWhenDumpedThenRowsAreUtf8OfTheCellsWithTrailingBlanks) {
  const std::vector<std::string> rows = linesOf(textDump(display));
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0], "Ko" + std::string(78, ' '));
  EXPECT_EQ(rows[1], std::string(79, ' ') + "\u2591");
  EXPECT_EQ(rows[24], "\u263A" + std::string(79, ' '));  // code 0 shows as a blank
  for (int row = 2; row < 24; ++row) EXPECT_EQ(rows[static_cast<std::size_t>(row)], std::string(80, ' '));
}

TEST_F(ScreenDumpTest, GivenTextScreenWhenAttributesDumpedThenEachRowIsEightyUpperCaseHexPairs) {
  const std::vector<std::string> rows = linesOf(attributeDump(display));
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0].substr(0, 6), "4ECE1E");
  // Column 79 starts at digit 2 * 78 = 156, so the tail holds one filler cell and the shaded one.
  EXPECT_EQ(rows[1].substr(156), "1E3E");
  EXPECT_EQ(rows[24].substr(0, 2), "07");
  EXPECT_EQ(rows[24].substr(158), "F0");
  for (const std::string& row : rows) {
    ASSERT_EQ(row.size(), 160u);
    EXPECT_EQ(row.find_first_not_of("0123456789ABCDEF"), std::string::npos) << row;
  }
}

TEST_F(ScreenDumpTest, GivenTextModeWhenWrittenThenTextAndAttributeFilesAreMadeAndNoPicture) {
  const fs::path dir = freshDir("text") / "made";  // not there yet
  writeHeadlessDump(display, dir, "screen");
  EXPECT_EQ(fileText(dir / "screen.txt"), textDump(display));
  EXPECT_EQ(fileText(dir / "screen.attr"), attributeDump(display));
  EXPECT_FALSE(fs::exists(dir / "screen.png"));
}

TEST_F(ScreenDumpTest, GivenGraphicsModeWhenWrittenThenA320By200PictureIsMadeAndNoText) {
  display.mode = VideoMode::Graphics;
  const fs::path dir = freshDir("graphics");
  writeHeadlessDump(display, dir, "map");
  EXPECT_FALSE(fs::exists(dir / "map.txt"));
  const std::string png = fileText(dir / "map.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // Goes through unsigned char because a plain char may be signed, and the height byte 200 would
  // then come out negative. The width is 1 * 256 + 64 = 320.
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(png[i]); };
  EXPECT_EQ(byteAt(18) * 256 + byteAt(19), 320);  // IHDR width
  EXPECT_EQ(byteAt(22) * 256 + byteAt(23), 200);  // IHDR height
}

TEST_F(ScreenDumpTest, GivenDirectoryThatIsAFileWhenWrittenThenTheDumpFails) {
  const fs::path blocker = freshDir("blocked") / "plain-file";
  // The temporary stream closes at the end of this statement, so the plain file is in place before
  // the dump tries to use its path as a directory.
  std::ofstream(blocker) << "x";
  EXPECT_THROW(writeHeadlessDump(display, blocker, "screen"), DumpError);
}

}  // namespace
}  // namespace korvo::platform
