/*
 * Checks the string rules that turn a typed map file name into its normal form, its kind and the
 * names of its companion files.
 */
#include <gtest/gtest.h>

#include "map/map_names.h"

namespace korvo::map {
namespace {

struct KindCase {
  const char* typed;
  std::optional<MapFileKind> kind;
};

TEST(MapFileNames, GivenATypedNameWhenClassifiedThenItsLastLetterTellsTheKind) {
  const KindCase cases[] = {
      {"STATES.MAA", MapFileKind::Ascii}, {"states.mab", MapFileKind::Binary}, {"STATES.MAL", MapFileKind::List},
      {"STATES.MAA   ", MapFileKind::Ascii}, {"STATES", std::nullopt}, {"STATES.MAP", std::nullopt},
      {"STATESA", std::nullopt},
  };
  for (const auto& c : cases) {
    // Normalising first lets lower case and trailing blanks through, while "STATESA" shows that a
    // final A without the rest of the ending gives no kind.
    EXPECT_EQ(mapFileKind(normalMapFileName(c.typed)), c.kind) << c.typed;
  }
}

TEST(MapFileNames, GivenStatesMaaWhenDerivedThenFormatDataAndBinaryNamesFollow) {
  const DerivedNames names = derivedNames("STATES.MAA");
  EXPECT_EQ(names.formatFileName, "STATES.fmt");
  EXPECT_EQ(names.dataFileName, "STATES.dat");
  EXPECT_EQ(names.binaryFileName, "STATES.MAb");
}

// The format name replaces three characters and the binary name just one, so a two-character name
// loses its whole stem in the first and keeps its dot in the second.
TEST(MapFileNames, GivenANameShorterThanThreeWhenDerivedThenNothingIsCutBeyondItsStart) {
  EXPECT_EQ(derivedNames(".A").formatFileName, "fmt");
  EXPECT_EQ(derivedNames(".A").binaryFileName, ".b");
}

TEST(MapFileNames, GivenLowerCaseAndTrailingBlanksWhenNormalisedThenCapitalsWithoutBlanks) {
  EXPECT_EQ(normalMapFileName("a:states.maa  "), "A:STATES.MAA");
  EXPECT_EQ(padOrCut("Westmark", 16), "Westmark        ");
  EXPECT_EQ(padOrCut("A-very-long-region-name", 16), "A-very-long-regi");
}

}  // namespace
}  // namespace korvo::map
