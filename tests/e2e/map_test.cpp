// Map files, zoom and screen images through the real program: F9, F3 and F4
// driven by key scripts, the drawn map compared with golden pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>

#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;

// Past the start-up questions and the title screen to the main loop (spare
// Enters on the help screen do nothing).
const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";
const std::string kLoadSample = "<F9>LSAMPLE.MAA<Enter>Y\n";
// Grows the zoom box from the whole screen to size 10: 160 x 100 pixels at (80, 50).
const std::string kBoxOfSizeTen =
    "<CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp><CtrlPgUp>\n";

// The same map in both its forms, text (MAA) and binary (MAb).
std::vector<std::string> sampleFixtures() { return {"maps/SAMPLE.MAA", "maps/SAMPLE.MAb"}; }

// Unlike the grid script of the label tests, this adds no keys of its own: each caller puts kStart
// in front. The files map gives names and contents for small inputs written by the test itself, as
// opposed to copied fixtures.
RunOptions script(const std::string& keys, std::vector<std::string> fixtures = {},
                  std::map<std::string, std::string> files = {}, std::vector<std::string> arguments = {}) {
  RunOptions options;
  options.keys = keys;
  options.copyFixtures = std::move(fixtures);
  // The sample workspace's settings give the map its colours.
  options.copyData = {"sample/korvobin.win"};
  options.files = std::move(files);
  options.extraArguments = std::move(arguments);
  return options;
}

TEST(MapFiles, GivenEachKindOfMapFileWhenLoadedThenTheMapIsDrawn) {
  struct Case {
    const char* test;
    std::string keys;
    std::vector<std::string> fixtures;
    const char* golden;
  };
  // The binary case types SAMPLE.MAB while the fixture is named SAMPLE.MAb, so the load also has
  // to find a file whose extension differs in case.
  const Case cases[] = {
      {"MapLoadAscii", kLoadSample, sampleFixtures(), "map_sample.png"},
      // The binary image of the same map draws the same picture.
      {"MapLoadBinary", "<F9>LSAMPLE.MAB<Enter>Y\n", sampleFixtures(), "map_sample.png"},
      {"MapLoadList", "<F9>LNORVANIA.MAL<Enter>Y\n",
       {"maps/NORVANIA.MAL", "maps/NORTH.MAA", "maps/SOUTH.MAA", "maps/SAMPLE.MAb"}, "map_norvania_list.png"},
  };
  for (const auto& c : cases) {
    const RunResult result = runKorvo(c.test, script(kStart + c.keys + "<dump map>\n", c.fixtures));
    EXPECT_TRUE(tracedStartingWith(result, "prompt: Map File : Load or Save?")) << c.test;
    EXPECT_TRUE(tracedStartingWith(result, "prompt: Is this a Lat-Long Map File")) << c.test;
    expectMatchesGolden(result.dumpDir / "map.png", c.golden);
  }
}

TEST(MapFiles, GivenALoadedMapWhenSavedThenTheBinaryMapIsWrittenAndLoadsBackTheSame) {
  const RunResult result = runKorvo(
      "MapSaveThenLoad",
      script(kStart + kLoadSample + "<F9>S\n<F9>LSAMPLE.MAB<Enter>Y\n<dump map>\n", {"maps/SAMPLE.MAA"}));
  EXPECT_TRUE(tracedStartingWith(result, "file: write SAMPLE.MAb"));
  // Only the text map was copied into the directory, so this file can only come from the save. It
  // must equal the fixture byte for byte.
  EXPECT_EQ(readBytes(result.workDir / "SAMPLE.MAb"), readBytes(fixturePath("maps/SAMPLE.MAb")));
  expectMatchesGolden(result.dumpDir / "map.png", "map_sample.png");
}

TEST(MapFiles, GivenAListMapWhenSavedThenTheUserIsSentToLoadAMapFile) {
  // A map made from a list cannot be saved as one binary map. The last Enter answers the message,
  // and no file may appear under the list's name.
  const RunResult result = runKorvo(
      "MapSaveList", script(kStart + "<F9>LNORVANIA.MAL<Enter>Y\n<F9>S<Enter>\n",
                             {"maps/NORVANIA.MAL", "maps/NORTH.MAA", "maps/SOUTH.MAA", "maps/SAMPLE.MAb"}));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Press Enter, Read MAP FILE with F9"));
  EXPECT_FALSE(fs::exists(result.workDir / "NORVANIA.MAb"));
}

TEST(MapFiles, GivenBadNamesAndBadFilesWhenLoadedThenTheMessagesAreShownAndTheNameIsAskedAgain) {
  // Three attempts fail in turn: a name without an extension, one with an unknown extension, and a
  // file whose region announces 3 points but has an x among the coordinates. After each message an
  // Enter dismisses it and the name is asked again; the last Enter, given without a name, leaves
  // the question.
  const RunResult result = runKorvo(
      "MapBadInput",
      script(kStart + "<F9>LSTATES<Enter><Enter>STATES.MAP<Enter><Enter>T.MAA<Enter>Y<Enter><Enter>\n<F3>\n", {},
             {{"T.MAA", "\"A\",3,1,2,x,4,5,6\r\n"}}));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Map File Name Error:STATES-Press Enter"));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Map File Name Error:STATES.MAP-Press Enter"));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: File Bad:T.MAA Press Enter"));
  // The failed load left no map: Zoom asks for one.
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Press Enter, Read MAP FILE with F9"));
  // rfind with position 0 can match only at the start of the line, so this tests for a prefix.
  const auto asked = std::count_if(result.traceLines.begin(), result.traceLines.end(), [](const std::string& line) {
    return line.rfind("prompt: Enter File Name (and ext):", 0) == 0;
  });
  // Once for F9 L and once more after each of the three failures.
  EXPECT_EQ(asked, 4);
}

TEST(MapFiles, GivenAListWithABadEntryOrAMapWithoutRegionsWhenLoadedThenTheNameIsAskedAgain) {
  // X.MAA is a good map of one point, so the list fails only at its second entry, and the region
  // already read must not remain as a map. EMPTY.MAA holds just a line break and so has no
  // regions; the name is asked again without a message to dismiss.
  const RunResult result = runKorvo(
      "MapListBadEntryAndEmptyMap",
      script(kStart + "<F9>LBAD.MAL<Enter>Y<Enter>EMPTY.MAA<Enter>N<Enter>\n<F3>\n", {},
             {{"BAD.MAL", "X.MAA\r\nX.MAP\r\n"}, {"X.MAA", "\"A\",1,1,2\r\n"}, {"EMPTY.MAA", "\r\n"}}));
  // ENTER is in capitals for a bad entry inside a list, unlike the message for a typed name, and
  // the comparison is case-sensitive.
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Map File Name Error:X.MAP-Press ENTER"));
  // Neither load left a map: Zoom asks for one.
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Press Enter, Read MAP FILE with F9"));
  const auto asked = std::count_if(result.traceLines.begin(), result.traceLines.end(), [](const std::string& line) {
    return line.rfind("prompt: Enter File Name (and ext):", 0) == 0;
  });
  // The first question, one after the bad list and one after the empty map.
  EXPECT_EQ(asked, 3);
}

TEST(Zoom, GivenTheSampleMapWhenZoomedInThenOutWithTheSameBoxThenTheFirstViewReturns) {
  // The box is half the screen each way (160 of 320, 100 of 200), so zooming in doubles the
  // picture. The same box is set up again before zooming out, because only an equal box undoes the
  // first step exactly.
  const RunResult result = runKorvo(
      "MapZoomInOut", script(kStart + kLoadSample + kBoxOfSizeTen + "<F3>I\n<dump zoomed>\n" + kBoxOfSizeTen +
                                  "<F3>O\n<dump restored>\n",
                              sampleFixtures()));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: Zoom : In, Out, Restore, Load or Save?"));
  expectMatchesGolden(result.dumpDir / "zoomed.png", "map_sample_zoom_in.png");
  expectMatchesGolden(result.dumpDir / "restored.png", "map_sample.png");
}

TEST(Zoom, GivenAZoomedViewWhenSavedRestoredAndLoadedThenTheZoomFileBringsItBack) {
  // The view is restored to the whole map before VIEW is loaded, and that state is dumped too. The
  // zoomed picture at the end therefore has to come from the file and not from a view still in
  // force.
  const RunResult result = runKorvo(
      "MapZoomFile", script(kStart + kLoadSample + kBoxOfSizeTen + "<F3>I\n<F3>SVIEW<Enter>\n<F3>RC\n" +
                                 "<dump restored>\n<F3>LVIEW<Enter>\n<dump loaded>\n",
                             sampleFixtures()));
  const std::string zoomFile = readFile(result.workDir / "VIEW.Zoo");
  // Four printed numbers on one line ended by CR LF.
  ASSERT_GE(zoomFile.size(), 3u);
  // A space follows the last number too, before the line end. The size check above keeps size() -
  // 3 from wrapping round.
  EXPECT_EQ(zoomFile.substr(zoomFile.size() - 3), " \r\n") << zoomFile;
  std::istringstream numbers(zoomFile);
  // Reading by whitespace drops the padding and the CR LF, leaving just the printed numbers.
  std::vector<std::string> items{std::istream_iterator<std::string>(numbers), {}};
  ASSERT_EQ(items.size(), 4u) << zoomFile;
  // E, + and - are allowed because a number may be printed with an exponent or a sign.
  for (const auto& item : items) EXPECT_EQ(item.find_first_not_of("0123456789.E+-"), std::string::npos) << item;
  // The second to fourth numbers start their 14-column print zones with a sign position.
  ASSERT_GT(zoomFile.size(), 44u);
  // Zones of 14 columns begin at indexes 14, 28 and 42. The character before each is blank, the
  // one at the index may be a blank or a minus and is not checked, and the one after it must
  // belong to the number. The highest index read is 43, which the size check covers.
  for (std::size_t zone : {14u, 28u, 42u}) {
    EXPECT_EQ(zoomFile[zone - 1], ' ') << zoomFile;
    EXPECT_NE(zoomFile[zone + 1], ' ') << zoomFile;
  }
  expectMatchesGolden(result.dumpDir / "restored.png", "map_sample.png");
  expectMatchesGolden(result.dumpDir / "loaded.png", "map_sample_zoom_in.png");
}

TEST(ScreenImages, GivenTheMapScreenWhenSavedThenThePictureHoldsTheDisplayMemory) {
  struct Case {
    const char* test;
    std::vector<std::string> arguments;
    bool companion;
  };
  // With the second bank switched on, a save writes a companion .pid file of the same size beside
  // the .pic; without it there must be none.
  const Case cases[] = {{"MapPictureSave", {}, false}, {"MapPictureSaveSecondBank", {"--second-bank"}, true}};
  for (const auto& c : cases) {
    const RunResult result =
        runKorvo(c.test, script(kStart + kLoadSample + "<F4>SMYMAP<Enter>\n<F4>LMYMAP<Enter>\n<dump loaded>\n",
                                sampleFixtures(), {}, c.arguments));
    ASSERT_TRUE(fs::exists(result.workDir / "MYMAP.pic")) << c.test;
    // Seven header bytes and 16384 bytes of display memory.
    EXPECT_EQ(fs::file_size(result.workDir / "MYMAP.pic"), 16391u) << c.test;
    const std::vector<std::uint8_t> picture = readBytes(result.workDir / "MYMAP.pic");
    // The header is the mark 0xFD followed by three words, low byte first: segment 0xB800, offset
    // 0 and length 0x4000, which is 16384.
    EXPECT_EQ(std::vector<std::uint8_t>(picture.begin(), picture.begin() + 7),
              (std::vector<std::uint8_t>{0xFD, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40}))
        << c.test;
    EXPECT_EQ(fs::exists(result.workDir / "MYMAP.pid"), c.companion) << c.test;
    if (c.companion) {
      EXPECT_EQ(fs::file_size(result.workDir / "MYMAP.pid"), 16391u) << c.test;
    }
  }
  const RunResult plain =
      runKorvo("MapPictureLoad", script(kStart + kLoadSample + "<F4>SMYMAP<Enter>\n<F4>LMYMAP<Enter>\n<dump loaded>\n",
                                        sampleFixtures()));
  expectMatchesGolden(plain.dumpDir / "loaded.png", "map_sample.png");
}

TEST(ScreenImages, GivenATextScreenWhenSavedThenItIsRefusedAndNothingIsWritten) {
  const RunResult result = runKorvo("MapPictureRefused", script(kStart + "<F4>S<Enter>\n"));
  EXPECT_TRUE(tracedStartingWith(result, "prompt: This is not a Screen Image! Press Enter"));
  EXPECT_FALSE(tracedStartingWith(result, "prompt: Enter Name to Save with : "));
  // The name is never asked for, so there is no single file to look for; the whole directory is
  // searched for a picture instead.
  for (const auto& entry : fs::directory_iterator(result.workDir)) {
    EXPECT_NE(entry.path().extension(), ".pic") << entry.path();
  }
}

}  // namespace
}  // namespace korvo::e2e
