// korvo-pic2png: the picture's bytes into the colours the screen showed, and
// the program run on pictures that korvo itself saved with F4.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/memory_block.h"
#include "e2e/e2e_support.h"
#include "import/tool_run.h"
#include "picture_png.h"

namespace korvo::pictures {
namespace {

namespace fs = std::filesystem;
using importer::testing::runTool;
using importer::testing::scratchDir;

// Wraps raw screen memory in the file form that pictureMemory unwraps, so the tests can set single
// bytes of the screen and still go through the file reader.
std::vector<std::uint8_t> pictureFile(const std::vector<std::uint8_t>& memory) {
  return common::makeMemoryBlock(memory, 0xB800, 0);
}

TEST(PicturePng, GivenPixelsInBothHalvesOfMemoryWhenRenderedThenRowsAndColoursComeFromTheirBytes) {
  // 16384 bytes are two halves of 8192, the even rows in the first and the odd rows in the second.
  // A byte holds four pixels of two bits, the leftmost in the highest bits, so a row of 320 pixels
  // takes 80 bytes.
  std::vector<std::uint8_t> plane(16384, 0);
  plane[0] = 0b01'10'11'00;  // row 0: pixels 0 to 3 take colours 1, 2, 3, 0
  // Row 3 is the second odd row, hence one row of 80 bytes into the upper half.
  plane[8192 + 80] = 0b11'00'00'00;  // row 3 (odd rows from 8192): pixel 0 colour 3
  const auto rgb = picturePixels(pictureMemory(pictureFile(plane), "P.pic"), std::nullopt);
  ASSERT_EQ(rgb.size(), 320u * 200u);
  EXPECT_EQ(rgb[0], 0x55FFFFu);  // cyan
  EXPECT_EQ(rgb[1], 0xFF55FFu);  // magenta
  EXPECT_EQ(rgb[2], 0xFFFFFFu);  // white
  EXPECT_EQ(rgb[3], 0x000000u);
  EXPECT_EQ(rgb[3 * 320], 0xFFFFFFu);
  // Row 1 starts at byte 8192, which is still 0. This fails if the byte set for row 3 is drawn a
  // row pair too early.
  EXPECT_EQ(rgb[1 * 320], 0x000000u);
}

TEST(PicturePng, GivenACompanionPlaneWhenRenderedThenTheTwoPlanesMakeSixteenColours) {
  std::vector<std::uint8_t> first(16384, 0);
  std::vector<std::uint8_t> second(16384, 0);
  first[0] = 0b01'00'00'00;   // pixel 0: low bits 1
  second[0] = 0b11'10'00'00;  // pixel 0: high bits 3 -> colour 13; pixel 1: 2 -> colour 8
  // The second plane supplies the upper two bits, so a colour is 4 * second + first: 4 * 3 + 1 =
  // 13 for pixel 0 and 4 * 2 + 0 = 8 for pixel 1.
  const auto rgb = picturePixels(first, second);
  EXPECT_EQ(rgb[0], 0xFF55FFu);  // colour 13, light magenta
  EXPECT_EQ(rgb[1], 0x555555u);  // colour 8, dark grey
}

TEST(PicturePng, GivenFilesThatAreNoPicturesWhenReadThenTheReasonIsGiven) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
    std::string message;
  };
  std::vector<std::uint8_t> cut = pictureFile(std::vector<std::uint8_t>(16384, 0));
  // Seven bytes of the file come before the memory, so 1000 bytes leave 993, while the header
  // still announces 16384.
  cut.resize(1000);
  const Case cases[] = {
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "X.pic: not a picture file"},
      {"too long", common::makeMemoryBlock(std::vector<std::uint8_t>(20000, 0), 0xB800, 0),
       "X.pic: not a picture file (it holds 20000 bytes"},
      {"cut short", cut, "X.pic: cut short (993 of the 16384 bytes"},
  };
  for (const auto& c : cases) {
    try {
      pictureMemory(c.file, "X.pic");
      // ADD_FAILURE does not leave the test as FAIL would, so the remaining cases still run.
      ADD_FAILURE() << c.what;
    } catch (const PictureError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << c.what << ": " << error.what();
    }
  }
  // A shorter picture is a picture: the rest of the screen stays black.
  const auto memory = pictureMemory(common::makeMemoryBlock(std::vector<std::uint8_t>(10, 0xFF), 0xB800, 0), "S.pic");
  EXPECT_EQ(memory[9], 0xFF);
  EXPECT_EQ(memory[10], 0);
}

// Saves the drawn sample map with F4 and dumps the same screen: the converted
// picture must be the dump, pixel for pixel.
void expectPictureIsTheDump(const std::string& test, std::vector<std::string> arguments, const std::string& expectFrom) {
  e2e::RunOptions options;
  // The dump is taken before F4 is pressed, so it shows the map without the prompts that saving
  // puts on the screen.
  options.keys = "<Enter><Enter><Enter><Enter><Enter><Enter>\n<F9>LSAMPLE.MAA<Enter>Y\n<dump map>\n<F4>SMYMAP<Enter>\n";
  options.sampleWorkspace = true;
  options.extraArguments = std::move(arguments);
  const e2e::RunResult result = e2e::runKorvo(test, options);
  // A failed ASSERT returns from this helper only, and needs it to return void. Nothing may follow
  // the call in a test that relies on the helper having succeeded.
  ASSERT_TRUE(fs::exists(result.workDir / "MYMAP.pic"));
  // The name goes in without an extension: the converter has to find MYMAP.pic itself and name the
  // image MYMAP.png.
  const auto converted = runTool(KORVO_PIC2PNG_BINARY, {"MYMAP"}, result.workDir);
  ASSERT_EQ(converted.exitStatus, 0) << converted.err;
  EXPECT_NE(converted.out.find(expectFrom), std::string::npos) << converted.out;
  // Whole files are compared, not decoded pixels, so the converter and the dump must also encode
  // the PNG alike.
  EXPECT_EQ(e2e::readFile(result.workDir / "MYMAP.png"), e2e::readFile(result.dumpDir / "map.png"));
}

TEST(Pic2Png, GivenAPictureSavedByKorvoWhenConvertedThenTheImageIsTheScreenItShowed) {
  expectPictureIsTheDump("Pic2PngFourColours", {}, "Wrote MYMAP.png (320 x 200, 4 colours)");
}

TEST(Pic2Png, GivenAPictureWithItsCompanionWhenConvertedThenTheSixteenColoursOfBothPlanesShow) {
  expectPictureIsTheDump("Pic2PngSecondPlane", {"--second-bank"}, "16 colours with MYMAP.pid");
}

TEST(Pic2Png, GivenNoPictureWhenConvertedThenOneLineSaysWhyAndNoImageIsWritten) {
  const fs::path dir = scratchDir("Pic2PngBad");
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the program runs.
  std::ofstream(dir / "NOTE.pic", std::ios::binary) << "not a picture";
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  };
  // Status 1 stands for a file that cannot be used, status 2 for a wrong command line.
  const Case cases[] = {
      {{"NOTE.pic"}, 1, "korvo-pic2png: NOTE.pic: not a picture file"},
      {{"GONE"}, 1, "korvo-pic2png: GONE: no such file"},
      {{}, 2, "korvo-pic2png: needs PICTURE"},
      {{"--big", "NOTE.pic"}, 2, "korvo-pic2png: unknown option \"--big\""},
  };
  for (const auto& c : cases) {
    const auto run = runTool(KORVO_PIC2PNG_BINARY, c.arguments, dir);
    EXPECT_EQ(run.exitStatus, c.status) << c.message;
    EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  // "in" and "out" come from scratchDir, and runTool removes its capture files, so anything else
  // listed here would be left by the converter.
  EXPECT_EQ(importer::testing::fileNames(dir), (std::vector<std::string>{"NOTE.pic", "in", "out"}));
}

}  // namespace
}  // namespace korvo::pictures
