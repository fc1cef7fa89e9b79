// Only the file utilities take "?" and "*": a name with them anywhere else is
// a bad file name, even when a file matches it.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

namespace korvo::e2e {
namespace {

const std::string kStart = "<Enter><Enter><Enter><Enter><Enter><Enter>\n";

TEST(WildcardNames, GivenWildcardsInAMapZoomOrPictureNameThenBadFileNameAndOnlyTheFileUtilitiesMatch) {
  RunOptions options;
  options.copyFixtures = {"maps/SAMPLE.MAA"};
  options.files = {{"VIEW.Zoo", " 10            -50           5             3 \r\n"}};
  options.keys = kStart + "<F9>L*.MAA<Enter>Y\n<Enter>\nSAMPL?.MAA<Enter>Y\n<Enter>\n<Esc>\n" +
                 "<F9>LSAMPLE.MAA<Enter>Y\n<F3>LV*<Enter>\n<Enter>\n<Esc>\n<F4>LP?C<Enter>\n<Enter>\n<Esc>\n" +
                 "<F1>FS*.MAA<Enter>\n<dump listing>\n";
  const RunResult result = runKorvo("WildcardNames", options);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  for (const char* name : {"*.MAA", "SAMPL?.MAA", "V*.Zoo", "P?C.pic"}) {
    EXPECT_TRUE(traced(result, std::string("prompt: Bad File Name:") + name + " Press Enter")) << name << "\n"
                                                                                              << result.trace;
  }
  // The map was loaded by its own name only, and the listing still matches.
  EXPECT_EQ(traceCount(result, "file: read SAMPLE.MAA"), 2);
  const auto rows = dumpRows(result, "listing");
  ASSERT_GT(rows.size(), 2u);
  EXPECT_NE(rows[1].find("SAMPLE  .MAA"), std::string::npos) << rows[1];
}

}  // namespace
}  // namespace korvo::e2e
