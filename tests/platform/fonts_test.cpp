/*
 * Checks the loading of the 8x8 and 8x16 screen fonts from the system's PSF files, the parsing of
 * a PSF image, and the conversion of code page 437 text to UTF-8. One fixture loads the default
 * font files once and shares the result among its tests, so those need the fonts installed. Other
 * tests point a FontFiles entry at an absent or broken file to force the fallback or the error
 * text. The parser and conversion tests build their input in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/fonts.h"
#include "platform/psf_font.h"
#include "support/scratch_directory.h"

namespace korvo::platform {
namespace {

namespace fs = std::filesystem;

const fs::path& scratchDir() {
  static const fs::path dir = korvo::testing::scratchDirectory("platform-fonts");
  return dir;
}

using Glyph8 = std::array<std::uint8_t, 8>;

class RealFonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    // Loaded once for the whole suite. The tests only read the shared fonts, so their order does
    // not matter.
    loaded = loadFonts(fonts, FontFiles{}, error);
    ASSERT_TRUE(loaded) << error;
  }
  static inline Fonts fonts;
  static inline bool loaded = false;
};

TEST_F(RealFonts, GivenTheDebianFontsWhenLoadedThenEveryPrintableCharacterHasAGlyph) {
  EXPECT_TRUE(fonts.loaded);
  // Codes 33 to 126 are the printable ones that leave a mark. The blank is left out here and
  // checked below to be empty.
  for (int code = 33; code < 127; ++code) {
    EXPECT_NE(fonts.glyph8x8[code], Glyph8{}) << code;
    EXPECT_NE(fonts.glyph8x16[code], (std::array<std::uint8_t, 16>{})) << code;
  }
  EXPECT_EQ(fonts.glyph8x8[' '], Glyph8{});
  EXPECT_EQ(fonts.glyph8x8[0], Glyph8{});
}

TEST_F(RealFonts, GivenTheScreenLineCharactersWhenLoadedThenTheGraphicsGlyphsHaveTheirShapes) {
  // Counts the rows lit in column x. The leftmost pixel is the highest bit, so x = 0 shifts by 7
  // and x = 7 by none.
  auto column = [](const Glyph8& g, int x) {
    int rows = 0;
    for (auto r : g) rows += (r >> (7 - x)) & 1;
    return rows;
  };
  // A row of 0xFF spans the cell from edge to edge, which is what joins a horizontal line to the
  // next cell.
  auto fullRows = [](const Glyph8& g) { return static_cast<int>(std::count(g.begin(), g.end(), 0xFF)); };
  EXPECT_EQ(fullRows(fonts.glyph8x8[196]), 1);                 // single horizontal
  EXPECT_EQ(fullRows(fonts.glyph8x8[205]), 2);                 // double horizontal
  EXPECT_EQ(fonts.glyph8x8[219], (Glyph8{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(fonts.glyph8x8[223], (Glyph8{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
  int columns179 = 0;
  int columns186 = 0;
  for (int x = 0; x < 8; ++x) {
    // The comparison adds 1 for a column lit in all eight rows, so a double vertical line must
    // give at least two of them.
    columns179 += column(fonts.glyph8x8[179], x) == 8;
    columns186 += column(fonts.glyph8x8[186], x) == 8;
  }
  EXPECT_GE(columns179, 1);
  EXPECT_GE(columns186, 2);
  for (int code : {179, 180, 182, 186, 187, 188, 191, 192, 193, 194, 195, 196, 197, 200, 201, 202, 203, 204, 205,
                   206, 209, 215, 217, 218, 251}) {
    EXPECT_NE(fonts.glyph8x8[code], Glyph8{}) << code;
    // A question mark put in for a missing character would pass the check for an empty glyph, so
    // it is ruled out separately.
    EXPECT_NE(fonts.glyph8x8[code], fonts.glyph8x8['?']) << code;
  }
  // Corners differ from each other and from the straight lines.
  EXPECT_NE(fonts.glyph8x8[187], fonts.glyph8x8[188]);
  EXPECT_NE(fonts.glyph8x8[201], fonts.glyph8x8[200]);
  EXPECT_EQ(fonts.glyph8x16[219], (std::array<std::uint8_t, 16>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                                 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(RealFonts, GivenOnlyTheCodePage865FontWhenLoadedThenItsThreeOtherCodesAreReplaced) {
  FontFiles files;
  // Naming a file that does not exist makes the loader take the fallback font. Code pages 437 and
  // 865 differ at 155, 157 and 175, so those glyphs cannot be taken from it as they are.
  files.graphicsFont = (scratchDir() / "absent-Uni2-VGA8.psf.gz").string();
  Fonts fallback;
  std::string error;
  ASSERT_TRUE(loadFonts(fallback, files, error)) << error;
  const Glyph8 cent{0x18, 0x18, 0x7E, 0xC0, 0xC0, 0x7E, 0x18, 0x18};
  EXPECT_EQ(fallback.glyph8x8[155], cent);
  for (int code : {157, 175}) EXPECT_NE(fallback.glyph8x8[code], Glyph8{}) << code;
  const auto raw = parsePsf(*readGzipFile(files.graphicsFallback));
  ASSERT_TRUE(raw);
  // The font's own glyph at 155 is read straight from the file, to show that the loaded cent sign
  // really took its place.
  Glyph8 oWithStroke{};
  for (int row = 0; row < 8; ++row) oWithStroke[row] = psfRow(*raw, 155, row);
  EXPECT_NE(fallback.glyph8x8[155], oWithStroke);
  // Both code pages agree on these codes, so the rows must come through unchanged.
  for (int code : {65, 196, 205, 223, 219, 251}) {
    for (int row = 0; row < 8; ++row) EXPECT_EQ(fallback.glyph8x8[code][row], psfRow(*raw, code, row)) << code;
  }
}

TEST(Fonts, GivenOnlyTheUnicodeFontWhenLoadedThenItsStandInsAreKept) {
  FontFiles files;
  files.graphicsFallback = (scratchDir() / "absent-cp865.psf.gz").string();
  Fonts fonts;
  std::string error;
  ASSERT_TRUE(loadFonts(fonts, files, error)) << error;
  EXPECT_NE(fonts.glyph8x8['A'], Glyph8{});
  EXPECT_EQ(fonts.glyph8x8[205], fonts.glyph8x8[196]);  // the font has no double lines
}

TEST(Fonts, GivenAMissingTextFontWhenLoadingThenOneLineNamesTheFileAndItsPackage) {
  FontFiles files;
  files.textFont = (scratchDir() / "absent8x16.psf.gz").string();
  Fonts fonts;
  std::string error;
  EXPECT_FALSE(loadFonts(fonts, files, error));
  EXPECT_FALSE(fonts.loaded);
  EXPECT_NE(error.find(files.textFont), std::string::npos) << error;
  EXPECT_NE(error.find("console-data"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(Fonts, GivenBothGraphicsFontsMissingOrUnreadableWhenLoadingThenTheErrorNamesConsoleSetupLinux) {
  const fs::path garbage = scratchDir() / "garbage.psf.gz";
  // This file exists but holds no font, so finding it is not enough: the loader must also reject
  // what it reads and name the file in its error.
  std::ofstream(garbage) << "not a font at all";
  FontFiles files;
  files.graphicsFont = garbage.string();
  files.graphicsFallback = (scratchDir() / "absent-cp865.psf.gz").string();
  Fonts fonts;
  std::string error;
  EXPECT_FALSE(loadFonts(fonts, files, error));
  EXPECT_NE(error.find(garbage.string()), std::string::npos) << error;
  EXPECT_NE(error.find("console-setup-linux"), std::string::npos) << error;
}

TEST(Fonts, GivenAPsf2ImageWithAUnicodeTableWhenParsedThenGlyphsAreFoundByCharacter) {
  std::vector<std::uint8_t> image = {0x72, 0xB5, 0x4A, 0x86, 0, 0, 0, 0, 32, 0, 0, 0, 1, 0, 0, 0,
                                     2, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0};
  for (int i = 0; i < 8; ++i) image.push_back(0x11);
  // Row i of the second glyph holds the value i, so asking for row 5 of glyph 1 must give 5. A
  // wrong offset would give another number.
  for (int i = 0; i < 8; ++i) image.push_back(static_cast<std::uint8_t>(i));
  // 0xFF ends a glyph's entry, and 0xFE starts a sequence of characters. Glyph 0 thus gets 'A';
  // glyph 1 gets the three UTF-8 bytes of U+2500, while the 'B' after 0xFE stands for no glyph
  // alone.
  for (std::uint8_t b : {std::uint8_t{'A'}, std::uint8_t{0xFF}, std::uint8_t{0xE2}, std::uint8_t{0x94},
                         std::uint8_t{0x80}, std::uint8_t{0xFE}, std::uint8_t{'B'}, std::uint8_t{0xFF}}) {
    image.push_back(b);
  }
  const auto font = parsePsf(image);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->glyphCount, 2);
  EXPECT_EQ(font->glyphOfCharacter.at(U'A'), 0);
  EXPECT_EQ(font->glyphOfCharacter.at(U'\u2500'), 1);
  EXPECT_FALSE(font->glyphOfCharacter.contains(U'B'));  // part of a sequence only
  EXPECT_EQ(psfRow(*font, 1, 5), 5);
  // 40 bytes hold the 32 of the header and the first glyph's 8. The second glyph is gone, so the
  // image must be refused and not read past its end.
  image.resize(40);
  EXPECT_FALSE(parsePsf(image));
}

TEST(Cp437, GivenScreenCharactersWhenConvertedThenTheyBecomeTheirUnicodeCharactersInUtf8) {
  EXPECT_EQ(cp437ToUtf8("A\xC4\xB3\xDB\xCD"), "A\u2500\u2502\u2588\u2550");
  // The length is given because the string starts with a zero byte, which would otherwise end it
  // at once. That byte becomes a blank.
  EXPECT_EQ(cp437ToUtf8(std::string("\x00\x01\xE1\xFB", 4)), " \u263A\u00DF\u221A");
  EXPECT_EQ(kCp437ToUnicode[223], U'\u2580');
  EXPECT_EQ(kCp437ToUnicode[127], U'\u2302');
  for (int code = 32; code < 127; ++code) EXPECT_EQ(kCp437ToUnicode[code], static_cast<char32_t>(code));
}

}  // namespace
}  // namespace korvo::platform
