/*
 * Checks polygon filling, the settings kept by the graphics kit, and the printing of the screen.
 * The fill tests share a fixture that sets the device, starts the kit and sets a window before
 * drawing; they then compare the whole screen with a rule for each pixel, so stray paint shows as
 * well as missing paint. The printing tests first check the command bytes made from a few pixels,
 * then send a dump through the file model to a plain file set up as the printer port.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/io_error.h"
#include "platform/files.h"
#include "platform/graphics_kit.h"
#include "support/scratch_directory.h"

namespace korvo::platform {
namespace {

class KitFill : public ::testing::Test {
 protected:
  void SetUp() override {
    halo_set_device(kit, "HaloIBMG.DEV");
    halo_start(kit, 0);
    // This window runs from 0 to 320 across and from 200 at the bottom to 0 at the top, so one
    // unit is one pixel, y grows downward, and polygon points can be read as screen positions.
    halo_set_window(kit, 0, 200, 320, 0);
  }
  void fill(const std::vector<float>& xs, const std::vector<float>& ys, int colour) {
    halo_fill_polygon(kit, display, xs, ys, static_cast<int>(xs.size()), colour);
  }
  // The pixels of colour `colour`, as a predicate over the whole screen.
  template <typename Expected>
  void expectPixels(Expected expected) {
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        // The assertion leaves at the first wrong pixel, so a bad fill gives one message and not
        // thousands.
        ASSERT_EQ(pixelAt(display, x, y), expected(x, y)) << "pixel " << x << "," << y;
      }
    }
  }
  GraphicsKit kit;
  Display display;
};

TEST_F(KitFill, GivenARectangleWhenFilledSolidThenThePixelsWhoseCentresLieInsideTakeTheColour) {
  // Centres from 10.5 to 19.5 lie between the sides, so columns 10 to 19 and rows 10 to 14 are
  // filled. Column 20 has its centre at 20.5 and stays out.
  fill({10, 20, 20, 10, 10}, {10, 10, 15, 15, 10}, 2);
  expectPixels([](int x, int y) { return x >= 10 && x < 20 && y >= 10 && y < 15 ? 2 : 0; });
}

TEST_F(KitFill, GivenATriangleWhenFilledSolidThenExactlyTheCentresInsideItAreFilled) {
  // Pixel (6, 0) has its centre at 6.5 + 0.5 = 7 and is inside. Pixel (7, 0) comes to exactly 8,
  // on the slanted edge, and is not painted.
  fill({0, 8, 0, 0}, {0, 0, 8, 0}, 3);
  // Centre (x + 0.5, y + 0.5) lies left of x + y = 8 when x + y < 7.
  expectPixels([](int x, int y) { return x + y < 7 ? 3 : 0; });
}

TEST_F(KitFill, GivenATileWhenARectangleIsFilledWithPattern10ThenEveryCellIsPaintedFromTheScreenOrigin) {
  // The screen starts in colour 1, so cells of the tile that paint colour 0 can be told from
  // pixels left alone.
  drawBox(display, 0, 0, 319, 199, 1, true);
  // A tile is its width, its height, then its cells row by row: here 3 by 2, with rows 2 0 0 and 0
  // 3 0. Pixel (4, 5) takes column 4 % 3 = 1 of row 5 % 2 = 1, colour 3; counted from the
  // rectangle's corner it would be 2.
  const std::vector<std::int16_t> tile = {3, 2, 2, 0, 0, 0, 3, 0};
  halo_define_fill_pattern(kit, 10, tile);
  halo_select_fill_pattern(kit, 10);
  fill({4, 11, 11, 4, 4}, {5, 5, 9, 9, 5}, 2);
  halo_select_fill_pattern(kit, 1);
  expectPixels([](int x, int y) {
    if (x < 4 || x >= 11 || y < 5 || y >= 9) return 1;
    if (y % 2 == 0) return x % 3 == 0 ? 2 : 0;
    return x % 3 == 1 ? 3 : 0;
  });
}

TEST_F(KitFill, GivenATileWhenATriangleIsFilledThenOnlyItsInsideTakesTheTile) {
  const std::vector<std::int16_t> tile = {1, 4, 1, 0, 0, 0};  // horizontal lines every 4th row
  halo_define_fill_pattern(kit, 10, tile);
  halo_select_fill_pattern(kit, 10);
  // The colour passed here is 3, yet none is expected: with a tile selected, the cells give the
  // colours.
  fill({0, 8, 0, 0}, {0, 0, 8, 0}, 3);
  expectPixels([](int x, int y) { return x + y < 7 && y % 4 == 0 ? 1 : 0; });
}

TEST_F(KitFill, GivenATenByTenTileWhenFilledThenCellsPastTheArrayPaintColourZero) {
  // A ten by ten tile needs 2 + 100 numbers, but the array holds 100. The last two cells of row 9
  // would be at 100 and 101, past its end, and must count as 0.
  std::vector<std::int16_t> tile(100, 0);
  tile[0] = 10;
  tile[1] = 10;
  for (int row = 0; row < 9; ++row) tile[2 + row * 10] = 1;  // column 0 of the first rows
  halo_define_fill_pattern(kit, 10, tile);
  halo_select_fill_pattern(kit, 10);
  drawBox(display, 0, 0, 319, 199, 2, true);
  fill({0, 20, 20, 0}, {0, 0, 20, 20}, 3);
  expectPixels([](int x, int y) {
    if (x >= 20 || y >= 20) return 2;
    return x % 10 == 0 && y % 10 < 9 ? 1 : 0;
  });
}

TEST_F(KitFill, GivenDegenerateInputWhenFilledThenNothingIsPainted) {
  fill({10, 50}, {10, 50}, 3);
  // Here there are fewer y values than the count asks for, and in the next call the count is
  // negative. Neither may read outside the arrays.
  halo_fill_polygon(kit, display, std::vector<float>{10, 50, 50}, std::vector<float>{10, 10}, 3, 3);
  halo_fill_polygon(kit, display, std::vector<float>{10, 50, 50}, std::vector<float>{10, 10, 50}, -3, 3);
  halo_select_fill_pattern(kit, 10);
  // The sizes are a zero width, a zero height, a width above ten, and two negatives. The last pair
  // multiplies to 6, so a check of the product alone would let it through.
  for (const auto& tile : {std::vector<std::int16_t>{0, 5, 1}, std::vector<std::int16_t>{5, 0, 1},
                           std::vector<std::int16_t>{11, 10, 1}, std::vector<std::int16_t>{-2, -3, 1}}) {
    halo_define_fill_pattern(kit, 10, tile);
    fill({10, 50, 50, 10}, {10, 10, 50, 50}, 3);
  }
  expectPixels([](int, int) { return 0; });
}

TEST_F(KitFill, GivenAPolygonFarPastTheScreenWhenFilledThenItIsClippedAndNothingElseIsWritten) {
  display.bankA.fill(0);
  // These corners are far outside the range of an int, so they must be clipped before they are
  // turned into pixel positions.
  fill({-1e30f, 1e30f, 1e30f, -1e30f}, {-1e30f, -1e30f, 1e30f, 1e30f}, 1);
  expectPixels([](int, int) { return 1; });
  EXPECT_TRUE(std::all_of(display.bankA.begin(), display.bankA.end(), [](auto b) { return b == 0; }));
  // The 192 bytes after the first 8000 show no pixels, so reading the screen back would not reveal
  // a write there; they are checked directly.
  EXPECT_TRUE(std::all_of(display.bankB.begin() + 8000, display.bankB.begin() + 8192, [](auto b) { return b == 0; }));
  fill({400, 500, 450}, {-10, -10, -300}, 2);
  expectPixels([](int, int) { return 1; });
}

TEST(KitState, GivenTheKitCallsWhenMadeThenTheKitKeepsTheirSettings) {
  GraphicsKit kit;
  halo_set_device(kit, "HaloIBMG.DEV");
  halo_start(kit, 0);
  halo_set_window(kit, 0, 200, 320, 0);
  halo_move_to(kit, 12.5f, 40);
  halo_set_colour(kit, 2);
  const std::vector<std::int16_t> options = {1, 0, 3};
  halo_set_printer(kit, "EPSON.PRN");
  halo_set_printer_options(kit, options);
  EXPECT_EQ(kit.deviceName, "HaloIBMG.DEV");
  EXPECT_TRUE(kit.started);
  EXPECT_EQ(kit.window, (std::array<float, 4>{0, 200, 320, 0}));
  EXPECT_EQ(kit.currentX, 12.5f);
  EXPECT_EQ(kit.colour, 2);
  EXPECT_EQ(kit.printerDriver, "EPSON.PRN");
  EXPECT_EQ(kit.printerOptions, options);
}

TEST(KitPrint, GivenAGraphicsScreenWhenDumpedThenEachBandIsAnEpsonBitImageOfItsEightRows) {
  Display display;
  setPixel(display, 0, 0, 1);
  setPixel(display, 0, 7, 3);
  setPixel(display, 319, 9, 2);
  const std::string dump = screenDumpCommands(display);
  // The literal is split because a hex escape takes all the hex digits after it: written together,
  // "\x1B3" would be one character.
  const std::string start = "\x1B" "3\x18";
  const std::string bandHead = std::string("\x1B*\x04\x40\x01", 5);
  // A band is 5 + 320 + 2 = 327 bytes, and 25 bands of eight rows cover the 200 rows. With 3 bytes
  // before and 2 after, the dump is 8180 bytes.
  const std::size_t bandBytes = bandHead.size() + 320 + 2;
  ASSERT_EQ(dump.size(), start.size() + 25 * bandBytes + 2);
  EXPECT_EQ(dump.substr(0, 3), start);
  EXPECT_EQ(dump.substr(3, 5), bandHead);
  // The top row of a band is the highest bit and the eighth is the lowest, giving 0x80 + 0x01.
  // Colours 1 and 3 print alike, as a dot.
  EXPECT_EQ(static_cast<std::uint8_t>(dump[8]), 0x81);                 // rows 0 and 7 of column 0
  EXPECT_EQ(dump.substr(8 + 320, 2), "\r\n");
  EXPECT_EQ(static_cast<std::uint8_t>(dump[3 + bandBytes + 5 + 319]), 0x40);  // row 9 = second row of band 2
  EXPECT_EQ(dump.substr(dump.size() - 2), "\x1B" "2");
  // Of the 8000 column bytes only two hold dots, and the command bytes contain no zero, so this
  // count catches stray dots anywhere.
  EXPECT_EQ(std::count(dump.begin() + 3, dump.end() - 2, '\x00'), 25 * 320 - 2);
}

const std::filesystem::path& scratchDir() {
  static const std::filesystem::path dir = korvo::testing::scratchDirectory("platform-kit");
  return dir;
}

TEST(KitPrint, GivenTheFirstParallelPortWhenTheScreenIsPrintedThenTheDumpGoesToIt) {
  const auto printer = scratchDir() / "lp0";
  std::ofstream{printer}.close();
  FileSystemOptions options;
  options.workingDir = scratchDir();
  options.devices.lpt1 = printer.string();
  // The second port leads into a directory that does not exist, so a dump sent there could not
  // succeed unnoticed.
  options.devices.lpt2 = (scratchDir() / "absent" / "lp1").string();
  Trace trace;
  FileSystem files(options, trace);
  Display display;
  drawLine(display, 0, 0, 319, 199, 3);
  GraphicsKit kit;
  halo_set_printer(kit, "escp");
  halo_print_screen(kit, display, files);
  std::ifstream in(printer, std::ios::binary);
  const std::string printed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(printed, screenDumpCommands(display));
  EXPECT_FALSE(files.isOpen(FileSystem::kMaxOpenFiles));
}

TEST(KitPrint, GivenAParallelPortThatCannotBeOpenedWhenPrintingThenTheFileErrorIsThrown) {
  FileSystemOptions options;
  options.workingDir = scratchDir();
  // The parent directory is missing, so the open cannot simply create the file and has to fail.
  options.devices.lpt1 = (scratchDir() / "absent" / "lp0").string();
  Trace trace;
  FileSystem files(options, trace);
  GraphicsKit kit;
  halo_set_printer(kit, "ESCP");
  EXPECT_THROW(halo_print_screen(kit, Display{}, files), common::IoError);
}

}  // namespace
}  // namespace korvo::platform
