// The file utilities' listings through the real program: a picture saved
// under a name longer than the old 8.3 form is listed under its whole name
// and loads under that name; a name of another kind is not listed with a
// kind it only starts like.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";

bool rowsHold(const std::vector<std::string>& rows, const std::string& text) {
  for (const auto& row : rows) {
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(FileListing, GivenALongPictureNameWhenPicturesAreListedThenTheWholeNameIsShownAndOpens) {
  RunOptions options;
  options.keys = kStart + "<F9>LSAMPLE.MAA<Enter>Y\n<F4>SABCDEFGHIJ<Enter>\n" + "<F1>FP<Enter><dump pictures>\n" +
                 "<F1>FD<Enter><dump data>\n" + "<F9>LSAMPLE.MAA<Enter>Y\n<F4>LABCDEFGHIJ<Enter>\n";
  options.copyFixtures = {"maps/SAMPLE.MAA"};
  options.files = {{"ab.Datx", "1\r\n"}, {"Counties10.Dat", "1\r\n"}};
  const RunResult result = runKorvo("FileListingLongNames", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  const auto pictures = dumpRows(result, "pictures");
  EXPECT_TRUE(rowsHold(pictures, "ABCDEFGHIJ.pic ")) << ::testing::PrintToString(pictures);
  const auto data = dumpRows(result, "data");
  EXPECT_TRUE(rowsHold(data, "Counties10.Dat ")) << ::testing::PrintToString(data);
  for (const char* shown : {"ab.Datx", "ab      .Dat"}) EXPECT_FALSE(rowsHold(data, shown)) << shown;
  EXPECT_TRUE(traced(result, "file: read ABCDEFGHIJ.pic")) << result.trace;
  EXPECT_FALSE(tracedStartingWith(result, "prompt: Not Found:ABCDEFGHIJ")) << result.trace;
  EXPECT_FALSE(tracedStartingWith(result, "prompt: This is not a Screen Image!")) << result.trace;
}

}  // namespace
}  // namespace korvo::e2e
