/*
 * Checks the text that goes into the map program's files: names converted from UTF-8 to code page
 * 437, names fitted to regions and format items, and figures written as numbers. The last test
 * also joins such pieces into whole data, format and list files, whose lines end in CR LF.
 */
#include <gtest/gtest.h>

#include "map_text.h"
#include "program_text.h"

namespace korvo::importer {
namespace {

TEST(ProgramText, GivenUtf8NamesWhenConvertedThenCodePage437CodesOrPlainLettersStand) {
  struct Case {
    const char* utf8;
    std::string program;
  };
  // A hex escape swallows every hex digit after it, so the literal is split where a letter such as
  // the d of "dz" would be taken into the code.
  const Case cases[] = {
      {"Côte d'Ivoire", "C\x93te d'Ivoire"},  // ô is 0x93 in code page 437
      {"São Tomé", "Sa" "o Tom\x82"},          // ã has no code: plain a; é is 0x82
      {"Åland", "\x8F" "land"},
      {"Łódź", "L\xA2" "dz"},
      {"日本", "??"},
      {"tab\there", "tab here"},
  };
  for (const auto& c : cases) EXPECT_EQ(toProgramText(c.utf8), c.program) << c.utf8;
}

TEST(ProgramText, GivenLongOrQuotedNamesWhenMadeRegionNamesThenTheyAreTrimmedCutAndSafeInQuotes) {
  // The outer blanks go before the cut, so the 16 characters count from the B.
  EXPECT_EQ(regionName("  Bosnia and Herzegovina "), "Bosnia and Herze");
  EXPECT_EQ(regionName("The \"Hub\""), "The 'Hub'");
  EXPECT_EQ(regionName("Fifteen letters a"), "Fifteen letters");  // cut at 16, trailing blank dropped
}

TEST(ProgramText, GivenFieldNamesWhenMadeFormatItemsThenNoneTurnsIntoATextFieldOrSplits) {
  EXPECT_EQ(formatItemName("pop_est"), "pop_est");
  EXPECT_EQ(formatItemName("cost$,\"x\""), "cost___x_");
}

TEST(MapText, GivenFiguresWhenWrittenThenMissingOnesAreTheNoDataValue) {
  EXPECT_EQ(figureText(std::nullopt), "1E+36");
  // A value too large for single precision is written like a missing one.
  EXPECT_EQ(figureText(1e300), "1E+36");
  EXPECT_EQ(figureText(12.5), "12.5");
  EXPECT_EQ(figureText(-3), "-3");
  EXPECT_EQ(figureText(1397715000), "1.397715E+09");
  EXPECT_EQ(dataFileText({{"A", {1.0, std::nullopt}}}), "\"A\",1,1E+36\r\n");
  EXPECT_EQ(formatFileText("name$", {"pop", "gdp"}), "name$\r\npop\r\ngdp\r\n");
  EXPECT_EQ(listFileText({"W1.MAA", "W2.MAA"}), "W1.MAA\r\nW2.MAA\r\n");
}

}  // namespace
}  // namespace korvo::importer
