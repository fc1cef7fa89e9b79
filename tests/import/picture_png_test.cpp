// korvo-pic2png: the picture's bytes into the colours the screen showed, and
// the program run on pictures that korvo itself saved with F4.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/memory_block.h"
#include "e2e/e2e_support.h"
#include "import/tool_run.h"
#include "picture_png.h"
#include "platform/png_writer.h"

namespace korvo::pictures {
namespace {

namespace fs = std::filesystem;
using importer::testing::runTool;
using importer::testing::scratchDir;

// Wraps the screen bytes in the file form that korvo saves, with 7 bytes ahead of them. Functions
// that take a file need this form, while picturePixels takes the bare screen bytes.
std::vector<std::uint8_t> pictureFile(const std::vector<std::uint8_t>& memory) {
  return common::makeMemoryBlock(memory, 0xB800, 0);
}

TEST(PicturePng, GivenPixelsInBothHalvesOfMemoryWhenRenderedThenRowsAndColoursComeFromTheirBytes) {
  // A screen takes 16384 bytes: even rows from 0, odd rows from 8192, each row 80 bytes of four
  // pixels, the leftmost pixel in the highest two bits.
  std::vector<std::uint8_t> plane(16384, 0);
  plane[0] = 0b01'10'11'00;  // row 0: pixels 0 to 3 take colours 1, 2, 3, 0
  plane[8192 + 80] = 0b11'00'00'00;  // row 3 (odd rows from 8192): pixel 0 colour 3
  // Without a companion plane the two bits of a pixel choose among four colours.
  const auto rgb = picturePixels(pictureMemory(pictureFile(plane), "P.pic"), std::nullopt);
  ASSERT_EQ(rgb.size(), 320u * 200u);
  EXPECT_EQ(rgb[0], 0x55FFFFu);  // cyan
  EXPECT_EQ(rgb[1], 0xFF55FFu);  // magenta
  EXPECT_EQ(rgb[2], 0xFFFFFFu);  // white
  EXPECT_EQ(rgb[3], 0x000000u);
  EXPECT_EQ(rgb[3 * 320], 0xFFFFFFu);
  // Row 1 stays black, which shows that the byte 80 past the start of the odd half went to the
  // second odd row, row 3.
  EXPECT_EQ(rgb[1 * 320], 0x000000u);
}

// The companion supplies the upper two bits of a colour: 3 * 4 + 1 = 13 for pixel 0 and 2 * 4 + 0
// = 8 for pixel 1.
TEST(PicturePng, GivenACompanionPlaneWhenRenderedThenTheTwoPlanesMakeSixteenColours) {
  std::vector<std::uint8_t> first(16384, 0);
  std::vector<std::uint8_t> second(16384, 0);
  first[0] = 0b01'00'00'00;   // pixel 0: low bits 1
  second[0] = 0b11'10'00'00;  // pixel 0: high bits 3 -> colour 13; pixel 1: 2 -> colour 8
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
  // The cut leaves the leading 7 bytes, which still announce 16384 bytes, but only 1000 - 7 = 993
  // of them follow. The message is expected to give both figures.
  std::vector<std::uint8_t> cut = pictureFile(std::vector<std::uint8_t>(16384, 0));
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
      // Reached only when nothing was thrown. Without it, a file taken as a picture by mistake
      // would pass the test silently.
      ADD_FAILURE() << c.what;
    } catch (const PictureError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << c.what << ": " << error.what();
    }
  }
  // A shorter picture is a picture: the rest of the screen stays black.
  const auto memory = pictureMemory(common::makeMemoryBlock(std::vector<std::uint8_t>(10, 0xFF), 0xB800, 0), "S.pic");
  // Index 9 is the last of the ten bytes supplied, index 10 the first one filled in.
  EXPECT_EQ(memory[9], 0xFF);
  EXPECT_EQ(memory[10], 0);
}

TEST(PicturePng, GivenAScaleAndAShapeWhenEnlargedThenEveryPixelIsRepeatedWhole) {
  std::vector<std::uint32_t> screen(320 * 200);
  // Each pixel holds its own index in place of a colour, so a value in the enlarged image tells
  // which screen pixel it came from.
  for (std::size_t i = 0; i < screen.size(); ++i) screen[i] = static_cast<std::uint32_t>(i);
  const ScaledImage same = scaledPicture(screen, 1, Aspect::Wide8x5);
  EXPECT_EQ(same.width, 320);
  EXPECT_EQ(same.height, 200);
  EXPECT_EQ(same.rgb, screen);
  const ScaledImage square = scaledPicture(screen, 3, Aspect::Wide8x5);
  ASSERT_EQ(square.width, 960);
  ASSERT_EQ(square.height, 600);
  EXPECT_EQ(square.rgb[0], 0u);
  EXPECT_EQ(square.rgb[2], 0u);
  EXPECT_EQ(square.rgb[3], 1u);
  // The last pixel of image row 2 still comes from screen row 0, whose last pixel is 319; image
  // row 3 then begins screen row 1 with 320.
  EXPECT_EQ(square.rgb[2 * 960 + 959], 319u);
  EXPECT_EQ(square.rgb[3 * 960], 320u);
  // 4:3: six image rows for five screen rows, row 5 of the image repeating row 4.
  const ScaledImage monitor = scaledPicture(screen, 1, Aspect::Monitor4x3);
  ASSERT_EQ(monitor.width, 320);
  ASSERT_EQ(monitor.height, 240);
  // Image row y shows screen row y * 5 / 6 rounded down: rows 0 and 1 both give 0, row 2 gives 1
  // and row 6 gives 5. The last image row, 239, gives 199.
  const int screenRowOf[] = {0, 0, 1, 2, 3, 4, 5};
  for (int y = 0; y < 7; ++y) EXPECT_EQ(monitor.rgb[static_cast<std::size_t>(y) * 320], screenRowOf[y] * 320u) << y;
  EXPECT_EQ(monitor.rgb[239 * 320], 199u * 320u);
  // 200 rows times 8 are 1600, and six rows for five make 1920.
  EXPECT_EQ(scaledPicture(screen, 8, Aspect::Monitor4x3).height, 1920);
}

// Saves the drawn sample map with F4 and dumps the same screen: the converted
// picture must be the dump, pixel for pixel.
void expectPictureIsTheDump(const std::string& test, std::vector<std::string> arguments, const std::string& expectFrom) {
  e2e::RunOptions options;
  // The dump is taken before F4, while the screen shows the same drawing that the save then writes
  // to MYMAP.pic.
  options.keys = "<Enter><Enter><Enter><Enter><Enter><Enter>\n<F9>LSAMPLE.MAA<Enter>Y\n<dump map>\n<F4>SMYMAP<Enter>\n";
  options.sampleWorkspace = true;
  options.extraArguments = std::move(arguments);
  const e2e::RunResult result = e2e::runKorvo(test, options);
  ASSERT_TRUE(fs::exists(result.workDir / "MYMAP.pic"));
  // The picture is named without its extension and no output is given, so the run also covers how
  // the tool finds MYMAP.pic and derives MYMAP.png.
  const auto converted = runTool(KORVO_PIC2PNG_BINARY, {"MYMAP"}, result.workDir);
  ASSERT_EQ(converted.exitStatus, 0) << converted.err;
  EXPECT_NE(converted.out.find(expectFrom), std::string::npos) << converted.out;
  // Whole files are compared, so korvo's dump and the tool must agree in the PNG encoding as well
  // as in the pixels.
  EXPECT_EQ(e2e::readFile(result.workDir / "MYMAP.png"), e2e::readFile(result.dumpDir / "map.png"));
}

TEST(Pic2Png, GivenAPictureSavedByKorvoWhenConvertedThenTheImageIsTheScreenItShowed) {
  expectPictureIsTheDump("Pic2PngFourColours", {}, "Wrote MYMAP.png (320 x 200, 4 colours)");
}

TEST(Pic2Png, GivenAPictureWithItsCompanionWhenConvertedThenTheSixteenColoursOfBothPlanesShow) {
  // The companion is not named on the command line; the tool has to find MYMAP.pid beside the
  // picture by itself.
  expectPictureIsTheDump("Pic2PngSecondPlane", {"--second-bank"}, "16 colours with MYMAP.pid");
}

TEST(Pic2Png, GivenAScaleAndTheMonitorShapeWhenConvertedThenTheImageIsTheScreenEnlarged) {
  const fs::path dir = scratchDir("Pic2PngScale");
  std::vector<std::uint8_t> plane(16384, 0);
  // Multiplying by 7, an odd number, runs through all 256 byte values, so all four colours occur
  // in each of the four pixel positions.
  for (std::size_t i = 0; i < plane.size(); ++i) plane[i] = static_cast<std::uint8_t>(i * 7);
  // The two calls build separate vectors of equal content. The one whose data is written lives
  // until the end of the full statement, so the pointer stays valid.
  std::ofstream(dir / "P.pic", std::ios::binary).write(reinterpret_cast<const char*>(pictureFile(plane).data()),
                                                        static_cast<std::streamsize>(pictureFile(plane).size()));
  const auto run = runTool(KORVO_PIC2PNG_BINARY, {"P", "--scale", "3", "--aspect", "4:3"}, dir);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(run.out, "Wrote P.png (960 x 720, 4 colours)\n");
  // The expected image takes the same steps inside the test: 320 * 3 = 960 wide and 200 * 3 * 6 /
  // 5 = 720 high.
  const ScaledImage expected = scaledPicture(picturePixels(plane, std::nullopt), 3, Aspect::Monitor4x3);
  const auto png = platform::encodePng(expected.width, expected.height, expected.rgb);
  EXPECT_EQ(e2e::readFile(dir / "P.png"), std::string(png.begin(), png.end()));
}

// A picture padded far beyond the screen's bytes (a sparse file) is read only
// as far as a picture goes; a FIFO given as the picture is refused at once.
TEST(Pic2Png, GivenAPaddedPictureOrAFifoWhenConvertedThenOnlyWhatAPictureHoldsIsRead) {
  const fs::path dir = scratchDir("Pic2PngPadded");
  const auto file = pictureFile(std::vector<std::uint8_t>(16384, 0x55));
  std::ofstream(dir / "BIG.pic", std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                          static_cast<std::streamsize>(file.size()));
  // The shift is done in uintmax_t because 1 << 32 does not fit a 32-bit int. Growing the file
  // adds zeros after the picture, which the tool has to ignore.
  fs::resize_file(dir / "BIG.pic", std::uintmax_t{1} << 32);  // 4 GiB, sparse: never read whole
  const auto padded = runTool(KORVO_PIC2PNG_BINARY, {"BIG.pic"}, dir);
  EXPECT_EQ(padded.exitStatus, 0) << padded.err;
  EXPECT_TRUE(fs::exists(dir / "BIG.png"));
  // Opening a FIFO for reading waits until somebody writes, so the tool has to look at the kind of
  // file first; otherwise this test would hang.
  ASSERT_EQ(::mkfifo((dir / "PIPE.pic").c_str(), 0644), 0);
  const auto fifo = runTool(KORVO_PIC2PNG_BINARY, {"PIPE.pic", "PIPE.png"}, dir);
  EXPECT_EQ(fifo.exitStatus, 1);
  EXPECT_EQ(fifo.err, "korvo-pic2png: PIPE.pic: not a regular file\n");
  EXPECT_FALSE(fs::exists(dir / "PIPE.png"));
}

// The image replaces a plain file only (a link is followed to the file it
// names), never the picture or its companion, a FIFO or a device.
TEST(Pic2Png, GivenATargetThatIsNoPlainImageFileWhenConvertedThenItIsLeftAsItWas) {
  const fs::path dir = scratchDir("Pic2PngTargets");
  const auto file = pictureFile(std::vector<std::uint8_t>(16384, 0x1B));
  const std::string bytes(file.begin(), file.end());
  std::ofstream(dir / "P.pic", std::ios::binary) << bytes;
  std::ofstream(dir / "P.pid", std::ios::binary) << bytes;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  fs::create_directory(dir / "folder");
  fs::create_symlink("/dev/null", dir / "fakenull");
  // A relative link is resolved from the directory that holds it, so this one leads to the picture
  // under another name. Comparing the names alone would not notice that.
  fs::create_symlink("P.pic", dir / "link.png");
  struct Case {
    std::string output;
    std::string message;
  };
  const Case cases[] = {
      {"P.pic", "P.pic: is the picture itself, not written over"},
      {"P.pid", "P.pid: is the picture's companion plane, not written over"},
      {"link.png", "link.png: is the picture itself, not written over"},
      {"pipe", "pipe: not a regular file, not written over"},
      {"folder", "folder: not a regular file, not written over"},
      {"fakenull", "fakenull: not a regular file, not written over"},
  };
  for (const auto& c : cases) {
    const auto run = runTool(KORVO_PIC2PNG_BINARY, {"P.pic", c.output}, dir);
    EXPECT_EQ(run.exitStatus, 1) << c.output;
    // The whole error text is compared, so a refused target gives this one line and nothing more.
    EXPECT_EQ(run.err, "korvo-pic2png: " + c.message + "\n") << c.output;
  }
  // Checked after all the cases have run: the pictures keep their bytes, and the FIFO and the link
  // have not been replaced by regular files.
  EXPECT_EQ(e2e::readFile(dir / "P.pic"), bytes);
  EXPECT_EQ(e2e::readFile(dir / "P.pid"), bytes);
  EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
  EXPECT_TRUE(fs::is_symlink(dir / "fakenull"));
  // A link to a plain file: the file it names is replaced, the link stays.
  std::ofstream(dir / "old.png") << "old image";
  fs::create_symlink("old.png", dir / "new.png");
  const auto followed = runTool(KORVO_PIC2PNG_BINARY, {"P.pic", "new.png"}, dir);
  ASSERT_EQ(followed.exitStatus, 0) << followed.err;
  EXPECT_TRUE(fs::is_symlink(dir / "new.png"));
  // A PNG file starts with the byte 0x89 and the letters PNG. The escape ends before the P, which
  // is not a hexadecimal digit.
  EXPECT_TRUE(e2e::readFile(dir / "old.png").starts_with("\x89PNG"));
}

// As with the import tool, status 1 means the picture cannot be converted and 2 that the command
// line is wrong.
TEST(Pic2Png, GivenNoPictureWhenConvertedThenOneLineSaysWhyAndNoImageIsWritten) {
  const fs::path dir = scratchDir("Pic2PngBad");
  std::ofstream(dir / "NOTE.pic", std::ios::binary) << "not a picture";
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {{"NOTE.pic"}, 1, "korvo-pic2png: NOTE.pic: not a picture file"},
      {{"GONE"}, 1, "korvo-pic2png: GONE: no such file"},
      {{}, 2, "korvo-pic2png: needs PICTURE"},
      {{"--big", "NOTE.pic"}, 2, "korvo-pic2png: unknown option \"--big\""},
      {{"NOTE.pic", "--scale", "9"}, 2, "korvo-pic2png: --scale needs a whole number from 1 to 8, not \"9\""},
      {{"NOTE.pic", "--scale"}, 2, "korvo-pic2png: --scale needs a value"},
      {{"NOTE.pic", "--aspect", "16:9"}, 2, "korvo-pic2png: --aspect needs 8:5 or 4:3, not \"16:9\""},
  };
  for (const auto& c : cases) {
    const auto run = runTool(KORVO_PIC2PNG_BINARY, c.arguments, dir);
    EXPECT_EQ(run.exitStatus, c.status) << c.message;
    EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  // The two directories come from scratchDir. They sort after NOTE.pic because capitals come
  // before small letters in byte order.
  EXPECT_EQ(importer::testing::fileNames(dir), (std::vector<std::string>{"NOTE.pic", "in", "out"}));
}

}  // namespace
}  // namespace korvo::pictures
