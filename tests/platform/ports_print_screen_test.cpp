// The print-screen service through the first printer port.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/display.h"
#include "platform/print_screen.h"
#include "support/scratch_directory.h"

namespace korvo::platform {
namespace {

namespace fs = std::filesystem;

// Row and column count from 1, and only character bytes are written, not attributes. Nothing stops
// at column 80: longer text would run on into the next row.
void putText(Display& display, int row, int column, std::string_view text) {
  for (char c : text) {
    display.bankB[static_cast<std::size_t>(160 * (row - 1) + 2 * (column - 1))] = static_cast<std::uint8_t>(c);
    ++column;
  }
}

TEST(PrintScreen, GivenTextScreenThenRowsWithoutTrailingBlanksAndFormFeedReachThePrinter) {
  const fs::path root = korvo::testing::scratchDirectory("print-screen");
  FileSystemOptions options;
  options.workingDir = root;
  options.devices.lpt1 = (root / "printer.out").string();
  Trace trace;
  FileSystem files(options, trace);
  Display display;
  for (int row = 1; row <= kTextRows; ++row) putText(display, row, 1, std::string(kTextColumns, ' '));
  putText(display, 1, 1, "Files for the file specification : *.*   ");
  putText(display, 3, 5, "A.DAT");
  putText(display, 25, 80, "x");
  // Row 4, column 3, at offset 480 + 4 = 484. It lies left of the y, so it must come out as a
  // blank and not end the row.
  display.bankB[160 * 3 + 2 * 2] = 0;  // an empty cell inside a row prints as a blank
  putText(display, 4, 5, "y");

  printTextScreen(display, files);

  std::string expected = "Files for the file specification : *.*\r\n\r\n    A.DAT\r\n    y\r\n";
  // Rows 5 to 24 hold blanks only, and each still sends its line end.
  for (int row = 5; row <= 24; ++row) expected += "\r\n";
  // The x in the last column keeps the 79 blanks before it. The form feed follows the last line
  // end.
  expected += std::string(79, ' ') + "x\r\n\f";
  std::ifstream in(options.devices.lpt1, std::ios::binary);
  std::stringstream printed;
  printed << in.rdbuf();
  EXPECT_EQ(printed.str(), expected);
  fs::remove_all(root);
}

}  // namespace
}  // namespace korvo::platform
